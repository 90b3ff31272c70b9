/*
 * Acts as data source and delegate of the view's table at once: row count, size and cell are
 * answered here, while scrolling, zooming and touches have empty handlers. The table holds
 * pointers back to this object, so they are set in init() and must be cleared before it dies.
 */
#pragma once
// The list half of the arena information page: one row, the arena, marked on entry.

#include "engine/scroll/TableView.h"
#include "game/controller/ScreenController.h"
#include "game/view/ArenaInfoView.h"

class ArenaInfoController : public ScreenController<ArenaInfoController, ArenaInfoView>,
                            public engine::TableViewDataSource,
                            public engine::TableViewDelegate {
public:
    using ScreenController::ScreenController;
    ~ArenaInfoController() override;

    bool init() override;
    void unload() override;
    void onViewEnter(CEEvent* event) override;

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    // Does nothing until the view has a parent and a table, so calling it early is harmless.
    void refreshView();

private:
    void detachTable();
};
