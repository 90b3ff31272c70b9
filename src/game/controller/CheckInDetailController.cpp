/*
 * Keeps the detail page's text in step with its visit: setText fills it and leaving blanks it.
 */
#include "game/controller/CheckInDetailController.h"

#include "ces/CEScrollView/CETextScrollView.h"

void CheckInDetailController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    setText("");
}

void CheckInDetailController::setText(const std::string& text) {
    CheckInDetailView* view = getView();
    // Without a parent the text is dropped, not kept for later.
    if (!view || !view->getParent() || !view->getTextScrollView()) return;
    view->getTextScrollView()->setText(text);
}
