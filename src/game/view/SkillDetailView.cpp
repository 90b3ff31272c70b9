#include "game/view/SkillDetailView.h"

#include "game/view/control/ControlSlot.h"

bool SkillDetailView::init() {
    if (!DialogViewM::init()) return false;
    rightButton_ = control_slot::add(this, engine::Size(80, 30), engine::Point(120, 12));
    return true;
}
