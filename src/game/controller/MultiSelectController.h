#pragma once
// The multi select: the player marks up to a limit of rows of owned articles or
// mercenaries; the owner may veto each touch; the sure button hands the marked
// rows' records, in ascending row order, to the owner and closes the page, and
// does nothing while no row is marked. The opening screen sets the delegate, the
// limit and the data, in that order, then pushes the view on its own side; leaving
// the stage unmarks every row and forgets the delegate.

#include "engine/scroll/TableView.h"
#include "game/controller/MultiSelectDelegate.h"
#include "game/controller/ScreenController.h"
#include "game/view/MultiSelectView.h"

class MultiSelectController : public ScreenController<MultiSelectController, MultiSelectView>,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate {
public:
    using ScreenController::ScreenController;

    // Not owned.
    virtual MultiSelectDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(MultiSelectDelegate* delegate) { delegate_ = delegate; }
    // Retained.
    virtual engine::Array* getData() const { return data_.get(); }
    virtual void setData(engine::Array* data) { data_.set(data); }
    // The most rows that may be marked, shown on the total line.
    void setSelectLimit(unsigned limit);

    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;
    void onClose(CEEvent* event) override;
    void onOKButtonTouched(engine::Object* sender);

private:
    MultiSelectDelegate* delegate_ = nullptr;  // not owned
    KeptRecord<engine::Array> data_;
};
