// The own-mercenary list's reload of 300 mercenaries: the list reply (295 stocked
// mercenaries, unsorted) taken in by the open page, which sorts the stock, puts the
// party of five before it, reloads its table and writes the summary. Each iteration
// also times the plain reload of a game table of 300 rows of the table benchmarks
// (CETableViewCells without content), and the benchmark reports
// "ratio_to_plain_reload": how many plain reloads the list's reload costs. The
// counter "cells_made" is how many rows the list ever made: at most the visible
// rows plus one, however often it reloads. Each iteration also times the reply
// taken in once more with drawing on (DrawnChanges.h: "budget_ratio" undrawn,
// "drawn_budget_ratio" what it adds to the 960 x 640 frame drawn after it,
// "frame_drawn_ratio" that frame without it).

#include <benchmark/benchmark.h>

#include <chrono>
#include <set>
#include <string>

#include "BenchScene.h"
#include "DrawnChanges.h"
#include "TableRows.h"
#include "Models/JsonAdapter.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEScrollView/CETableViewCell.h"
#include "engine/Engine.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/StringFormat.h"
#include "engine/render/Renderer.h"
#include "game/controller/MyMercenaryController.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kParty = 5;
constexpr int kMercenaries = 300;

void addFrames() {
    for (const char* name : {"tile_bg_001.png", "tile_selected_001.png", "tile_unknown.png", "tile_fg_001.png",
                             "tile_fg_002.png", "tile_fg_003.png", "icon_cultivated.png", "icon_uncultivated.png",
                             "icon_mounted.png", "icon_unmounted.png", "mark_took.png"}) {
        bench_support::addFrame(name, 36, 36);
    }
    // The mercenaries' head picture.
    bench_support::addFrame("icons.bundle/merc.png", 36, 36);
    bench_support::addFrame("bg_rect_010.png", 182, 60);
    bench_support::addFrame("bg_rect_010_hl.png", 182, 60);
    bench_support::addFrame("progress_bg_004.png", 100, 5);
    bench_support::addFrame("progress_fg_004.png", 100, 5);
    bench_support::addFrame("bg_rect_001_9scale.png", 30, 30);
    bench_support::addFrame("button_close_001_normal.png", 32, 32);
    for (const char* name : {"button_001s_normal.png", "button_001s_disable.png", "button_002s_normal.png",
                             "bg_rect_004.png"}) {
        bench_support::addFrame(name, 60, 24);
    }
}

// A mercenary of that id: races, names and monsters varied so that the stock
// order compares all three keys; the growth bar shown on every other one.
std::string mercenary(int id, int status) {
    return formatString(R"({"id": %d, "status": %d, "neidan": %d, "mercenary": {"id": %d, "upNeidan": 10,)"
                        R"( "tag": "Guard", "monster": {"id": %d, "name": "Merc%02d", "grade": %d, "feCode": "FIR",)"
                        R"( "image": "merc.png",)"
                        R"( "attackType": 1, "level": 5, "race": {"id": %d}}}, "mountedEquipments": {}})",
                        id, status, id % 2 ? 3 : 0, 5000 + id, 7000 + (id * 37) % 1000, (id * 13) % 60,
                        1 + id % 5, 1 + id % 4);
}

Json::Value parsed(const std::string& text) {
    Json::Value value;
    json::parse(text, value);
    return value;
}

// The player with its party of five.
void holdPlayer() {
    std::string party;
    for (int i = 0; i < kParty; ++i) party += (i ? "," : "") + mercenary(1 + i, 1);
    InitialBean* bean = JsonObject::createEmpty<InitialBean>();
    bean->setActor(LeadingActorVO::createWithJsonValue(
        parsed(R"({"id": 7, "mercenarySize": 5, "vipRecord": {"vip": {"name": "Gold", "mercenaryDepotSize": 300}},)"
               R"( "mercenaries": [)" + party + "]}")));
    GameData::getInstance()->setInitialBean(bean);
}

