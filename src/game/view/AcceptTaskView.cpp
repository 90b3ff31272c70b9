#include "game/view/AcceptTaskView.h"

#include "game/view/control/ControlSlot.h"

bool AcceptTaskView::init() {
    if (!DialogViewL::init()) return false;
    acceptTaskBtn_ = control_slot::add(this, engine::Size(80, 30), engine::Point(230, 16));
    receiveAwardBtn_ = control_slot::add(this, engine::Size(80, 30), engine::Point(320, 16));
    return true;
}
