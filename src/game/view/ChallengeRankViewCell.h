#pragma once
// A past period of the ranking history (laid out for 328 x 75): its dates centred
// on top, and under them the five places, each caption ending left of the centre
// line and its winner's name starting right of it.

#include <string>

#include "ces/CEScrollView/CETableViewCell.h"

namespace ce {
class CELabelTTFStroke;
}

class ChallengeRankViewCell : public ce::CETableViewCell {
public:
    static constexpr unsigned kPlaces = 5;

    ENGINE_CREATE_FUNC(ChallengeRankViewCell)
    bool init() override;

    virtual ce::CELabelTTFStroke* getDateTL() const { return dateTL_; }
    virtual ce::CELabelTTFStroke* getName1() const { return names_[0]; }
    virtual ce::CELabelTTFStroke* getName2() const { return names_[1]; }
    virtual ce::CELabelTTFStroke* getName3() const { return names_[2]; }
    virtual ce::CELabelTTFStroke* getName4() const { return names_[3]; }
    virtual ce::CELabelTTFStroke* getName5() const { return names_[4]; }
    // The name of place `index` (0 to 4); nothing for another index.
    void setName(int index, const std::string& text);

private:
    ce::CELabelTTFStroke* dateTL_ = nullptr;  // children
    ce::CELabelTTFStroke* names_[kPlaces] = {};
};
