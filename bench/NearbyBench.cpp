// The nearby players page open over the town map with 200 other players in its
// two-column grid, each with his picture, a push of the map's topic handed to the
// page as the hub hands it (DrawnChanges.h: "budget_ratio" undrawn,
// "drawn_budget_ratio" what it adds to the 960 x 640 frame drawn after it,
// "frame_drawn_ratio" that frame without it):
//   BM_NearbyEnterPush: a player entering the map is added at the end;
//   BM_NearbyLeavePush: a player leaving is removed, from the middle of the grid;
//   BM_NearbyMovePush: a listed player moving on the map, which the page ignores.
// Each measured push is followed by the opposite one, untimed, so the grid keeps
// its length (200, and the one more player the leave bench removes).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchPictures.h"
#include "BenchScene.h"
#include "DrawnChanges.h"
#include "Models/model/InitialBean.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/MapPositionVO.h"
#include "TownFile.h"
#include "engine/Engine.h"
#include "engine/base/AutoreleasePool.h"
#include "game/controller/NearbyActorController.h"
#include "game/view/NearbyActorViewItem.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/TMView.h"
#include "scenes/map/MultiLayerScene.h"
#include "session/ZQPublicCtrl.h"

namespace {

constexpr int kPlayers = 200;
using bench_support::parsed;

MapPositionVO* position(int id, int action) {
    const std::string json = R"({"actorId":)" + std::to_string(id) + R"(,"action":)" + std::to_string(action) +
                             R"(,"x":3,"y":3,"actor":{"id":)" + std::to_string(id) + R"(,"name":"Player )" +
                             std::to_string(id) + R"(","level":30,"image":"2","profession":{"id":1,"name":"Mage"}}})";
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

// The id of the player listed in the middle of the page's grid.
int middlePlayer(NearbyActorController* page) {
    engine::Array* items = page->getActorItem();
    auto* item = static_cast<NearbyActorViewItem*>(items->objectAtIndex(items->count() / 2));
    return item->getActorItem()->getId();
}

// Times pushes of `action` (1 enter, 2 move, 3 leave), undrawn and drawn in turn:
// a new player enters at the end of the grid and leaves again untimed; the player
// in the middle of the grid moves, or leaves and enters again untimed (at the end).
void runPushes(benchmark::State& state, int action) {
    const std::string folder = bench_support::openTownFolder(bench_support::townFile(20, 40, [](int) { return false; }));
    // The players' picture, read once and then found in the caches, as a town's are.
    std::filesystem::create_directories(folder + "icons.bundle/monsters");
    bench_support::writePicture(folder, "icons.bundle/monsters/2.png", bench_support::figureSheet(36, 36, 1, 1));
    {
        engine::PoolScope setUp;
        NearbyActorController* page = openPageOverTheTown();
        bench_support::DrawnChanges frames;
        int newcomer = 1000;
        auto push = [&](bool drawn) {
            engine::PoolScope pool;
            const int id = action == 1 ? ++newcomer : middlePlayer(page);
            MapPositionVO* pushed = position(id, action);
            auto change = [page, pushed] { page->onRefreshActor(pushed); };
            if (drawn) {
                frames.drawn(change);
            } else {
                frames.undrawn(change);
            }
            if (action != 2) page->onRefreshActor(position(id, action == 1 ? 3 : 1));
        };
        for (auto _ : state) {
            push(false);
            push(true);
        }
        state.counters["players"] = page->getActorItem()->count();
        frames.report(state);
    }
    closeTheTown(folder);
}

void BM_NearbyEnterPush(benchmark::State& state) { runPushes(state, 1); }
void BM_NearbyLeavePush(benchmark::State& state) { runPushes(state, 3); }
void BM_NearbyMovePush(benchmark::State& state) { runPushes(state, 2); }

BENCHMARK(BM_NearbyEnterPush)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearbyLeavePush)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearbyMovePush)->Unit(benchmark::kMicrosecond);

}  // namespace
