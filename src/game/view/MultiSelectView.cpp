#include "game/view/MultiSelectView.h"

#include "ces/CEScrollView/CETableView.h"
#include "game/view/control/ControlSlot.h"

bool MultiSelectView::init() {
    if (!DialogViewM::init()) return false;
    selTableView_ = control_slot::addTable(this, engine::Size(190, 180), engine::Point(10, 56));
    sureBtn_ = control_slot::add(this, engine::Size(80, 30), engine::Point(65, 14));
    return true;
}
