// The game's CETableView of CETableViewCells, one of them the touched row, at
// 1,000, 10,000 and 100,000 rows (see TableRows.h): a scroll step, a frame and a
// reload at each length, and scrollCellToTop, which measures the rows above its
// target and so grows with the row it is sent to.

#include <benchmark/benchmark.h>

#include "TableRows.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEScrollView/CETableViewCell.h"

namespace {

using namespace engine;
using namespace bench_support;

TableViewCell* makeCell() {
    return ce::CETableViewCell::createWithNode(Node::create(), Node::create());
}

TableView* makeTable(CountingRows* rows) {
    ce::CETableView* table = ce::CETableView::create(kTableViewSize);
    table->setDataSource(rows);
    table->setTouchedIdx(rows->numberOfCellsInTableView(table) / 2, false);
    return table;
}

const bool registered = (registerTableBenchmarks("BM_CETableView", &makeTable, &makeCell), true);

// Between the row a quarter down the list and the one three quarters down, so
// that every call moves the view; each call's time is reported.
void BM_CETableViewScrollCellToTop(benchmark::State& state) {
    const unsigned rows = static_cast<unsigned>(state.range(0));
    TableScene scene(&makeTable, &makeCell, rows);
    auto* table = static_cast<ce::CETableView*>(scene.table);
    bool far = false;
    for (auto _ : state) {
        table->scrollCellToTop(far ? rows * 3 / 4 : rows / 4, false);
        far = !far;
    }
    scene.director->mainLoop(1.0f / 60);
}
BENCHMARK(BM_CETableViewScrollCellToTop)
    ->ArgName("rows")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
