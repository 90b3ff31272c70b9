#pragma once
// Shared by the table-view benchmarks: 1,000 rows of 20 points in a view where
// five show at a time, a data source that counts the cells it had to make (they
// should stay at the visible rows + 1) against those it got back from the
// table's reuse pool, and the scroll from the top to the bottom and back.

#include "engine/scroll/TableView.h"

namespace bench_support {

const unsigned kTableRows = 1000;
const float kTableRowHeight = 20;
const engine::Size kTableViewSize(200, 100);

class CountingRows : public engine::TableViewDataSource {
public:
    typedef engine::TableViewCell* (*MakeCell)();
    explicit CountingRows(MakeCell makeCell) : makeCell_(makeCell) {}

    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned) override {
        if (engine::TableViewCell* cell = table->dequeueCell()) {
            ++reused;
            return cell;
        }
        ++created;
        return makeCell_();
    }
    unsigned numberOfCellsInTableView(engine::TableView*) override { return kTableRows; }
    engine::Size cellSizeForTable(engine::TableView*) override {
        return engine::Size(kTableViewSize.width, kTableRowHeight);
    }

    unsigned long created = 0;
    unsigned long reused = 0;

private:
    MakeCell makeCell_;
};

// From the top (the table's lowest content offset) to the bottom and back, `step`
// points at a time, as a drag moves it frame by frame; the steps taken.
inline long scrollDownAndBack(engine::TableView* table, float step) {
    const float top = table->minContainerOffset().y;
    long steps = 0;
    for (float y = top; y <= 0; y += step, ++steps) table->setContentOffset(engine::Point(0, y));
    for (float y = 0; y >= top; y -= step, ++steps) table->setContentOffset(engine::Point(0, y));
    return steps;
}

}  // namespace bench_support
