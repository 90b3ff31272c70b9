// A table view of 1,000 rows scrolled from the top to the bottom and back, a step of
// the given points at a time. The counters tell how many cells the data source had
// to make (they should stay at the visible rows + 1) against how many it got back
// from the table's reuse pool.

#include <benchmark/benchmark.h>

#include "BenchScene.h"
#include "TableRows.h"
#include "engine/Engine.h"
#include "engine/scroll/TableView.h"

namespace {

using namespace engine;
using namespace bench_support;

TableViewCell* makeCell() {
    return TableViewCell::create();
}

void BM_TableViewScrollThousandRows(benchmark::State& state) {
    const float step = static_cast<float>(state.range(0));
    Director* director = startDirector();
    Scene* scene = runScene(Scene::create());

    CountingRows rows(&makeCell);
    TableView* table = TableView::create(&rows, kTableViewSize);
    scene->addChild(table);
    table->reloadData();

    for (auto _ : state) {
        scrollDownAndBack(table, step);
        // Drains what dequeueCell autoreleased.
        director->mainLoop(1.0f / 64);
    }

    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 2 * kTableRows);
    state.counters["cellsCreated"] = static_cast<double>(rows.created);
    state.counters["cellsDequeuedPerPass"] =
        benchmark::Counter(static_cast<double>(rows.reused), benchmark::Counter::kAvgIterations);
    shutdownEngine();
}

// 7 points: a slow drag, rows half in view; 60 points: a fling, three rows a step.
BENCHMARK(BM_TableViewScrollThousandRows)->Arg(7)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
