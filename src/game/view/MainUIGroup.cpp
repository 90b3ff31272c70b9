#include "game/view/MainUIGroup.h"

#include "game/view/control/ControlSlot.h"

bool MainUIGroup::init() {
    if (!Node::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    taskButton_ = control_slot::add(this, engine::Size(kWidth - 10, 30), engine::Point(5, kHeight - 35));
    return true;
}
