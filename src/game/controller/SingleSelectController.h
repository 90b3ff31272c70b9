#pragma once
// The single select: the player picks one row of owned articles or mercenaries and
// confirms with the sure button, which hands the row's record to the callback and
// closes the page. Nothing happens while no row is touched. The opening screen sets
// the callback, then the data, then pushes the view on its own side; leaving the
// stage clears the touched row and the callback (the data stays until replaced).
//
// The rows of both select dialogs come from select_rows: 120 x 30, a
// SelectTableViewCell with the texts of st::label1 and st::label2.

#include "engine/scroll/TableView.h"
#include "game/controller/ScreenController.h"
#include "game/view/SingleSelectView.h"

namespace select_rows {
constexpr float kRowWidth = 120;
constexpr float kRowHeight = 30;
unsigned count(engine::Array* data);
engine::TableViewCell* cellAt(engine::TableView* table, unsigned idx, engine::Array* data);
}  // namespace select_rows

class SingleSelectController : public ScreenController<SingleSelectController, SingleSelectView>,
                               public engine::TableViewDataSource,
                               public engine::TableViewDelegate {
public:
    using ScreenController::ScreenController;

    // The rows offered, retained; none before the screen is given them.
    virtual engine::Array* getData() const { return data_.get(); }
    virtual void setData(engine::Array* data) { data_.set(data); }
    // Called with the chosen record on the sure button; the target is not retained.
    void setSelectCallback(engine::Object* target, engine::MenuFn callback) {
        callbackTarget_ = target;
        callback_ = callback;
    }
    engine::Object* getCallbackTarget() const { return callbackTarget_; }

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
    engine::Object* callbackTarget_ = nullptr;  // not retained
    engine::MenuFn callback_ = nullptr;
    KeptRecord<engine::Array> data_;
};
