/*
 * Turns a fixed table of text keys and map cells into BY records once, at init, and serves them to
 * a table view as rows of names. Entering the stage reloads the rows and selects the first; a
 * touched row's record goes to the detail controller, which draws it. The controller is both data
 * source and delegate of the table, so it takes itself off again at unload and at destruction.
 */
#include "game/controller/BaiYaoController.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "game/controller/BY.h"
#include "game/controller/BaiYaoDetailController.h"
#include "game/util/ViewManager.h"
#include "game/view/control/SingleLineInfoCell.h"
#include "platform/GameLocalize.h"

namespace {

// The entries' texts and their cells on the hunting-entry map, in list order.
struct Entry {
    const char* name;
    const char* condition;
    const char* info;
    const char* dropping;
    int x;
    int y;
};
// The four strings are localization keys, not texts. init resolves them while building the
// records, so the records keep the wording of that moment.
const Entry kEntries[] = {
    {"VC_BAIYAO_001", "VC_BAIYAO_002", "VC_BAIYAO_003", "VC_BAIYAO_004", 11, 33},
    {"VC_BAIYAO_005", "VC_BAIYAO_006", "VC_BAIYAO_007", "VC_BAIYAO_008", 11, 24},
    {"VC_BAIYAO_009", "VC_BAIYAO_010", "VC_BAIYAO_011", "VC_BAIYAO_012", 11, 15},
};

}  // namespace

BaiYaoController::~BaiYaoController() { detachTable(); }

// Runs from unload and again from the destructor. The second run only sets null once more, and a
// view or table that is gone is skipped.
void BaiYaoController::detachTable() {
    BaiYaoView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(nullptr);
        view->getTableView()->setDelegate(nullptr);
    }
}

bool BaiYaoController::init() {
    if (!ScreenController::init()) return false;
    BaiYaoView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(this);
        view->getTableView()->setDelegate(this);
    }
    engine::Array* entries = engine::Array::create();
    for (const Entry& e : kEntries) {
        BY* entry = BY::create(LOC_TEXT(e.name), LOC_TEXT(e.condition), LOC_TEXT(e.info), LOC_TEXT(e.dropping));
        entry->setX(e.x);
        entry->setY(e.y);
        entries->addObject(entry);
    }
    setData(entries);
    return true;
}

void BaiYaoController::unload() {
    detachTable();
    ScreenController::unload();
}

void BaiYaoController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    refreshView();
}

void BaiYaoController::refreshView() {
    BaiYaoView* view = getView();
    // A view without a parent is not on display, so there is nothing to reload; onViewEnter calls
    // this again at the next opening.
    if (!view || !view->getParent() || !view->getTableView()) return;
    view->getTableView()->reloadData();
    // Comes after the reload, so that the selection falls on the rows just built and not on those
    // of the previous showing.
    view->getTableView()->setTouchedIdx(0, true);
}

unsigned BaiYaoController::numberOfCellsInTableView(engine::TableView*) {
    engine::Array* data = getData();
    return data ? data->count() : 0;
}

engine::Size BaiYaoController::tableCellSizeForIndex(engine::TableView*, unsigned) { return engine::Size(178, 32); }

engine::TableViewCell* BaiYaoController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    auto* cell = dynamic_cast<SingleLineInfoCell*>(table ? table->dequeueCell() : nullptr);
    if (!cell) cell = SingleLineInfoCell::create();
    engine::Array* data = getData();
    // An index past the end, or an element that is no BY, leaves entry null; the cell is then
    // returned with its text unset by this call.
    auto* entry = data && idx < data->count() ? dynamic_cast<BY*>(data->objectAtIndex(idx)) : nullptr;
    if (cell && entry) cell->getLeftTL()->setString(entry->getName());
    return cell;
}

void BaiYaoController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    engine::Array* data = getData();
    // The row number comes from the cell, so it is checked against the current data before it is
    // used as an index.
    if (!cell || !data || cell->getIdx() >= data->count()) return;
    auto* entry = dynamic_cast<BY*>(data->objectAtIndex(cell->getIdx()));
    if (BaiYaoDetailController* detail = ViewManager::getInstance()->getBaiYaoDetailController()) detail->setBY(entry);
}
