/*
 * Builds a list row from its two background frames and a name label at the middle of the row.
 */
#include "game/view/DiceOptionViewCell.h"

#include "game/view/control/ControlParts.h"

using namespace control_parts;

bool DiceOptionViewCell::init() {
    if (!initWithFrameName("item_bg_005_normal.png", "item_bg_005_hl.png", engine::Size(178, 30))) return false;
    diceNameTL_ = addLabel(this, "", 11, kWhite, engine::Point(89, 15), kCentre);
    return diceNameTL_ != nullptr;
}