// The data source of the list's table in between: what the list gives back, the
// distinct rows it made among them.
class MadeRows : public TableViewDataSource {
public:
    explicit MadeRows(MyMercenaryController* list) : list_(list) {}
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override {
        TableViewCell* cell = list_->tableCellAtIndex(table, idx);
        made.insert(cell);
        return cell;
    }
    Size tableCellSizeForIndex(TableView* table, unsigned idx) override {
        return list_->tableCellSizeForIndex(table, idx);
    }
    unsigned numberOfCellsInTableView(TableView* table) override { return list_->numberOfCellsInTableView(table); }

    std::set<TableViewCell*> made;

private:
    MyMercenaryController* list_;
};

TableViewCell* plainCell() { return ce::CETableViewCell::createWithNode(Node::create(), Node::create()); }

void BM_ReloadOfAThreeHundredMercenaryList(benchmark::State& state) {
    bench_support::startDirector(2);
    {
        PoolScope setUp;
        addFrames();
        holdPlayer();
        Scene* scene = bench_support::runScene(Scene::create());
        MyMercenaryController* list = ViewManager::getInstance()->getMyMercenaryController();
        if (!list) {
            state.SkipWithError("the list cannot be made");
            return;
        }
        // The page stands open; the list request its entry sends is never answered.
        scene->addChild(viewOf(list));
        ce::CETableView* table = viewOf(list)->getTableView();
        MadeRows rows(list);
        table->setDataSource(&rows);
        Director::getInstance()->mainLoop(0);

        std::string stock;
        for (int i = kParty; i < kMercenaries; ++i) stock += (i > kParty ? "," : "") + mercenary(1 + i, 2);
        Array* reply = JsonObject::getJsonArrayWithJsonValues<ActorMercenaryVO>(parsed("[" + stock + "]"));
        reply->retain();

        bench_support::CountingRows plainRows(&plainCell, kMercenaries);
        ce::CETableView* plain = ce::CETableView::create(bench_support::kTableViewSize);
        plain->setDataSource(&plainRows);
        scene->addChild(plain);

        double plainSeconds = 0;
        double reloadSeconds = 0;
        // Each reply comes unsorted, as the server sends it.
        auto unsortedReply = [reply] {
            auto* envelope = JsonObject::createEmpty<GameServiceVO>();
            envelope->setResultData(Array::createWithArray(reply));
            return envelope;
        };
        bench_support::DrawnChanges frames;
        for (auto _ : state) {
            PoolScope pool;
            GameServiceVO* undrawn = unsortedReply();
            GameServiceVO* drawn = unsortedReply();
            frames.undrawn([list, undrawn] { list->getStockedMercenariesResult(undrawn); });
            frames.drawn([list, drawn] { list->getStockedMercenariesResult(drawn); });
            Renderer::getInstance()->setDrawingEnabled(false);
            GameServiceVO* envelope = unsortedReply();
            const Clock::time_point plainStart = Clock::now();
            plain->reloadData();
            plainSeconds += std::chrono::duration<double>(Clock::now() - plainStart).count();
            const Clock::time_point reloadStart = Clock::now();
            list->getStockedMercenariesResult(envelope);
            const double seconds = std::chrono::duration<double>(Clock::now() - reloadStart).count();
            reloadSeconds += seconds;
            state.SetIterationTime(seconds);
        }
        state.counters["ratio_to_plain_reload"] = plainSeconds > 0 ? reloadSeconds / plainSeconds : 0;
        frames.report(state);
        state.counters["cells_made"] = static_cast<double>(rows.made.size());
        state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kMercenaries);
        if (!list->getMercenaries() || list->getMercenaries()->count() != kMercenaries) {
            state.SkipWithError("the list did not take the reply");
        }
        table->setDataSource(list);
        reply->release();
        plain->removeFromParent();
        viewOf(list)->removeFromParent();
    }
    shutdownEngine();
}

BENCHMARK(BM_ReloadOfAThreeHundredMercenaryList)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
