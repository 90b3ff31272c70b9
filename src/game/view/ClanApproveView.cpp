/*
 * Fills the half page through addRowsPage() and fails init() when that returns no table.
 */
#include "game/view/ClanApproveView.h"

#include "game/view/ClanViewParts.h"

bool ClanApproveView::init() {
    if (!DialogViewM::init()) return false;
    tableView_ = clan_view_parts::addRowsPage(this, "V_CLANAPPROVE_001", kRowWidth, "ClanApproveView");
    return tableView_ != nullptr;
}
