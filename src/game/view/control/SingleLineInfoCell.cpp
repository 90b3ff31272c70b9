/*
 * Fills a table row with its two backgrounds first and then two empty labels, which stay null if
 * the backgrounds cannot be set.
 */
#include "game/view/control/SingleLineInfoCell.h"

#include "game/view/control/ControlParts.h"

using namespace control_parts;

bool SingleLineInfoCell::init() {
    if (!initWithFrameName("item_bg_005_normal.png", "item_bg_005_hl.png", engine::Size(178, 30))) return false;
    left_ = addLabel(this, "", 11, kWhite, engine::Point(12, 7), kBottomLeft);
    right_ = addLabel(this, "", 11, kWhite, engine::Point(164, 7), kBottomRight);
    return true;
}
