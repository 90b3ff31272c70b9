/*
 * Feeds the ranking table from the held rows and the page state, and turns a touch on the extra
 * last row into a request for the next page. The request goes through RankOptionController, which
 * stores the page in this controller and then calls refreshView. The flag touchedMoreCell_ joins
 * the two ends: it is set before the request, read when the page is stored and cleared by the
 * redraw.
 */
#include "game/controller/RankController.h"

#include "Models/model/ActorBean.h"
#include "Models/model/Profession.h"
#include "Models/model/RankingBoard.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "engine/base/Array.h"
#include "game/controller/RankOptionController.h"
#include "game/util/ViewManager.h"
#include "game/view/RankViewCell.h"
#include "game/view/control/LabelCell.h"

RankController::~RankController() { detachTable(); }

// Runs from both unload and the destructor; a second run only sets the same nulls again. A table
// that outlives this controller must not ask it for rows.
void RankController::detachTable() {
    RankView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(nullptr);
        view->getTableView()->setDelegate(nullptr);
    }
}

bool RankController::init() {
    if (!ScreenController::init()) return false;
    RankView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(this);
        view->getTableView()->setDelegate(this);
    }
    clearFields();
    return true;
}

void RankController::unload() {
    detachTable();
    ScreenController::unload();
}

void RankController::clearFields() {
    setItems(nullptr);
    rankingBoardType_ = kPlayerRanking;
    curPage_ = 0;
    totalCount_ = 0;
    haveMoreCell_ = false;
    touchedMoreCell_ = false;
}

void RankController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    refreshView();
}

void RankController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    clearFields();
}

void RankController::refreshView() {
    RankView* view = getView();
    if (view && view->getParent() && view->getTableView()) {
        if (touchedMoreCell_) {
            view->getTableView()->reloadDataAndFix();
        } else {
            // A new board starts at its first row, whatever the rows before it.
            view->getTableView()->reloadData();
            view->getTableView()->scrollToTop(false);
        }
    }
    // Cleared even when nothing was drawn, so a later board is not taken for a next page.
    touchedMoreCell_ = false;
}

unsigned RankController::itemCount() const {
    engine::Array* items = getItems();
    return items ? items->count() : 0;
}

unsigned RankController::numberOfCellsInTableView(engine::TableView*) {
    // With 20 rows held and pages left this gives 21, and index 20 is the extra row.
    return itemCount() + (haveMoreCell_ ? 1 : 0);
}

engine::Size RankController::tableCellSizeForIndex(engine::TableView*, unsigned) {
    return engine::Size(RankView::kRowWidth, RankView::kRowHeight);
}

void RankController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (!haveMoreCell_ || !getItems() || !cell || cell->getIdx() != itemCount()) return;
    RankOptionController* boards = ViewManager::getInstance()->getRankOptionController();
    if (!boards) return;
    // Set before the request, because storing the page reads it to choose between appending and
    // replacing. With curPage_ 1 the call below asks for page 2.
    touchedMoreCell_ = true;
    boards->getActorList(static_cast<int>(curPage_) + 1, static_cast<int>(totalCount_), rankingBoardType_);
}

engine::TableViewCell* RankController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    // The table can hand back a cell of either kind, so it is reused only if its type fits.
    engine::TableViewCell* reused = table ? table->dequeueCell() : nullptr;
    engine::Array* items = getItems();
    if (!items || (haveMoreCell_ && idx == itemCount()) || idx >= itemCount()) {
        auto* more = dynamic_cast<MoreCell*>(reused);
        return more ? more : MoreCell::create(engine::Size(RankView::kRowWidth, RankView::kRowHeight));
    }
    auto* row = dynamic_cast<RankViewCell*>(reused);
    if (!row) row = RankViewCell::create();
    if (!row) return nullptr;
    engine::Object* item = items->objectAtIndex(idx);
    if (rankingBoardType_ == kPlayerRanking) {
        if (auto* player = dynamic_cast<ActorBean*>(item)) {
            // The place comes from the row index, so pages must be appended in order: index 20
            // shows 21. Arena rows carry their own place.
            row->getRankTL()->setString(std::to_string(idx + 1));
            row->getNameTL()->setString(player->getName());
            row->getNumberTL()->setString(std::to_string(player->getLevel()));
            Profession* profession = player->getProfession();
            row->getProfeTL()->setString(profession ? profession->getName() : std::string());
            // Set on both boards, since a reused cell keeps the visibility the other board gave
            // it.
            row->getProfeTL()->setVisible(true);
        }
    } else if (rankingBoardType_ == kArenaRanking) {
        if (auto* entry = dynamic_cast<ArenaCreditRanking*>(item)) {
            row->getRankTL()->setString(std::to_string(entry->getRanking()));
            row->getNameTL()->setString(entry->getActorName());
            row->getNumberTL()->setString(std::to_string(entry->getCredit()));
            row->getProfeTL()->setVisible(false);
        }
    }
    return row;
}
