/*
 * Stacks a title, a framed table and a create button on the half page; a missing table fails
 * init(), a missing button does not.
 */
#include "game/view/ClanListView.h"

#include "game/view/ClanViewParts.h"

using namespace clan_view_parts;

namespace {

// Centred at y 123 the frame spans 33 to 213, between the button at 18 and the title at 223.
const engine::Size kFrameSize(188, 180);
const engine::Size kTableSize(ClanListView::kRowWidth, 176);
constexpr float kTableMiddle = 123;

}  // namespace

bool ClanListView::init() {
    if (!DialogViewM::init()) return false;
    addTitle(this, "V_CLANLIST_003", 223);
    tableView_ = addFramedTable(this, kFrameSize, kTableSize, kTableMiddle, "ClanListView");
    if (!tableView_) return false;
    setCreateClanBtn(addButton(this, "BTN_016", engine::Point(kPageMiddle, 18), "ClanListView"));
    return true;
}
