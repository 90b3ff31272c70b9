/*
 * Fills the half page with its single table; init fails when the base set-up or the table cannot
 * be made, and getTableView then stays null.
 */
#include "game/view/control/TablePageView.h"

#include "ces/CEScrollView/CETableView.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"

bool TablePageView::init() {
    if (!DialogViewM::init()) return false;
    tableView_ = ce::CETableView::create(engine::Size(178, 230));
    if (!tableView_) return false;
    tableView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(tableView_, this, engine::Point(105, 120), control_parts::kCentre);
    return true;
}
