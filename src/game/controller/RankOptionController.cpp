/*
 * Lists the boards, requests their pages and passes each page on to the ranking half. A touched
 * row becomes a board type in getActorList, which picks the service call and the result method;
 * that method checks the reply and lets _setRankView store the rows, headers and page state in
 * RankController. Both result methods and the fault method finish in endRequest, which ends a
 * waiting "more" touch and, if no page was shown, corrects the highlight. The rows themselves are
 * held by RankController, not here.
 */
#include "game/controller/RankOptionController.h"

#include <string>
#include <typeinfo>

#include "Models/model/ActorBean.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/PaginationSupport.h"
#include "Models/model/RankingBoard.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "game/controller/ScreenCommand.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/RankOptionViewCell.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

namespace {

const char* const kTag = "RankOptionController";
// Indexed by table row, which is also the RankingBoardType value, so the order must follow that
// enum.
const char* const kBoardTitles[RankOptionController::kBoards] = {"VC_RANKOPTION_005", "VC_RANKOPTION_006"};

RankController* ranking() { return ViewManager::getInstance()->getRankController(); }

void endMoreRequest() {
    if (RankController* rows = ranking()) rows->setTouchedMoreCell(false);
}

// The rows of `page` that are records of the board's kind; the others are logged.
template <class Row>
engine::Array* rowsOf(PaginationSupport* page) {
    engine::Array* rows = engine::Array::create();
    engine::Array* items = page->getItems();
    const unsigned count = items ? items->count() : 0;
    for (unsigned i = 0; i < count; ++i) {
        engine::Object* item = items->objectAtIndex(i);
        // RankController casts each row to the record type of the board, so a row of another kind
        // would have nothing to show there.
        if (dynamic_cast<Row*>(item)) {
            rows->addObject(item);
        } else {
            engine::androidLog(engine::kLogWarn, kTag, "row %u of the board is no %s: left out", i,
                               typeid(Row).name());
        }
    }
    return rows;
}

// The page into the ranking half: its headers, its rows (after the held ones when
// the "more" row asked for it on the same board) and its page state.
void _setRankView(const std::string& lastText, const std::string& infoText, PaginationSupport* page,
                  engine::Array* rows, RankingBoardType boardType) {
    RankController* half = ranking();
    RankView* view = viewOf(half);
    if (!half || !view) return;
    view->getLastTL()->setString(lastText);
    view->getInfoTL()->setString(infoText);
    // Page 2 of 5 leaves a "more" row, page 5 of 5 does not.
    half->setHaveMoreCell(page->getCurrentPage() < page->getPageCount());
    // Values below 0 become 0 before the cast, which would otherwise turn -1 into a huge unsigned
    // number.
    half->setCurPage(page->getCurrentPage() > 0 ? static_cast<unsigned>(page->getCurrentPage()) : 0);
    half->setTotalCount(page->getTotalCount() > 0 ? static_cast<unsigned>(page->getTotalCount()) : 0);
    // Worked out before the board type is overwritten, since it compares the old type with the
    // new. If a next page was asked for on the player board and an arena page arrives, the rows
    // are replaced, so the two boards do not mix.
    const bool append = half->getTouchedMoreCell() && half->getItems() && half->getRankingBoardType() == boardType;
    half->setRankingBoardType(boardType);
    if (append) {
        half->getItems()->addObjectsFromArray(rows);
    } else {
        // Cleared so that refreshView scrolls the new rows to their top; in the branch above it
        // stays set until refreshView has used it.
        half->setTouchedMoreCell(false);
        half->setItems(rows);
    }
    half->refreshView();
}

std::string ownPlace(const char* key, int ranking) { return LOC_TEXT(key) + " " + std::to_string(ranking); }

}  // namespace

RankOptionController::~RankOptionController() { detachTable(); }

// Called from unload and from the destructor, so the table keeps no pointer to this controller
// whichever comes first.
void RankOptionController::detachTable() {
    RankOptionView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(nullptr);
        view->getTableView()->setDelegate(nullptr);
    }
}

bool RankOptionController::init() {
    if (!ScreenController::init()) return false;
    RankOptionView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(this);
        view->getTableView()->setDelegate(this);
    }
    return true;
}

void RankOptionController::unload() {
    detachTable();
    ScreenController::unload();
}

void RankOptionController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    refreshView();
    RankOptionView* view = getView();
    // Row 0 is touched as if by the player, which loads page 1 of the player ranking. The other
    // calls in this class pass false and only move the highlight. The rows are reloaded first, so
    // that row 0 is there.
    if (view && view->getTableView()) view->getTableView()->setTouchedIdx(0, true);
}

void RankOptionController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    RankOptionView* view = getView();
    if (view && view->getTableView()) view->getTableView()->setTouchedIdx(ce::CETableView::kNoRow, false);
}

