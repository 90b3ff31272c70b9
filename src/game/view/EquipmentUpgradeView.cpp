#include "game/view/EquipmentUpgradeView.h"

#include "game/view/control/ControlSlot.h"

bool EquipmentUpgradeView::init() {
    if (!DialogViewM::init()) return false;
    upgradeBtn_ = control_slot::add(this, engine::Size(80, 30), engine::Point(65, 14));
    return true;
}
