/*
 * Fills a table with one fixed row and marks that row each time the view is entered. init()
 * registers the controller as the table's data source and delegate; entry then reloads the table,
 * which asks back here for the row count, size and cell. Both registrations are undone in unload()
 * and again in the destructor.
 */
#include "game/controller/ArenaInfoController.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "game/view/control/SingleLineInfoCell.h"
#include "platform/GameLocalize.h"

ArenaInfoController::~ArenaInfoController() { detachTable(); }

// Called from unload() and from the destructor, so it accepts a view or table that is already
// gone; a second run only writes null again.
void ArenaInfoController::detachTable() {
    ArenaInfoView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(nullptr);
        view->getTableView()->setDelegate(nullptr);
    }
}

bool ArenaInfoController::init() {
    if (!ScreenController::init()) return false;
    ArenaInfoView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(this);
        view->getTableView()->setDelegate(this);
    }
    return true;
}

void ArenaInfoController::unload() {
    detachTable();
    ScreenController::unload();
}

void ArenaInfoController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    refreshView();
}

void ArenaInfoController::refreshView() {
    ArenaInfoView* view = getView();
    if (!view || !view->getParent() || !view->getTableView()) return;
    view->getTableView()->reloadData();
    // Marked after the reload, so the mark applies to the freshly loaded row.
    view->getTableView()->setTouchedIdx(0, true);
}

unsigned ArenaInfoController::numberOfCellsInTableView(engine::TableView*) { return 1; }

engine::Size ArenaInfoController::tableCellSizeForIndex(engine::TableView*, unsigned) {
    return engine::Size(178, 32);
}

engine::TableViewCell* ArenaInfoController::tableCellAtIndex(engine::TableView* table, unsigned) {
    // A null table, an empty reuse queue or a cell of another type all give null here, and a new
    // cell is created instead.
    auto* cell = dynamic_cast<SingleLineInfoCell*>(table ? table->dequeueCell() : nullptr);
    if (!cell) cell = SingleLineInfoCell::create();
    if (cell) cell->getLeftTL()->setString(LOC_TEXT("VC_ARENAINFO_001"));
    return cell;
}