void RankOptionController::refreshView() {
    RankOptionView* view = getView();
    if (view && view->getParent() && view->getTableView()) view->getTableView()->reloadData();
}

unsigned RankOptionController::numberOfCellsInTableView(engine::TableView*) { return kBoards; }

engine::Size RankOptionController::tableCellSizeForIndex(engine::TableView*, unsigned) {
    return engine::Size(178, 40);
}

engine::TableViewCell* RankOptionController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    // An index past the list gives an empty title instead of reading beyond kBoardTitles.
    const std::string title = idx < kBoards ? LOC_TEXT(kBoardTitles[idx]) : std::string();
    if (auto* cell = dynamic_cast<RankOptionViewCell*>(table ? table->dequeueCell() : nullptr)) {
        cell->getInfoTL()->setString(title);
        return cell;
    }
    return RankOptionViewCell::createWithTitle(title);
}

void RankOptionController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    // Without a ranking view the page would have nowhere to go, so nothing is requested.
    if (!cell || !viewOf(ranking())) return;
    getActorList(1, 0, static_cast<int>(cell->getIdx()));
}

void RankOptionController::getActorList(int pageNum, int totalCount, int boardType) {
    GameService* service = GameService::getInstance();
    switch (boardType) {
    case kArenaRanking:
        ce::showLoadingMsg("");
        // The listener is set before the request is sent. Each board has its own result method,
        // because the replies carry different board classes.
        service->addCurrentListener(this, SERVICE_FN(RankOptionController::getArenaRankingListResult),
                                    SERVICE_FN(RankOptionController::invokeServerFalut));
        service->arenaRankingListWithPageNum(pageNum, totalCount);
        break;
    case kPlayerRanking:
        ce::showLoadingMsg("");
        service->addCurrentListener(this, SERVICE_FN(RankOptionController::getRankListResult),
                                    SERVICE_FN(RankOptionController::invokeServerFalut));
        service->rankListWithPageNum(pageNum, totalCount);
        break;
    default:
        engine::androidLog(engine::kLogWarn, kTag, "no board %d", boardType);
        // No request goes out here, so no reply will end a waiting "more" touch.
        endMoreRequest();
        break;
    }
}

void RankOptionController::getRankListResult(engine::Object* reply) {
    // Stays false for a refused reply as well as for one without a page; endRequest then puts the
    // highlight back.
    bool shown = false;
    if (GameServiceVO* envelope = ScreenCommand::acceptedReply(reply)) {
        auto* board = dynamic_cast<ActorRankingBoard*>(envelope->getResultData());
        PaginationSupport* page = board ? board->getRankingList() : nullptr;
        if (page) {
            _setRankView(LOC_TEXT("VC_RANKOPTION_002"), ownPlace("VC_RANKOPTION_001", board->getRanking()), page, rowsOf<ActorBean>(page),
                         kPlayerRanking);
            shown = true;
        } else {
            ScreenCommand::showMissingResult(kTag, "a page of rows");  // the rows shown stay
        }
    }
    endRequest(shown);
}

void RankOptionController::getArenaRankingListResult(engine::Object* reply) {
    bool shown = false;
    if (GameServiceVO* envelope = ScreenCommand::acceptedReply(reply)) {
        // A reply holding another board class fails this cast and counts as a missing page, so its
        // rows do not reach the arena board.
        auto* board = dynamic_cast<ArenaRankingBoard*>(envelope->getResultData());
        PaginationSupport* page = board ? board->getRankingList() : nullptr;
        if (page) {
            _setRankView(LOC_TEXT("VC_RANKOPTION_004"), ownPlace("VC_RANKOPTION_003", board->getRanking()), page, rowsOf<ArenaCreditRanking>(page),
                         kArenaRanking);
            shown = true;
        } else {
            ScreenCommand::showMissingResult(kTag, "a page of rows");  // the rows shown stay
        }
    }
    endRequest(shown);
}

void RankOptionController::invokeServerFalut(engine::Object* fault) {
    ScreenCommand::showNetworkError(fault);
    endRequest(false);
}

void RankOptionController::endRequest(bool shown) {
    // After a shown page refreshView has usually cleared the flag already, and clearing it again
    // changes nothing; after a failure this is what clears it.
    endMoreRequest();
    if (shown) return;
    // The rows on the right stay as they were, so the highlight goes back to their
    // board; with no rows held no board is marked.
    RankOptionView* view = getView();
    RankController* half = ranking();
    if (!view || !view->getTableView() || !half) return;
    // With the player board shown and the arena page refused, row 0 is marked again. The false
    // keeps this from counting as a touch, which would send a new request.
    view->getTableView()->setTouchedIdx(
        half->getItems() ? static_cast<unsigned>(half->getRankingBoardType()) : ce::CETableView::kNoRow, false);
}
