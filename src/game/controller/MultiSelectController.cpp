#include "game/controller/MultiSelectController.h"

#include <set>

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CESelTableView.h"
#include "engine/base/Array.h"
#include "game/controller/SingleSelectController.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"

bool MultiSelectController::init() {
    if (!ScreenController::init()) return false;
    MultiSelectView* view = getView();
    if (!view) return true;
    view->getSelTableView()->setDataSource(this);
    view->getSelTableView()->setDelegate(this);
    if (ce::CEButton* sure = view->getSureBtn()) sure->setTarget(this, MENU_FN(MultiSelectController::onOKButtonTouched));
    return true;
}

void MultiSelectController::setSelectLimit(unsigned limit) {
    MultiSelectView* view = getView();
    if (!view) return;
    view->getSelTableView()->setMaxTouchedAmount(limit);
    view->getTotleInfoTL()->setString(LOC_FORMAT("VC_SELECT_004", static_cast<int>(limit)));
}

void MultiSelectController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    if (MultiSelectView* view = getView()) view->getSelTableView()->reloadData();
}

void MultiSelectController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    if (MultiSelectView* view = getView()) view->getSelTableView()->setTouchedIndexSet({});
    setDelegate(nullptr);
}

void MultiSelectController::onClose(CEEvent*) {
    if (MultiSelectView* view = getView()) TMView::getInstance()->popView(view->getLayoutAlign(), true);
}

void MultiSelectController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    MultiSelectView* view = getView();
    if (!view || !cell) return;
    ce::CESelTableView* table = view->getSelTableView();
    const unsigned index = cell->getIdx();
    if (delegate_ && !delegate_->willSelected(this, index)) {
        table->setTouchedIdx(index, false);
        return;
    }
    view->getTotleInfoTL()->setString(LOC_FORMAT("VC_SELECT_005", static_cast<int>(table->getTouchedIndexSet().size()),
                                                 static_cast<int>(table->getMaxTouchedAmount())));
}

engine::Size MultiSelectController::tableCellSizeForIndex(engine::TableView*, unsigned) {
    return engine::Size(select_rows::kRowWidth, select_rows::kRowHeight);
}

engine::TableViewCell* MultiSelectController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    return select_rows::cellAt(table, idx, getData());
}

unsigned MultiSelectController::numberOfCellsInTableView(engine::TableView*) {
    return select_rows::count(getData());
}

void MultiSelectController::onOKButtonTouched(engine::Object*) {
    MultiSelectView* view = getView();
    if (!view) return;
    const std::set<unsigned> marked = view->getSelTableView()->getTouchedIndexSet();
    if (marked.empty()) return;
    if (delegate_) {
        engine::Array* records = engine::Array::create();
        engine::Array* data = getData();
        // A set walks in ascending order.
        for (unsigned index : marked) {
            if (data && index < data->count()) records->addObject(data->objectAtIndex(index));
        }
        delegate_->selectFinished(this, records);
    }
    view->dispatchEvent(CEEvent::create(CEEvent::EVENT_CLOSE));
}
