/*
 * Fills a table from server replies and ties its content to the page's visit. Entering asks for
 * page 1; an accepted reply goes into rows_, which holds the records and the paging state that the
 * table callbacks read back. Touching the "more" row asks for the next page, touching an applicant
 * opens the option menu. A reply and a network failure both end with loadingMore cleared. Leaving
 * empties the rows and then has the member page fetch its list again.
 */
#include "game/controller/ClanApproveController.h"

#include "Models/model/ActorBean.h"
#include "Models/model/ClanWaitingListVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/Profession.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "game/controller/ClanMemberController.h"
#include "game/controller/ScreenCommand.h"
#include "game/util/ActorOptionUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/PlayerInfoCell.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

namespace {

constexpr int kApplicationMenu = 7;
const engine::Size kRowSize(ClanApproveView::kRowWidth, 44);
const engine::Size kMoreSize(ClanApproveView::kRowWidth, 25);

}  // namespace

// Detaches the table so that it cannot call back into a destroyed controller if the view outlives
// it.
ClanApproveController::~ClanApproveController() { detachTable(); }

void ClanApproveController::detachTable() {
    ClanApproveView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(nullptr);
        view->getTableView()->setDelegate(nullptr);
    }
}

bool ClanApproveController::init() {
    if (!ScreenController::init()) return false;
    ClanApproveView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(this);
        view->getTableView()->setDelegate(this);
    }
    _initMemberVariable();
    return true;
}

void ClanApproveController::unload() {
    detachTable();
    ScreenController::unload();
}

void ClanApproveController::_initMemberVariable() {
    setTouchedIdx(-1, false);
    rows_.clear();
}

void ClanApproveController::setTouchedIdx(int index, bool notify) {
    ClanApproveView* view = getView();
    // The cast turns -1 into the largest unsigned value, 4294967295 with 32 bits, which no real
    // row reaches, so it can stand for "none".
    if (view && view->getTableView()) view->getTableView()->setTouchedIdx(static_cast<unsigned>(index), notify);
}

void ClanApproveController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    pendingClanApplication(1, 0);
}

void ClanApproveController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // The rows are emptied before the reload, so the table finds no applications; refreshView
    // reloads only while the view still has a parent.
    _initMemberVariable();
    refreshView();
    ClanMemberController* members = ViewManager::getInstance()->getClanMemberController();
    // The member page is reloaded only if it is on screen, and for the clan it already shows. Its
    // touched row is dropped first, because the fresh page 1 may put another member at that index.
    if (members && members->getView()->getParent()) {
        members->setTouchedIdx(-1, false);
        members->getClanMembers(members->getCurClanId(), 1, 0);
    }
}

void ClanApproveController::pendingClanApplication(int pageNum, int totalCount) {
    ce::showLoadingMsg("");
    requests_.listen(
        nullptr, [this](engine::Object*, engine::Object* reply) { pendingClanApplicationResult(reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->pendingClanApplicationWithPageNum(pageNum, totalCount);
}

void ClanApproveController::pendingClanApplicationResult(engine::Object* reply) {
    GameServiceVO* envelope = ScreenCommand::acceptedReply(reply);
    ClanApproveView* view = getView();
    // A page left meanwhile (also one dismissed with its whole stack) drops the reply.
    const bool shown = view && view->getParent() && view->isRunning();
    // Rows change only for an accepted reply on a page still shown. The flag below is cleared in
    // every case, or a dropped reply would leave a load marked as running.
    if (envelope && shown && rows_.accept(envelope, "ClanApproveController")) refreshView();
    rows_.loadingMore = false;
}

void ClanApproveController::invokeServerFalut(engine::Object* error) {
    ScreenCommand::showNetworkError(error);
    rows_.loadingMore = false;
}

void ClanApproveController::refreshView() {
    ClanApproveView* view = getView();
    if (!view || !view->getParent() || !view->getTableView()) return;
    view->getTableView()->reloadDataAndFix();
    rows_.loadingMore = false;
}

unsigned ClanApproveController::numberOfCellsInTableView(engine::TableView*) { return rows_.cellCount(); }

engine::Size ClanApproveController::tableCellSizeForIndex(engine::TableView*, unsigned idx) {
    return rows_.cellSize(idx, kRowSize, kMoreSize);
}

engine::TableViewCell* ClanApproveController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    engine::TableViewCell* reused = table ? table->dequeueCell() : nullptr;
    // Tested before the record lookup, because the "more" row has no application behind it.
    if (rows_.isMoreCell(idx)) return clan_pages::PagedRows::moreCell(reused, kMoreSize);
    const ClanWaitingListVO* application = rows_.at<ClanWaitingListVO>(idx);
    const ActorBean* applicant = application ? application->getActor() : nullptr;
    // An application without an actor still gets a blank row, so the table receives a cell for
    // that index.
    if (!applicant) return clan_pages::playerRow(reused, "", "", "", 0);
    const Profession* profession = applicant->getProfession();
    return clan_pages::playerRow(reused, applicant->getImage(), applicant->getName(),
                                 LOC_FORMAT("VC_CLANAPPROVE_001", applicant->getLevel()),
                                 profession ? profession->getId() : 0);
}

void ClanApproveController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (!cell) return;
    const unsigned idx = cell->getIdx();
    if (rows_.touchesMore(idx)) {
        rows_.loadingMore = true;
        // With page 2 loaded this asks for page 3 and passes on the total count already known.
        pendingClanApplication(rows_.currentPage + 1, rows_.totalCount);
        return;
    }
    if (ClanWaitingListVO* application = rows_.at<ClanWaitingListVO>(idx)) {
        ActorOptionUtil::getInstance()->showRoleOptionWithType(kApplicationMenu, application);
    }
}
