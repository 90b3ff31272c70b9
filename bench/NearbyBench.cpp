// The nearby players page open over the town map with 200 other players in its
// two-column grid. Each push lays the whole menu out again:
//   BM_NearbyEnterPush: a player entering the map is added, "budget_ratio" over
//     the 16.7 ms a frame has;
//   BM_NearbyLeavePush: a player leaving is removed, the same ratio.
// Each iteration pairs the measured push with the opposite one, untimed, so the
// grid keeps its length (200, and the one player the leave bench removes).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "BenchScene.h"
#include "Models/model/InitialBean.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/MapPositionVO.h"
#include "TownFile.h"
#include "engine/Engine.h"
#include "engine/base/AutoreleasePool.h"
#include "game/controller/NearbyActorController.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/TMView.h"
#include "scenes/map/MultiLayerScene.h"
#include "session/ZQPublicCtrl.h"

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60;
constexpr int kPlayers = 200;
using WallClock = std::chrono::steady_clock;
using bench_support::parsed;

MapPositionVO* position(int id, int action) {
    const std::string json = R"({"actorId":)" + std::to_string(id) + R"(,"action":)" + std::to_string(action) +
                             R"(,"x":3,"y":3,"actor":{"id":)" + std::to_string(id) + R"(,"name":"Player )" +
                             std::to_string(id) + R"(","level":30,"profession":{"id":1,"name":"Mage"}}})";
    return MapPositionVO::createWithJsonValue(parsed(json));
}

NearbyActorController* openPageOverTheTown() {
    ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
    hub->setMapInfo(MapInfoVO::createWithJsonValue(parsed(R"({"mapId":"town","baseMapId":"town","open":true})")));
    hub->setCurrentMapID("town");
    GameData::getInstance()->setInitialBean(
        InitialBean::createWithJsonValue(parsed(R"({"actor":{"id":1,"name":"Mira","level":{"level":30}}})")));
    engine::Array* players = engine::Array::create();
    for (int i = 0; i < kPlayers; ++i) players->addObject(position(100 + i, 1));
    hub->setMapRoleList(players);
    for (const char* frame : {"item_bg_005_normal.png", "item_bg_005_hl.png", "bg_rect_001_9scale.png"}) {
        bench_support::addFrame(frame, 178, 42);
    }
    // The page's panel, close and return buttons and the tiles' background.
    bench_support::addFrame("bg_rect_004.png", 64, 64);
    bench_support::addFrame("button_close_001_normal.png", 32, 32);
    bench_support::addFrame("tm_return_btn.png", 48, 48);
    bench_support::addFrame("tile_bg_001.png", 36, 36);
    bench_support::runScene(MultiLayerScene::scene());
    ViewManager* screens = ViewManager::getInstance();
    NearbyActorController* page = screens->getNearbyActorController();
    TMView::getInstance()->showView(screens->createTabbar(kTabbarNearby, 1002), viewOf(page));
    for (int frame = 0; frame < 30; ++frame) engine::Director::getInstance()->mainLoop(1.0f / 60);
    return page;
}

void closeTheTown(const std::string& folder) {
    TMView::getInstance()->dismiss();
    ZQPublicCtrl::getInstance()->setMapRoleList(nullptr);
    ZQPublicCtrl::getInstance()->setMapInfo(nullptr);
    GameData::getInstance()->setInitialBean(nullptr);
    engine::shutdownEngine();
    std::filesystem::remove_all(folder);
}

// Times the push of `measured` (1 enter, 3 leave) of one more player; the other
// action, untimed, brings the grid back to 200.
void runPushes(benchmark::State& state, int measured) {
    const std::string folder = bench_support::openTownFolder(bench_support::townFile(20, 40, [](int) { return false; }));
    {
        engine::PoolScope setUp;
        NearbyActorController* page = openPageOverTheTown();
        const int other = measured == 1 ? 3 : 1;
        double seconds = 0;
        int next = 1000;
        if (measured == 3) page->onRefreshActor(position(next, 1));
        for (auto _ : state) {
            engine::PoolScope pool;
            MapPositionVO* timed = position(next, measured);
            MapPositionVO* untimed = position(measured == 1 ? next : next + 1, other);
            const WallClock::time_point start = WallClock::now();
            page->onRefreshActor(timed);
            seconds += std::chrono::duration<double>(WallClock::now() - start).count();
            page->onRefreshActor(untimed);
            ++next;
        }
        const double iterations = state.iterations() ? static_cast<double>(state.iterations()) : 1;
        state.counters["players"] = page->getActorItem()->count();
        state.counters["budget_ratio"] = seconds / iterations / kFrameBudgetSeconds;
    }
    closeTheTown(folder);
}

void BM_NearbyEnterPush(benchmark::State& state) { runPushes(state, 1); }
void BM_NearbyLeavePush(benchmark::State& state) { runPushes(state, 3); }

BENCHMARK(BM_NearbyEnterPush)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearbyLeavePush)->Unit(benchmark::kMicrosecond);

}  // namespace
