#pragma once
// The multi select: the player marks up to a limit of rows of owned articles or
// mercenaries; the owner may veto each touch; the sure button hands the marked
// rows' records, in ascending row order, to the owner and closes the page, and
// does nothing while no row is marked. The opening screen sets the delegate, the
// limit and the data, in that order, then pushes the view on its own side; leaving
// the stage unmarks every row and forgets the delegate.

#include "game/controller/MultiSelectDelegate.h"
#include "game/controller/SelectDialogController.h"
#include "game/view/MultiSelectView.h"

class MultiSelectController : public SelectDialogController<MultiSelectController, MultiSelectView> {
public:
    using SelectDialogController::SelectDialogController;

    // Not owned.
    virtual MultiSelectDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(MultiSelectDelegate* delegate) { delegate_ = delegate; }
    // The most rows that may be marked, shown on the total line.
    void setSelectLimit(unsigned limit);

    // The table has toggled the row already: the owner may take it back.
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void onViewExit(CEEvent* event) override;
    void onOKButtonTouched(engine::Object* sender) override;

private:
    MultiSelectDelegate* delegate_ = nullptr;  // not owned
};
