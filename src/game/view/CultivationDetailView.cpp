#include "game/view/CultivationDetailView.h"

#include "game/view/control/ControlSlot.h"

bool CultivationDetailView::init() {
    if (!DialogViewM::init()) return false;
    cultivationBtn_ = control_slot::add(this, engine::Size(80, 30), engine::Point(65, 14));
    return true;
}
