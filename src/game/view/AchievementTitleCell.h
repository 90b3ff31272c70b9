#pragma once
// A sub-category row of the achievement accordion (100 x 26): the name, white, or
// gold on the lit background while the row is the touched one, over a separator
// line along its bottom.

#include <string>

#include "ces/CEScrollView/CETableViewCell.h"

namespace ce {
class CELabelTTFStroke;
}

class AchievementTitleCell : public ce::CETableViewCell {
public:
    static constexpr float kWidth = 100;
    static constexpr float kHeight = 26;

    ENGINE_CREATE_FUNC(AchievementTitleCell)
    bool init() override;

    void setAchievemenTitle(const std::string& text);
    const std::string& getAchievemenTitle() const;
    void setTouched(bool touched) override;

private:
    ce::CELabelTTFStroke* normalTL_ = nullptr;  // children
    ce::CELabelTTFStroke* selectedTL_ = nullptr;
};
