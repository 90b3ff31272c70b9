#pragma once
// A one-line table row of two texts, 178 x 30: the left one's bottom-left corner at
// (12, 7), the right one's bottom-right corner at (164, 7), both 11 white, empty at
// first. Backgrounds "item_bg_005_normal.png" and "item_bg_005_hl.png" (touched).

#include "ces/CEScrollView/CETableViewCell.h"

namespace ce {
class CELabelTTFStroke;
}

class SingleLineInfoCell : public ce::CETableViewCell {
public:
    ENGINE_CREATE_FUNC(SingleLineInfoCell)
    bool init() override;

    virtual ce::CELabelTTFStroke* getLeftTL() const { return left_; }
    virtual ce::CELabelTTFStroke* getRightTL() const { return right_; }

private:
    ce::CELabelTTFStroke* left_ = nullptr;  // children
    ce::CELabelTTFStroke* right_ = nullptr;
};
