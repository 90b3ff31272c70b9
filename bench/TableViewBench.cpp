// The engine's table view at 1,000, 10,000 and 100,000 rows (see TableRows.h): a
// scroll step, a frame and a reload at each length. The counters tell how many
// cells the data source had to make (they should stay at the visible rows + 1)
// against how many it got back from the table's reuse pool.

#include <benchmark/benchmark.h>

#include "TableRows.h"
#include "engine/scroll/TableView.h"

namespace {

using namespace engine;
using namespace bench_support;

TableViewCell* makeCell() {
    return TableViewCell::create();
}

TableView* makeTable(CountingRows* rows) {
    return TableView::create(rows, kTableViewSize);
}

const bool registered = (registerTableBenchmarks("BM_TableView", &makeTable, &makeCell), true);

}  // namespace
