/*
 * Hooks a dialog's close event to onClose() while the view is on the stage, and takes the view
 * down there by its kind.
 */
#include "game/controller/DialogController.h"

#include "engine/base/Log.h"
#include "game/view/control/TMView.h"

void DialogController::onViewEnter(CEEvent* /*event*/) {
    DialogView* view = getView();
    if (view) view->addEventListener(this, CEEVENT_FN(DialogController::onClose), CEEvent::EVENT_CLOSE);
}

void DialogController::onViewExit(CEEvent* /*event*/) {
    // Removal goes by listener and event type, so it needs no handler.
    if (DialogView* view = getView()) view->removeEventListener(this, CEEvent::EVENT_CLOSE);
}

void DialogController::onClose(CEEvent* /*event*/) {
    DialogView* view = getView();
    if (!view) {
        engine::androidLog(engine::kLogWarn, "DialogController", "onClose: no dialog view");
        return;
    }
    if (dynamic_cast<DialogViewM*>(view)) {
        TMView::getInstance()->popView(view->getLayoutAlign(), true);
        return;
    }
    closeDialog(view, true);
}
