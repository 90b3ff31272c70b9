#include "game/view/StrengthenView.h"

#include "game/view/control/ControlSlot.h"

bool StrengthenView::init() {
    if (!DialogViewM::init()) return false;
    spiritItem_ = control_slot::add(this, engine::Size(36, 36), engine::Point(20, 120));
    singleBtn_ = control_slot::add(this, engine::Size(80, 30), engine::Point(20, 14));
    return true;
}
