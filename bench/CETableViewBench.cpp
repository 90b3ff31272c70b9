// A CETableView of 1,000 rows of CETableViewCells, one of them the touched row,
// scrolled from the top to the bottom and back a step of the given points at a
// time, as a drag moves it frame by frame. Reported: the time per scroll step, and
// how many cells the data source had to make (they should stay at the visible rows
// + 1) against how many it got back from the table's reuse pool.

#include <benchmark/benchmark.h>

#include "BenchScene.h"
#include "TableRows.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEScrollView/CETableViewCell.h"
#include "engine/Engine.h"

namespace {

using namespace engine;
using namespace bench_support;

TableViewCell* makeCell() {
    return ce::CETableViewCell::createWithNode(Node::create(), Node::create());
}

void BM_CETableViewScrollThousandRows(benchmark::State& state) {
    const float step = static_cast<float>(state.range(0));
    Director* director = startDirector();
    Scene* scene = runScene(Scene::create());

    CountingRows rows(&makeCell);
    ce::CETableView* table = ce::CETableView::create(kTableViewSize);
    table->setDataSource(&rows);
    scene->addChild(table);
    table->reloadData();
    table->setTouchedIdx(kTableRows / 2, false);

    long steps = 0;
    for (auto _ : state) {
        steps += scrollDownAndBack(table, step);
        // Drains what dequeueCell autoreleased.
        director->mainLoop(1.0f / 64);
    }

    state.counters["timePerStep"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["cellsCreated"] = static_cast<double>(rows.created);
    state.counters["cellsReusedPerPass"] =
        benchmark::Counter(static_cast<double>(rows.reused), benchmark::Counter::kAvgIterations);
    shutdownEngine();
}

// 7 points: a slow drag, rows half in view; 60 points: a fling, three rows a step.
BENCHMARK(BM_CETableViewScrollThousandRows)->Arg(7)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
