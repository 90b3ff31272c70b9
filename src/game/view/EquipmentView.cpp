/*
 * Puts the slot panel and the role bar on a half page, both centred across its width, and fails if
 * either cannot be made.
 */
#include "game/view/EquipmentView.h"

#include "game/view/control/MountedControl.h"
#include "game/view/control/RoleBar.h"
#include "platform/EngineUtil.h"

namespace {

constexpr float kSlotsCentreY = 142;
constexpr float kRoleBarBottom = 2;

}  // namespace

bool EquipmentView::init() {
    if (!DialogViewM::init()) return false;
    mountedControl_ = MountedControl::create();
    if (!mountedControl_) return false;
    EngineUtil::addChildToParent(mountedControl_, this, engine::Point(kWidth / 2, kSlotsCentreY),
                                 engine::Point(0.5f, 0.5f));
    roleBar_ = RoleBar::create();
    if (!roleBar_) return false;
    // Anchored by its bottom centre, so the bar's lower edge stays at y 2 whatever its height.
    EngineUtil::addChildToParent(roleBar_, this, engine::Point(kWidth / 2, kRoleBarBottom), engine::Point(0.5f, 0));
    return true;
}
