#pragma once
// A rank of the ranking awards (on "item_bg_006_normal.png" stretched to 328 x 42):
// the rank's caption above the row of its awards, 16 apart.

#include <string>
#include <vector>

#include "ces/CEScrollView/CETableViewCell.h"

namespace ce {
class CELabelTTFStroke;
class CENodeLayouter;
}  // namespace ce

class ChallengeAwardViewCell : public ce::CETableViewCell {
public:
    static constexpr float kAwardGap = 16;

    ENGINE_CREATE_FUNC(ChallengeAwardViewCell)
    bool init() override;

    virtual ce::CELabelTTFStroke* getRankNumTL() const { return rankNumTL_; }
    // Replaces the award row by one label per text, in order.
    void setAwardTL(const std::vector<std::string>& texts);
    ce::CENodeLayouter* getAwardRow() const { return awardRow_; }

private:
    ce::CELabelTTFStroke* rankNumTL_ = nullptr;  // children
    ce::CENodeLayouter* awardRow_ = nullptr;
};
