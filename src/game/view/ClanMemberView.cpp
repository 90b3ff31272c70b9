/*
 * Fills the half page through addRowsPage() and fails init() when that returns no table.
 */
#include "game/view/ClanMemberView.h"

#include "game/view/ClanViewParts.h"

bool ClanMemberView::init() {
    if (!DialogViewM::init()) return false;
    tableView_ = clan_view_parts::addRowsPage(this, "V_CLANMEMBER_001", kRowWidth, "ClanMemberView");
    return tableView_ != nullptr;
}
