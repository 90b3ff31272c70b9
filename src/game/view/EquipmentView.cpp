#include "game/view/EquipmentView.h"

#include "game/controller/EquipmentController.h"
#include "game/view/control/RoleBar.h"
#include "platform/EngineUtil.h"

bool EquipmentView::init() {
    if (!DialogViewM::init()) return false;
    roleBar_ = RoleBar::create();
    if (!roleBar_) return false;
    // Centred across the page, under the close button.
    const engine::Size& bar = roleBar_->getContentSize();
    EngineUtil::addChildToParent(roleBar_, this, engine::Point((kWidth - bar.width) / 2, kHeight - bar.height - 30));
    return true;
}
