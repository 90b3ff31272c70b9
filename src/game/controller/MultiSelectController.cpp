/*
 * Keeps the total line and the table's marks in step while the player picks rows, then passes the
 * picked records to the delegate. The table holds the marks; this class reads them back on each
 * touch and on confirmation.
 */
#include "game/controller/MultiSelectController.h"

#include <set>

#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CESelTableView.h"
#include "engine/base/Array.h"
#include "platform/GameLocalize.h"

void MultiSelectController::setSelectLimit(unsigned limit) {
    MultiSelectView* view = getView();
    if (!view) return;
    view->getSelTableView()->setMaxTouchedAmount(limit);
    view->getTotleInfoTL()->setString(LOC_FORMAT("VC_SELECT_004", static_cast<int>(limit)));
}

void MultiSelectController::onViewExit(CEEvent* event) {
    SelectDialogController::onViewExit(event);
    if (MultiSelectView* view = getView()) view->getSelTableView()->setTouchedIndexSet({});
    // The delegate is not owned, so a pointer kept beyond the visit could outlive its object.
    setDelegate(nullptr);
}

void MultiSelectController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    MultiSelectView* view = getView();
    if (!view || !cell) return;
    ce::CESelTableView* table = view->getSelTableView();
    const unsigned index = cell->getIdx();
    if (delegate_ && !delegate_->willSelected(this, index)) {
        // Returning here leaves the total line as it was, which still fits: with 3 rows marked, a
        // vetoed fourth is unmarked and the count stays 3.
        table->setTouchedIdx(index, false);
        return;
    }
    view->getTotleInfoTL()->setString(LOC_FORMAT("VC_SELECT_005", static_cast<int>(table->getTouchedIndexSet().size()),
                                                 static_cast<int>(table->getMaxTouchedAmount())));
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
            // A mark beyond the data is dropped: marks 1 and 4 over three records hand on record 1
            // alone.
            if (data && index < data->count()) records->addObject(data->objectAtIndex(index));
        }
        delegate_->selectFinished(this, records);
    }
    // Closing comes last, because leaving the page clears both the marks and the delegate used
    // above.
    view->dispatchEvent(CEEvent::create(CEEvent::EVENT_CLOSE));
}
