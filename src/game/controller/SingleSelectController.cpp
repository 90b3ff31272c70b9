#include "game/controller/SingleSelectController.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEScrollView/CETableView.h"
#include "engine/base/Array.h"
#include "game/view/control/SelectTableViewCell.h"
#include "game/view/control/TMView.h"
#include "session/ZQAI.h"

namespace select_rows {

unsigned count(engine::Array* data) { return data ? data->count() : 0; }

engine::TableViewCell* cellAt(engine::TableView* table, unsigned idx, engine::Array* data) {
    auto* row = table ? dynamic_cast<SelectTableViewCell*>(table->dequeueCell()) : nullptr;
    if (!row) row = SelectTableViewCell::create();
    if (!row) return nullptr;
    engine::Object* record = data && idx < data->count() ? data->objectAtIndex(idx) : nullptr;
    row->setNameStr(record ? st::label1(record) : std::string());
    row->setInfoStr(record ? st::label2(record) : std::string());
    return row;
}

}  // namespace select_rows

bool SingleSelectController::init() {
    if (!ScreenController::init()) return false;
    SingleSelectView* view = getView();
    if (!view) return true;
    view->getSelTableView()->setDataSource(this);
    view->getSelTableView()->setDelegate(this);
    if (ce::CEButton* sure = view->getSureBtn()) {
        sure->setTarget(this, MENU_FN(SingleSelectController::onOKButtonTouched));
    }
    return true;
}

void SingleSelectController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    if (SingleSelectView* view = getView()) view->getSelTableView()->reloadData();
}

void SingleSelectController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    if (SingleSelectView* view = getView()) view->getSelTableView()->setTouchedIdx(ce::CETableView::kNoRow, false);
    setSelectCallback(nullptr, nullptr);
}

void SingleSelectController::onClose(CEEvent*) {
    if (SingleSelectView* view = getView()) TMView::getInstance()->popView(view->getLayoutAlign(), true);
}

void SingleSelectController::tableCellTouched(engine::TableView*, engine::TableViewCell*) {
    ZQAI::getAI()->maskCall_PackArticle(5, false);
}

engine::Size SingleSelectController::tableCellSizeForIndex(engine::TableView*, unsigned) {
    return engine::Size(select_rows::kRowWidth, select_rows::kRowHeight);
}

engine::TableViewCell* SingleSelectController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    return select_rows::cellAt(table, idx, getData());
}

unsigned SingleSelectController::numberOfCellsInTableView(engine::TableView*) {
    return select_rows::count(getData());
}

void SingleSelectController::onOKButtonTouched(engine::Object*) {
    SingleSelectView* view = getView();
    if (!view) return;
    const unsigned touched = view->getSelTableView()->getTouchedIdx();
    if (touched == ce::CETableView::kNoRow) return;
    engine::Array* data = getData();
    engine::Object* record = data && touched < data->count() ? data->objectAtIndex(touched) : nullptr;
    if (callbackTarget_ && callback_) (callbackTarget_->*callback_)(record);
    view->dispatchEvent(CEEvent::create(CEEvent::EVENT_CLOSE));
    ZQAI::getAI()->maskCall_PackArticle(6, false);
}
