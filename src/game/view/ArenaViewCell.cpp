/*
 * Sizes a news row from ArenaView's cell constants and gives it one rich label without text; init
 * fails without that label.
 */
#include "game/view/ArenaViewCell.h"

#include "game/view/ArenaView.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/RTLabel.h"

bool ArenaViewCell::init() {
    if (!initWithNode(nullptr, nullptr)) return false;
    setContentSize(engine::Size(ArenaView::kCellWidth, ArenaView::kCellHeight));
    infoTL_ = control_parts::addRichLabel(this, engine::Point(0, 8), control_parts::kLeftMiddle);
    return infoTL_ != nullptr;
}
