#pragma once
// The single select: the player picks one row of owned articles or mercenaries and
// confirms with the sure button, which hands the row's record to the callback and
// closes the page. Nothing happens while no row is touched. The opening screen sets
// the callback, then the data, then pushes the view on its own side; leaving the
// stage clears the touched row and the callback (the data stays until replaced).

#include "game/controller/SelectDialogController.h"
#include "game/view/SingleSelectView.h"

class SingleSelectController : public SelectDialogController<SingleSelectController, SingleSelectView> {
public:
    using SelectDialogController::SelectDialogController;

    // Called with the chosen record on the sure button; the target is not retained.
    void setSelectCallback(engine::Object* target, engine::MenuFn callback) {
        callbackTarget_ = target;
        callback_ = callback;
    }
    engine::Object* getCallbackTarget() const { return callbackTarget_; }

    // The table marks the row itself; the guide hears of it.
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void onViewExit(CEEvent* event) override;
    void onOKButtonTouched(engine::Object* sender) override;

private:
    engine::Object* callbackTarget_ = nullptr;  // not retained
    engine::MenuFn callback_ = nullptr;
};
