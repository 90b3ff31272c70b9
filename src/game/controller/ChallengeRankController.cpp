/*
 * Loads the past ranking periods of an event page by page and serves them to a table as its data
 * source and delegate. Entering the view empties the rows and asks for page 1; an accepted reply
 * is merged into rows_, and a touch on the "more" row asks for the following page. The event has
 * to be set before the view enters, since no request goes out without one.
 */
#include "game/controller/ChallengeRankController.h"

#include <string>

#include "Models/model/BaseInfo.h"
#include "Models/model/GameServiceVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "game/controller/ScreenCommand.h"
#include "game/view/ChallengeRankViewCell.h"
#include "platform/MyUtilities.h"
#include "services/GameService.h"

namespace {

const engine::Size kRowSize(ChallengeCaptionedListView::kTableWidth, 80);
const engine::Size kMoreSize(ChallengeCaptionedListView::kTableWidth, 25);
const char* const kNobody = "--";

}  // namespace

ChallengeRankController::~ChallengeRankController() { detachTable(); }

// The table points back at this controller, so both links are cut before the controller goes; a
// table that lived on would call a destroyed object. It runs from unload and again from the
// destructor, and does nothing without a view.
void ChallengeRankController::detachTable() {
    ChallengeRankView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(nullptr);
        view->getTableView()->setDelegate(nullptr);
    }
}

bool ChallengeRankController::init() {
    if (!ScreenController::init()) return false;
    ChallengeRankView* view = getView();
    if (!view || !view->getTableView()) return false;
    view->getTableView()->setDataSource(this);
    view->getTableView()->setDelegate(this);
    return true;
}

void ChallengeRankController::unload() {
    // Comes before the base class unloads, because the table is reached through the view.
    detachTable();
    ScreenController::unload();
}

void ChallengeRankController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    // The request below reads both the page number and the rows' total, so both are reset before
    // it.
    rows_.clear();
    pageNum_ = 1;
    getRankingHistory();
}

void ChallengeRankController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    setEvent(nullptr);
    // Emptied before the reload, so that the table is rebuilt without the old periods.
    rows_.clear();
    if (getView()->getTableView()) getView()->getTableView()->reloadData();
}

void ChallengeRankController::getRankingHistory() {
    CreditEventVO* event = getEvent();
    if (!event) return;
    ce::showLoading();
    requests_.listen(
        event, [this](engine::Object*, engine::Object* reply) { getRankingHistoryResult(reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->creditEventRankingHistory(event->getId(), pageNum_, rows_.totalCount);
}

void ChallengeRankController::getRankingHistoryResult(engine::Object* reply) {
    GameServiceVO* envelope = ScreenCommand::acceptedReply(reply);
    ChallengeRankView* view = getView();
    // accept comes last because it takes the reply into the rows. A refused reply, or one that
    // arrives when the view is no longer running, never reaches it.
    if (envelope && view && view->isRunning() && rows_.accept(envelope, "ChallengeRankController")) {
        // The list goes on while fewer periods are loaded than the server counts.
        rows_.hasMore = static_cast<int>(rows_.count()) < rows_.totalCount;
        // The table asks for its cell count again here, so hasMore has to be set by now. With 10
        // of 25 periods loaded the "more" row stays; with 25 of 25 it goes.
        rows_.reload(view->getTableView());
    }
    // Cleared for a refused or late reply too, not just for an accepted one.
    rows_.loadingMore = false;
}

void ChallengeRankController::invokeServerFalut(engine::Object* error) {
    ScreenCommand::showNetworkError(error);
    rows_.loadingMore = false;
}

unsigned ChallengeRankController::numberOfCellsInTableView(engine::TableView*) {
    return rows_.records() ? rows_.cellCount() : 0;
}

engine::Size ChallengeRankController::tableCellSizeForIndex(engine::TableView*, unsigned idx) {
    return rows_.cellSize(idx, kRowSize, kMoreSize);
}

engine::TableViewCell* ChallengeRankController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    engine::TableViewCell* reused = table ? table->dequeueCell() : nullptr;
    // With 10 periods loaded, indexes 0 to 9 are periods and index 10 is the "more" row.
    if (idx >= rows_.count()) return clan_pages::PagedRows::moreCell(reused, kMoreSize);
    // The table's queue can hand back a "more" cell; the cast then fails and a period row is
    // created instead.
    auto* row = dynamic_cast<ChallengeRankViewCell*>(reused);
    if (!row) row = ChallengeRankViewCell::create();
    if (!row) return nullptr;
    // A reused cell shows nothing of the row it showed before.
    const auto* period = rows_.at<CreditEventWinnerListVO>(idx);
    row->getDateTL()->setString(period ? MyUtilities::toDateCN_YMD_String(period->getStartTime() / 1000) + "-" +
                                             MyUtilities::toDateCN_YMD_String(period->getEndTime() / 1000)
                                       : std::string());
    const engine::Array* winners = period ? period->getList() : nullptr;
    // The loop runs over the places, not the winners: with two winners, the places from index 2 on
    // get "--". Winners beyond the last place are not shown.
    for (unsigned place = 0; place < ChallengeRankViewCell::kPlaces; ++place) {
        const auto* winner = winners && place < winners->count()
                                 ? dynamic_cast<const BaseInfo*>(winners->objectAtIndex(place))
                                 : nullptr;
        row->setName(static_cast<int>(place), winner ? winner->getName() : kNobody);
    }
    return row;
}

void ChallengeRankController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (!cell || !rows_.touchesMore(cell->getIdx())) return;
    rows_.loadingMore = true;
    // The page after the last one received, so that a refused page is asked again.
    pageNum_ = rows_.currentPage + 1;
    getRankingHistory();
}
