/*
 * Confirms one touched row: a touch only informs the guide, and the sure button looks up the
 * record at the touched index, passes it to the callback and asks the view to close.
 */
#include "game/controller/SingleSelectController.h"

#include "ces/CEScrollView/CETableView.h"
#include "engine/base/Array.h"
#include "session/ZQAI.h"

void SingleSelectController::onViewExit(CEEvent* event) {
    SelectDialogController::onViewExit(event);
    if (SingleSelectView* view = getView()) view->getSelTableView()->setTouchedIdx(ce::CETableView::kNoRow, false);
    setSelectCallback(nullptr, nullptr);
}

void SingleSelectController::tableCellTouched(engine::TableView*, engine::TableViewCell*) {
    ZQAI::getAI()->maskCall_PackArticle(5, false);
}

void SingleSelectController::onOKButtonTouched(engine::Object*) {
    SingleSelectView* view = getView();
    if (!view) return;
    const unsigned touched = view->getSelTableView()->getTouchedIdx();
    if (touched == ce::CETableView::kNoRow) return;
    engine::Array* data = getData();
    engine::Object* record = data && touched < data->count() ? data->objectAtIndex(touched) : nullptr;
    // Runs before the close event because leaving the page clears the callback. The record is null
    // when the index lies outside the data, for example index 3 of 3 records.
    if (callbackTarget_ && callback_) (callbackTarget_->*callback_)(record);
    view->dispatchEvent(CEEvent::create(CEEvent::EVENT_CLOSE));
    ZQAI::getAI()->maskCall_PackArticle(6, false);
}
