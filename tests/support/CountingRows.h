#pragma once
// A table's data source in between its screen's and the table while a test looks:
// every question goes on to the screen's, and the rows whose cells the table asked
// for are written down, so that a test sees which rows a change made again.
// Gives the table its own data source back when it goes.

#include <set>

#include "engine/scroll/TableView.h"

namespace testing_support {

class CountingRows : public engine::TableViewDataSource {
public:
    explicit CountingRows(engine::TableView* table) : table_(table), screen_(table->getDataSource()) {
        table_->setDataSource(this);
    }
    ~CountingRows() override { table_->setDataSource(screen_); }
    CountingRows(const CountingRows&) = delete;
    CountingRows& operator=(const CountingRows&) = delete;

    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override {
        made.insert(idx);
        return screen_->tableCellAtIndex(table, idx);
    }
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override {
        return screen_->tableCellSizeForIndex(table, idx);
    }
    unsigned numberOfCellsInTableView(engine::TableView* table) override {
        return screen_->numberOfCellsInTableView(table);
    }

    // The rows made since the last clear.
    std::set<unsigned> made;

private:
    engine::TableView* table_;
    engine::TableViewDataSource* screen_;
};

}  // namespace testing_support
