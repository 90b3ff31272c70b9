// A CETableView of 1,000 rows of CETableViewCells, one of them the touched row,
// scrolled from the top to the bottom and back a step of the given points at a
// time, as a drag moves it frame by frame. Reported: the time per scroll step, and
// how many cells the data source had to make (they should stay at the visible rows
// + 1) against how many it got back from the table's reuse pool.

#include <benchmark/benchmark.h>

#include "ces/CEScrollView/CETableView.h"
#include "ces/CEScrollView/CETableViewCell.h"
#include "engine/Engine.h"
#include "engine/scene/Director.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"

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
            ++reused;
            return cell;
        }
        ++created;
        return ce::CETableViewCell::createWithNode(Node::create(), Node::create());
    }
    unsigned numberOfCellsInTableView(TableView*) override { return kRows; }
    Size cellSizeForTable(TableView*) override { return Size(kViewSize.width, kRowHeight); }

    unsigned long created = 0;
    unsigned long reused = 0;
};

void BM_CETableViewScrollThousandRows(benchmark::State& state) {
    const float step = static_cast<float>(state.range(0));
    GlView* view = GlView::getInstance();
    view->setFrameSize(960, 640);
    Director* director = Director::getInstance();
    director->setOpenGLView(view);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    director->mainLoop(0);

    Rows rows;
    ce::CETableView* table = ce::CETableView::create(kViewSize);
    table->setDataSource(&rows);
    scene->addChild(table);
    table->reloadData();
    table->setTouchedIdx(kRows / 2, false);
    const float top = table->minContainerOffset().y;

    long steps = 0;
    for (auto _ : state) {
        for (float y = top; y <= 0; y += step, ++steps) table->setContentOffset(Point(0, y));
        for (float y = 0; y >= top; y -= step, ++steps) table->setContentOffset(Point(0, y));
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
