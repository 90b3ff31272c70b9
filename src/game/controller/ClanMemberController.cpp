/*
 * Lists the members of one clan, chosen on entering and kept in curClanId_ for the later pages.
 * Replies fill rows_, which the table callbacks read, and the "more" row continues from the page
 * reached. Touching a member opens an option menu only for a fellow member of the same clan.
 * removeMember takes a single row out without asking the server, while the application page
 * reloads the whole list through getClanMembers. Leaving resets the rows, the touched row and the
 * clan id.
 */
#include "game/controller/ClanMemberController.h"

#include "Models/model/ClanMemberVO.h"
#include "Models/model/ClanVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "game/controller/ClanDetailController.h"
#include "game/controller/ScreenCommand.h"
#include "game/util/ActorOptionUtil.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "game/view/control/PlayerInfoCell.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

namespace {

constexpr int kClanMemberMenu = 6;
const engine::Size kRowSize(ClanMemberView::kRowWidth, 44);
const engine::Size kMoreSize(ClanMemberView::kRowWidth, 25);

}  // namespace

// Clears the table's two pointers to this object before it goes away.
ClanMemberController::~ClanMemberController() { detachTable(); }

void ClanMemberController::detachTable() {
    ClanMemberView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(nullptr);
        view->getTableView()->setDelegate(nullptr);
    }
}

bool ClanMemberController::init() {
    if (!ScreenController::init()) return false;
    ClanMemberView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(this);
        view->getTableView()->setDelegate(this);
    }
    _initMemberVariable();
    return true;
}

void ClanMemberController::unload() {
    detachTable();
    ScreenController::unload();
}

void ClanMemberController::_initMemberVariable() {
    rows_.clear();
    setTouchedIdx(-1, false);
    // -1 stands for no clan chosen; onViewEnter replaces it before it asks for members.
    curClanId_ = -1;
}

void ClanMemberController::setTouchedIdx(int index, bool notify) {
    ClanMemberView* view = getView();
    if (view && view->getTableView()) view->getTableView()->setTouchedIdx(static_cast<unsigned>(index), notify);
}

void ClanMemberController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    ClanDetailController* detail = ViewManager::getInstance()->getClanDetailController();
    // The clan on the detail page wins over the player's own, so a visitor can watch the members
    // of a clan he has not joined. A detail page off screen is ignored, whatever clan it holds.
    const ClanVO* shown = detail && detail->getView()->getParent() ? detail->getCurClanVO() : nullptr;
    if (shown) {
        curClanId_ = shown->getId();
    } else if (const ClanMemberVO* membership = clan_pages::myMembership()) {
        curClanId_ = membership->getClanId();
    } else {
        // With neither a shown clan nor a membership, no request goes out and the table stays
        // empty.
        return;
    }
    getClanMembers(curClanId_, 1, 0);
}

void ClanMemberController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // This also resets the clan id, so the next visit has to choose its clan again.
    _initMemberVariable();
    refreshView();
}

// The clan id is not stored here. Further pages are asked for with curClanId_, so a caller must
// pass that same id, or later pages would come from another clan than the first.
void ClanMemberController::getClanMembers(int clanId, int pageNum, int totalCount) {
    ce::showLoadingMsg("");
    requests_.listen(
        nullptr, [this](engine::Object*, engine::Object* reply) { getClanMembersResult(reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->getClanMembersWithPageNum(clanId, pageNum, totalCount);
}

void ClanMemberController::getClanMembersResult(engine::Object* reply) {
    GameServiceVO* envelope = ScreenCommand::acceptedReply(reply);
    ClanMemberView* view = getView();
    // A page left meanwhile (also one dismissed with its whole stack) drops the reply.
    const bool shown = view && view->getParent() && view->isRunning();
    // All three conditions must hold before the table is touched: an accepted reply, a page still
    // shown and rows that took the data. The flag is cleared either way.
    if (envelope && shown && rows_.accept(envelope, "ClanMemberController")) refreshView();
    rows_.loadingMore = false;
}

void ClanMemberController::invokeServerFalut(engine::Object* error) {
    ScreenCommand::showNetworkError(error);
    rows_.loadingMore = false;
}

void ClanMemberController::refreshView() {
    ClanMemberView* view = getView();
    if (view && view->getParent()) rows_.reload(view->getTableView());
}

bool ClanMemberController::removeMember(int memberId) {
    // Runs over the records only, without the "more" row. The id compared is the membership
    // record's own, not the actor's id that tableCellTouched uses.
    for (unsigned i = 0; i < rows_.count(); ++i) {
        const ClanMemberVO* member = rows_.at<ClanMemberVO>(i);
        if (!member || member->getId() != memberId) continue;
        ClanMemberView* view = getView();
        // Off screen the table is passed as null, so no table is handed over for updating. The
        // loop ends at the first match, so the shifted indexes after a removal do not matter.
        return rows_.removeRow(i, view && view->getParent() ? view->getTableView() : nullptr);
    }
    return false;
}

unsigned ClanMemberController::numberOfCellsInTableView(engine::TableView*) { return rows_.cellCount(); }

engine::Size ClanMemberController::tableCellSizeForIndex(engine::TableView*, unsigned idx) {
    return rows_.cellSize(idx, kRowSize, kMoreSize);
}

engine::TableViewCell* ClanMemberController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    engine::TableViewCell* reused = table ? table->dequeueCell() : nullptr;
    if (rows_.isMoreCell(idx)) return clan_pages::PagedRows::moreCell(reused, kMoreSize);
    const ClanMemberVO* member = rows_.at<ClanMemberVO>(idx);
    // A missing record gives a blank row, as the table still expects a cell for this index.
    if (!member) return clan_pages::playerRow(reused, "", "", "", 0);
    const ClanRole* role = member->getRole();
    return clan_pages::playerRow(reused, member->getActorImage(),
                                 "[" + (role ? role->getName() : std::string()) + "] " + member->getActorName(),
                                 LOC_FORMAT("VC_CLANMEMBER_001", member->getActorLevel()),
                                 member->getActorProfession());
}

void ClanMemberController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (!cell) return;
    const unsigned idx = cell->getIdx();
    if (rows_.touchesMore(idx)) {
        // Set before the request goes out and cleared by getClanMembersResult or
        // invokeServerFalut.
        rows_.loadingMore = true;
        getClanMembers(curClanId_, rows_.currentPage + 1, rows_.totalCount);
        return;
    }
    ClanMemberVO* member = rows_.at<ClanMemberVO>(idx);
    const ClanMemberVO* mine = clan_pages::myMembership();
    const LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    // No menu opens for a player without a clan, for one watching another clan, or for his own
    // row. The last test compares actor ids, because the membership id is a different number.
    if (!member || !mine || !actor || mine->getClanId() != curClanId_ || member->getActorId() == actor->getId()) {
        return;
    }
    ActorOptionUtil::getInstance()->showRoleOptionWithType(kClanMemberMenu, member);
}
