#include "game/view/MaterialForgeView.h"

#include "game/view/control/ControlSlot.h"

bool MaterialForgeView::init() {
    if (!DialogViewM::init()) return false;
    forgeBtn_ = control_slot::add(this, engine::Size(80, 30), engine::Point(65, 14));
    return true;
}
