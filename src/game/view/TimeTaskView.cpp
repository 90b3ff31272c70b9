/*
 * Puts one empty table on the page and leaves rows and touches to whoever fetches it through
 * getTableView; init fails without the table.
 */
#include "game/view/TimeTaskView.h"

#include "ces/CEScrollView/CETableView.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"

namespace {

const engine::Size kTableSize(TimeTaskView::kRowWidth, 230);
const engine::Point kTableCentre(105, 120);

}  // namespace

bool TimeTaskView::init() {
    if (!DialogViewM::init()) return false;
    tableView_ = ce::CETableView::create(kTableSize);
    if (!tableView_) return false;
    // Makes the position refer to the anchor point, so kTableCentre is the table's centre.
    tableView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(tableView_, this, kTableCentre, control_parts::kCentre);
    return true;
}
