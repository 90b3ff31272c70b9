#include "game/view/MallView.h"

#include "ces/CEScrollView/CETableView.h"
#include "game/view/control/ControlSlot.h"

namespace {

const engine::Size kTab(60, 26);

}  // namespace

bool MallView::init() {
    if (!DialogViewM::init()) return false;
    tabBar_ = control_slot::add(this, engine::Size(2 * kTab.width, kTab.height), engine::Point(10, 210));
    for (int type : {1, 2}) {
        control_slot::add(tabBar_, kTab, engine::Point((type - 1) * kTab.width, 0))->setTag(type);
    }
    tableView_ = control_slot::addTable(this, engine::Size(190, 180), engine::Point(10, 20));
    return true;
}
