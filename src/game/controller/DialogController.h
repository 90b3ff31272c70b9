#pragma once
// The controller base of every dialog screen: made with its view (a DialogView),
// it closes that view when the view's close button is pressed, in the way that
// suits the view. A half page (DialogViewM) is a page of the modal screen stack and
// pops its side there; any other view is a single dialog and shrinks away.
//
// The close subscription lives while the view is on the stage: made on entering
// (a second registration is refused by the dispatcher, so entering again is
// harmless), dropped on leaving.

#include "common/ce/CEController.h"
#include "game/view/control/DialogView.h"

class DialogController : public CEController {
public:
    explicit DialogController(DialogView* view) : CEController(view) {}
    CE_CONTROLLER_CREATE_FUNC(DialogController, DialogView)

    // The view as a DialogView; none when it is not one.
    DialogView* getView() const override { return dynamic_cast<DialogView*>(CEController::getView()); }
    // Subclasses call it first, then wire their view's buttons, tables and grids.
    bool init() override { return true; }
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;
    // The close button was pressed: closes the view (see the header comment).
    virtual void onClose(CEEvent* event);
};
