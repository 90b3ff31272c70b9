#include "game/view/EquipmentView.h"

#include <algorithm>

#include "game/view/control/MountedControl.h"
#include "game/view/control/RoleBar.h"
#include "platform/EngineUtil.h"

bool EquipmentView::init() {
    if (!DialogViewM::init()) return false;
    roleBar_ = RoleBar::create();
    if (!roleBar_) return false;
    // Centred across the page, under the close button.
    const engine::Size& bar = roleBar_->getContentSize();
    const float barBottom = kHeight - bar.height - 30;
    EngineUtil::addChildToParent(roleBar_, this, engine::Point((kWidth - bar.width) / 2, barBottom));
    mountedControl_ = MountedControl::create();
    if (!mountedControl_) return false;
    const engine::Size& slots = mountedControl_->getContentSize();
    EngineUtil::addChildToParent(mountedControl_, this,
                                 engine::Point((kWidth - slots.width) / 2, std::max(0.0f, barBottom - slots.height)));
    return true;
}
