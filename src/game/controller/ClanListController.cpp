/*
 * Loads clans page by page into a table and passes the touched one on to the clan detail. Requests
 * start from onViewEnter or from the "more" row, and replies land in rows_, whose records and
 * paging state feed the table callbacks. loadingMore is set when a further page is asked for and
 * cleared by the reply or the failure handler. Leaving resets the rows, and the create button
 * leads to a separate dialog.
 */
#include "game/controller/ClanListController.h"

#include "Models/model/ClanVO.h"
#include "Models/model/GameServiceVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "game/controller/ClanDetailController.h"
#include "game/controller/CreateClanController.h"
#include "game/controller/ScreenCommand.h"
#include "game/util/ViewManager.h"
#include "game/view/ClanListViewCell.h"
#include "services/GameService.h"

namespace {

// The realm handed to refusesEntry for founding a clan; applying to one in the clan detail passes
// 4.
constexpr int kCreatingRealm = 8;
const engine::Size kRowSize(ClanListView::kRowWidth, 40);
const engine::Size kMoreSize(ClanListView::kRowWidth, 25);

}  // namespace

// The table may outlive this controller, so its data source and delegate are reset to null first.
ClanListController::~ClanListController() { detachTable(); }

void ClanListController::detachTable() {
    ClanListView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(nullptr);
        view->getTableView()->setDelegate(nullptr);
    }
}

bool ClanListController::init() {
    if (!ScreenController::init()) return false;
    ClanListView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(this);
        view->getTableView()->setDelegate(this);
    }
    if (view && view->getCreateClanBtn()) {
        view->getCreateClanBtn()->setTarget(this, MENU_FN(ClanListController::onCreateClanBtnTouched));
    }
    _initMemberVariable();
    return true;
}

void ClanListController::unload() {
    // Detached before the base class unloads, so from then on the table no longer points here.
    detachTable();
    ScreenController::unload();
}

void ClanListController::_initMemberVariable() {
    ClanListView* view = getView();
    // Here -1 means that no row is touched; without the reset the old index would carry over to
    // the rows of the next visit.
    if (view && view->getTableView()) view->getTableView()->setTouchedIdx(-1, false);
    rows_.clear();
}

void ClanListController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    getClans(1, 0);
}

void ClanListController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // Rows go first and the reload follows, so the table is rebuilt from an empty list.
    _initMemberVariable();
    refreshView();
}

void ClanListController::getClans(int pageNum, int totalCount) {
    ce::showLoadingMsg("");
    // Registered before the request is sent, so that the reply or the error finds its handler. No
    // record is carried along, hence the null first argument.
    requests_.listen(
        nullptr, [this](engine::Object*, engine::Object* reply) { getClansResult(reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->getClansWithPageNum(pageNum, totalCount);
}

void ClanListController::getClansResult(engine::Object* reply) {
    GameServiceVO* envelope = ScreenCommand::acceptedReply(reply);
    ClanListView* view = getView();
    // A page left meanwhile (also one dismissed with its whole stack) drops the reply.
    if (!envelope || !view || !view->getParent() || !view->isRunning()) {
        // The early return must clear the flag too, or a dropped page would stay marked as
        // loading.
        rows_.loadingMore = false;
        return;
    }
    // refreshView runs only when rows_ took the reply, and loadingMore keeps its value until the
    // table has been reloaded.
    if (rows_.accept(envelope, "ClanListController")) refreshView();
    rows_.loadingMore = false;
}

void ClanListController::invokeServerFalut(engine::Object* error) {
    ScreenCommand::showNetworkError(error);
    rows_.loadingMore = false;
}

void ClanListController::refreshView() {
    ClanListView* view = getView();
    if (view && view->getParent()) rows_.reload(view->getTableView());
}

unsigned ClanListController::numberOfCellsInTableView(engine::TableView*) { return rows_.cellCount(); }

engine::Size ClanListController::tableCellSizeForIndex(engine::TableView*, unsigned idx) {
    return rows_.cellSize(idx, kRowSize, kMoreSize);
}

engine::TableViewCell* ClanListController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    engine::TableViewCell* reused = table ? table->dequeueCell() : nullptr;
    // With 10 clans loaded and pages remaining, index 10 is the "more" row; it has no record, so
    // it is handled before the lookup.
    if (rows_.isMoreCell(idx)) return clan_pages::PagedRows::moreCell(reused, kMoreSize);
    // A recycled cell may be a "more" cell, as both kinds come from the same table. The cast then
    // gives null and a new clan row is created.
    auto* row = dynamic_cast<ClanListViewCell*>(reused);
    if (!row) row = ClanListViewCell::create();
    if (!row) return nullptr;
    if (const ClanVO* clan = rows_.at<ClanVO>(idx)) {
        row->getClanNameTL()->setString(clan->getName());
        row->getShaikhNameTL()->setString(clan->getShaikhName());
        row->setMemberRTLWithNum(clan->getMemberCount());
    }
    return row;
}

void ClanListController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (!cell) return;
    const unsigned idx = cell->getIdx();
    if (rows_.touchesMore(idx)) {
        rows_.loadingMore = true;
        // With page 1 loaded this asks for page 2 and sends the known total along.
        getClans(rows_.currentPage + 1, rows_.totalCount);
        return;
    }
    ClanVO* clan = rows_.at<ClanVO>(idx);
    ClanDetailController* detail = ViewManager::getInstance()->getClanDetailController();
    // The clan is handed over only while the detail page is on screen; otherwise the touch has no
    // effect.
    if (!clan || !detail || !detail->getView()->getParent()) return;
    // Set before refreshView, which reads the clan from the detail controller.
    detail->setCurClanVO(clan);
    detail->refreshView();
}

void ClanListController::onCreateClanBtnTouched(engine::Object*) {
    if (clan_pages::refusesEntry(kCreatingRealm, "VC_CLANLIST_001", "VC_CLANLIST_002", "VC_CLANLIST_003")) return;
    if (CreateClanController* create = ViewManager::getInstance()->getCreateClanController()) {
        showDialog(create->getView(), true);
    }
}
