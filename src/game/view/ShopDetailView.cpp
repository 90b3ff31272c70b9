#include "game/view/ShopDetailView.h"

#include "game/view/control/ControlSlot.h"

bool ShopDetailView::init() {
    if (!DialogViewM::init()) return false;
    purchaseBtn_ = control_slot::add(this, engine::Size(80, 30), engine::Point(65, 14));
    return true;
}
