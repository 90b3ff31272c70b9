#include "game/view/MyMercenaryView.h"

#include "ces/CEScrollView/CETableView.h"
#include "game/view/control/ControlSlot.h"

bool MyMercenaryViewCell::init() {
    if (!CETableViewCell::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    evolutionBtn_ = control_slot::add(this, engine::Size(50, 30), engine::Point(kWidth - 55, 10));
    return true;
}

bool MyMercenaryView::init() {
    if (!DialogViewM::init()) return false;
    tableView_ = control_slot::addTable(this, engine::Size(190, 200), engine::Point(10, 20));
    return true;
}
