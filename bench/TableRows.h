#pragma once
// Shared by the table-view benchmarks: tables of 1,000, 10,000 and 100,000 rows of
// 20 points in a view where five show at a time, a data source that counts the
// cells it had to make (they should stay at the visible rows + 1) against those
// it got back from the table's reuse pool, and the cases each table view runs at
// every length:
//  - a scroll step: a drag of the given points a step over the same 4,000 points
//    of the middle of the list and back, reported per step;
//  - a frame: the director's frame over the scene with the table at the middle;
//  - reloadData.
// A scroll step and a frame touch the rows in view only and should cost the same
// at every length; a reload counts and measures every row.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "BenchScene.h"
#include "engine/Engine.h"
#include "engine/scroll/TableView.h"

namespace bench_support {

const float kTableRowHeight = 20;
const engine::Size kTableViewSize(200, 100);

class CountingRows : public engine::TableViewDataSource {
public:
    typedef engine::TableViewCell* (*MakeCell)();
    CountingRows(MakeCell makeCell, unsigned rows) : makeCell_(makeCell), rows_(rows) {}

    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned) override {
        if (engine::TableViewCell* cell = table->dequeueCell()) {
            ++reused;
            return cell;
        }
        ++created;
        return makeCell_();
    }
    unsigned numberOfCellsInTableView(engine::TableView*) override { return rows_; }
    engine::Size cellSizeForTable(engine::TableView*) override {
        return engine::Size(kTableViewSize.width, kTableRowHeight);
    }

    unsigned long created = 0;
    unsigned long reused = 0;

private:
    MakeCell makeCell_;
    unsigned rows_;
};

// One table view in a running scene, with its rows loaded and its offset at the
// middle of the list. `MakeTable` gives the table for a data source.
class TableScene {
public:
    typedef engine::TableView* (*MakeTable)(CountingRows* rows);

    TableScene(MakeTable makeTable, CountingRows::MakeCell makeCell, unsigned rows)
        : rows(makeCell, rows), director(startDirector()) {
        engine::Scene* scene = runScene(engine::Scene::create());
        table = makeTable(&this->rows);
        scene->addChild(table);
        table->reloadData();
        table->setContentOffset(engine::Point(0, middle()));
        director->mainLoop(1.0f / 60);
    }
    ~TableScene() { engine::shutdownEngine(); }
    TableScene(const TableScene&) = delete;
    TableScene& operator=(const TableScene&) = delete;

    float middle() const { return table->minContainerOffset().y / 2; }

    CountingRows rows;
    engine::Director* director;
    engine::TableView* table = nullptr;
};

// The distance a scroll pass covers each way: well inside the shortest list.
const float kScrollPassPoints = 4000;

inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Arguments: rows, step in points. The benchmark's time is that of the steps; a
// frame after each pass drains what dequeueCell autoreleased.
inline void scrollStepBench(benchmark::State& state, TableScene::MakeTable makeTable,
                            CountingRows::MakeCell makeCell) {
    TableScene scene(makeTable, makeCell, static_cast<unsigned>(state.range(0)));
    const float step = static_cast<float>(state.range(1));
    const float from = scene.middle() - kScrollPassPoints / 2, to = scene.middle() + kScrollPassPoints / 2;
    long steps = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (float y = from; y <= to; y += step, ++steps) scene.table->setContentOffset(engine::Point(0, y));
        for (float y = to; y >= from; y -= step, ++steps) scene.table->setContentOffset(engine::Point(0, y));
        state.SetIterationTime(secondsSince(start));
        scene.director->mainLoop(1.0f / 60);
    }
    state.counters["timePerStep"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["cellsCreated"] = static_cast<double>(scene.rows.created);
    state.counters["cellsReusedPerPass"] =
        benchmark::Counter(static_cast<double>(scene.rows.reused), benchmark::Counter::kAvgIterations);
}

// Argument: rows.
inline void frameBench(benchmark::State& state, TableScene::MakeTable makeTable, CountingRows::MakeCell makeCell) {
    TableScene scene(makeTable, makeCell, static_cast<unsigned>(state.range(0)));
    for (auto _ : state) scene.director->mainLoop(1.0f / 60);
}

// Argument: rows.
inline void reloadBench(benchmark::State& state, TableScene::MakeTable makeTable, CountingRows::MakeCell makeCell) {
    TableScene scene(makeTable, makeCell, static_cast<unsigned>(state.range(0)));
    for (auto _ : state) scene.table->reloadData();
    scene.director->mainLoop(1.0f / 60);
}

// Registers the shared cases of one table view under `name`.
inline void registerTableBenchmarks(const char* name, TableScene::MakeTable makeTable,
                                    CountingRows::MakeCell makeCell) {
    const std::string prefix(name);
    auto* scroll = benchmark::RegisterBenchmark((prefix + "/ScrollStep").c_str(), scrollStepBench, makeTable, makeCell);
    auto* frame = benchmark::RegisterBenchmark((prefix + "/Frame").c_str(), frameBench, makeTable, makeCell);
    auto* reload = benchmark::RegisterBenchmark((prefix + "/ReloadData").c_str(), reloadBench, makeTable, makeCell);
    for (long rows : {1000L, 10000L, 100000L}) {
        // 7 points: a slow drag, rows half in view; 60 points: a fling, three rows a step.
        scroll->Args({rows, 7})->Args({rows, 60});
        frame->Arg(rows);
        reload->Arg(rows);
    }
    scroll->ArgNames({"rows", "step"})->UseManualTime()->Unit(benchmark::kMillisecond);
    frame->ArgName("rows")->Unit(benchmark::kMicrosecond);
    reload->ArgName("rows")->Unit(benchmark::kMicrosecond);
}

}  // namespace bench_support
