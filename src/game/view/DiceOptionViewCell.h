#pragma once
// A row of the dice option list, 178 x 30: the option's name centred, 11 white,
// empty at first. Backgrounds "item_bg_005_normal.png" and "item_bg_005_hl.png"
// (touched).

#include "ces/CEScrollView/CETableViewCell.h"

namespace ce {
class CELabelTTFStroke;
}

class DiceOptionViewCell : public ce::CETableViewCell {
public:
    ENGINE_CREATE_FUNC(DiceOptionViewCell)
    bool init() override;

    virtual ce::CELabelTTFStroke* getDiceNameTL() const { return diceNameTL_; }

private:
    ce::CELabelTTFStroke* diceNameTL_ = nullptr;  // a child
};
