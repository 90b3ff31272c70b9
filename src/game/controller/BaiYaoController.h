#pragma once
// The monster-hunt list, the left page of the activity screen's fourth tab: the
// three fixed hunting entries by name. Every opening selects the first entry and
// shows it on the detail page beside it.

#include "engine/scroll/TableView.h"
#include "game/controller/ScreenController.h"
#include "game/view/BaiYaoView.h"

class BaiYaoController : public ScreenController<BaiYaoController, BaiYaoView>,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate {
public:
    using ScreenController::ScreenController;
    ~BaiYaoController() override;

    bool init() override;
    void unload() override;
    void onViewEnter(CEEvent* event) override;

    virtual engine::Array* getData() const { return data_.get(); }
    virtual void setData(engine::Array* data) { data_.set(data); }

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    void refreshView();

private:
    void detachTable();

    KeptRecord<engine::Array> data_;
};
