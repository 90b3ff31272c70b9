#include "game/view/PropertyShopView.h"

#include "ces/CEScrollView/CETableView.h"
#include "game/view/control/ControlSlot.h"

bool PropertyShopView::init() {
    if (!DialogViewM::init()) return false;
    tableView_ = control_slot::addTable(this, engine::Size(190, 200), engine::Point(10, 20));
    return true;
}
