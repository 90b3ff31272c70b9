#include "game/view/RolePackView.h"

#include "game/view/control/ControlSlot.h"
#include "game/view/control/GridTile.h"
#include "platform/EngineUtil.h"

namespace {

const engine::Size kTab(46, 26);

}  // namespace

bool RolePackView::init() {
    if (!DialogViewM::init()) return false;
    tabBar_ = control_slot::add(this, engine::Size(kTabs * kTab.width, kTab.height), engine::Point(10, 214));
    for (int tab = 0; tab < kTabs; ++tab) {
        control_slot::add(tabBar_, kTab, engine::Point(tab * kTab.width, 0))->setTag(tab);
    }
    // The screen's controller becomes the grid's delegate when it joins.
    gridTile_ = GridTile::create(nullptr, 4, 5, 2, 2);
    if (!gridTile_) return false;
    EngineUtil::addChildToParent(gridTile_, this, engine::Point(10, 20));
    return true;
}
