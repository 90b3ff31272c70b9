// A table view of 1,000 rows scrolled from the top to the bottom and back, a step of
// the given points at a time. The counters tell how many cells the data source had
// to make (they should stay at the visible rows + 1) against how many it got back
// from the table's reuse pool.

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/scene/Director.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "engine/scroll/TableView.h"

namespace {

using namespace engine;

const unsigned kRows = 1000;
const float kRowHeight = 20;
// Five rows show at a time.
const Size kViewSize(200, 100);

class Rows : public TableViewDataSource {
public:
    TableViewCell* tableCellAtIndex(TableView* table, unsigned) override {
        if (TableViewCell* cell = table->dequeueCell()) {
            ++dequeued;
            return cell;
        }
        ++created;
        return TableViewCell::create();
    }
    unsigned numberOfCellsInTableView(TableView*) override { return kRows; }
    Size cellSizeForTable(TableView*) override { return Size(kViewSize.width, kRowHeight); }

    unsigned long created = 0;
    unsigned long dequeued = 0;
};

void BM_TableViewScrollThousandRows(benchmark::State& state) {
    const float step = static_cast<float>(state.range(0));
    GlView* view = GlView::getInstance();
    view->setFrameSize(960, 640);
    Director* director = Director::getInstance();
    director->setOpenGLView(view);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    director->mainLoop(0);

    Rows rows;
    TableView* table = TableView::create(&rows, kViewSize);
    scene->addChild(table);
    table->reloadData();
    const float top = table->minContainerOffset().y;

    for (auto _ : state) {
        for (float y = top; y <= 0; y += step) table->setContentOffset(Point(0, y));
        for (float y = 0; y >= top; y -= step) table->setContentOffset(Point(0, y));
        // Drains what dequeueCell autoreleased.
        director->mainLoop(1.0f / 64);
    }

    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 2 * kRows);
    state.counters["cellsCreated"] = static_cast<double>(rows.created);
    state.counters["cellsDequeuedPerPass"] =
        benchmark::Counter(static_cast<double>(rows.dequeued), benchmark::Counter::kAvgIterations);
    shutdownEngine();
}

// 7 points: a slow drag, rows half in view; 60 points: a fling, three rows a step.
BENCHMARK(BM_TableViewScrollThousandRows)->Arg(7)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
