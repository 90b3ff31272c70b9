// What the town costs while pushes move its crowd: a map of 20 x 60 cells with 100
// other players walking with their followers, 30 NPCs, 20 monster groups and 10
// exits, the map layer on the game scene's engine scene, its four background
// pieces and every figure shown from PNG sheets.
//   BM_MapFrame: one director frame while every player that stands is pushed a
//     new cell (its path searched on the players' grid): "budget_ratio" over the
//     16.7 ms a frame has, "empty_ratio" over a frame of an empty scene; each
//     iteration also times a frame drawn into the 960 x 640 frame (background,
//     figures, names), "drawn_budget_ratio" over the same budget.
//   BM_MapStandingFrame: one director frame of the same town while nobody walks:
//     what the standing crowd, its followers and halos cost; the counters as
//     above.
//   BM_MapMovePush: one move push of the map's topic among the 100 players, as the
//     hub takes it (the player list searched and kept, the push applied to the
//     layer: the path search, the follower, the depth sort): "pushes_per_frame"
//     that fit in 16.7 ms.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchScene.h"
#include "TownFile.h"
#include "MapPictures.h"
#include "Models/JsonObject.h"
#include "Models/JsonValue.h"
#include "Models/model/InitialBean.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/MapPositionVO.h"
#include "engine/Engine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "game/util/GameData.h"
#include "scenes/map/GameLayer.h"
#include "scenes/map/MapRoleSprite.h"
#include "session/ZQPublicCtrl.h"

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60;
constexpr int kColumns = 20;
constexpr int kRows = 60;
constexpr int kPlayers = 100;
using WallClock = std::chrono::steady_clock;

using bench_support::parsed;

std::string townFile() { return bench_support::townFile(kColumns, kRows, [](int i) { return i % 17 == 5; }); }

// A walkable cell for player `i` on walk `n`.
int columnOf(int i, int n) { return 2 + (i * 7 + n * 5) % (kColumns - 4); }
int rowOf(int i, int n) { return 2 + (i * 11 + n * 3) % (kRows - 4) / 2 * 2; }

std::string playerJson(int i, int n) {
    return R"({"actorId":)" + std::to_string(1000 + i) + R"(,"action":2,"monsterRemains":-1,"x":)" +
           std::to_string(columnOf(i, n)) + R"(,"y":)" + std::to_string(rowOf(i, n)) + R"(,"actor":{"id":)" +
           std::to_string(1000 + i) + R"(,"name":"Player","image":"hero",)"
           R"("showMercenary":{"resource":"wolf","grade":4}}})";
}

void setTown() {
    std::string links, npcs, monsters, players;
    for (int i = 0; i < 10; ++i) {
        links += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"sourceX":)" +
                 std::to_string(1 + i) + R"(,"sourceY":)" + std::to_string(kRows - 2) + "}";
    }
    for (int i = 0; i < 30; ++i) {
        npcs += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"position":")" +
                std::to_string(1 + i % (kColumns - 2)) + "," + std::to_string(3 + 2 * i) +
                R"(","npc":{"id":)" + std::to_string(200 + i) + R"(,"mapName":"Elder"}})";
    }
    for (int i = 0; i < 20; ++i) {
        monsters += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(100 + i) +
                    R"(,"name":"Wolves","location":")" + std::to_string(3 + i % 10) + "," +
                    std::to_string(5 + 2 * i) + "\"}";
    }
    for (int i = 0; i < kPlayers; ++i) players += (i ? "," : "") + playerJson(i, 0);
    ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
    hub->setMapInfo(MapInfoVO::createWithJsonValue(parsed(R"({"mapId":"town","baseMapId":"town","open":true,)"
                                                          R"("links":[)" + links + R"(],"npcs":[)" + npcs +
                                                          R"(],"monsters":[)" + monsters + "]}")));
    hub->setMapRoleList(JsonObject::getJsonArrayWithJsonValues<MapPositionVO>(parsed("[" + players + "]")));
    hub->setCurrentMapID("town");
    hub->setStPtx(-1);
    hub->setStPty(-1);
    GameData::getInstance()->setInitialBean(
        InitialBean::createWithJsonValue(parsed(R"({"actor":{"id":1,"name":"Nezha","originalImage":"hero"}})")));
}

// The town on a running scene, in a folder of its own; the folder's name.
std::string startTown() {
    const std::string folder = bench_support::openTownFolder(townFile());
    bench_support::addMapFigurePictures(folder);
    bench_support::addMapBackgroundPictures(folder, "town", kColumns * 64 + 32, (kRows + 1) * 16);
    setTown();
    return folder;
}

void endTown(const std::string& folder) {
    ZQPublicCtrl::getInstance()->setMapInfo(nullptr);
    ZQPublicCtrl::getInstance()->setMapRoleList(nullptr);
    GameData::getInstance()->setInitialBean(nullptr);
    engine::shutdownEngine();
    std::filesystem::remove_all(folder);
}

GameLayer* runTown() {
    engine::Scene* scene = engine::Scene::create();
    GameLayer* layer = GameLayer::create();
    scene->addChild(layer);
    bench_support::runScene(scene);
    return layer;
}

double emptyFrameSeconds() {
    engine::Director* director = engine::Director::getInstance();
    director->replaceScene(engine::Scene::create());
    director->mainLoop(0);
    constexpr int kFrames = 2000;
    const WallClock::time_point start = WallClock::now();
    for (int i = 0; i < kFrames; ++i) director->mainLoop(1.0f / 60);
    return std::chrono::duration<double>(WallClock::now() - start).count() / kFrames;
}

// Director frames of the town, each timed with what `beforeFrame(layer)` does
// first, in pairs: one with drawing off (the benchmark's time), one drawn.
// "budget_ratio" and "drawn_budget_ratio" over the frame's budget, "empty_ratio"
// the undrawn frame over a frame of the empty scene.
template <class BeforeFrame>
void townFrames(benchmark::State& state, BeforeFrame&& beforeFrame) {
    const std::string folder = startTown();
    const double empty = emptyFrameSeconds();
    GameLayer* layer = runTown();
    engine::Director* director = engine::Director::getInstance();
    engine::Renderer* renderer = engine::Renderer::getInstance();
    // One drawn frame first: the sheets decoded, the names' pictures made.
    renderer->setDrawingEnabled(true);
    director->mainLoop(1.0f / 60);
    auto timedFrame = [&] {
        engine::PoolScope pool;
        const WallClock::time_point start = WallClock::now();
        beforeFrame(layer);
        director->mainLoop(1.0f / 60);
        return std::chrono::duration<double>(WallClock::now() - start).count();
    };
    double seconds = 0, drawnSeconds = 0;
    for (auto _ : state) {
        renderer->setDrawingEnabled(false);
        const double undrawn = timedFrame();
        seconds += undrawn;
        state.SetIterationTime(undrawn);
        renderer->setDrawingEnabled(true);
        drawnSeconds += timedFrame();
    }
    renderer->setDrawingEnabled(false);
    const double iterations = static_cast<double>(state.iterations());
    const double frame = iterations > 0 ? seconds / iterations : 0;
    state.counters["players"] = kPlayers;
    state.counters["budget_ratio"] = frame / kFrameBudgetSeconds;
    state.counters["drawn_budget_ratio"] = iterations > 0 ? drawnSeconds / iterations / kFrameBudgetSeconds : 0;
    state.counters["empty_ratio"] = empty > 0 ? frame / empty : 0;
    endTown(folder);
}

void BM_MapFrame(benchmark::State& state) {
    int walk = 0;
    townFrames(state, [&walk](GameLayer* layer) {
        ++walk;
        for (int i = 0; i < kPlayers; ++i) {
            auto* role = static_cast<MapRoleSprite*>(layer->getChildByTag(1000 + i));
            if (!role || role->isWalking()) continue;
            layer->doPlayerMove(MapPositionVO::createWithJsonValue(parsed(playerJson(i, walk))), role);
        }
    });
}

void BM_MapStandingFrame(benchmark::State& state) {
    townFrames(state, [](GameLayer*) {});
}

void BM_MapMovePush(benchmark::State& state) {
    const std::string folder = startTown();
    runTown();
    ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
    int n = 0;
    double seconds = 0;
    for (auto _ : state) {
        engine::PoolScope pool;
        ++n;
        JsonValue* body = JsonValue::create(parsed(playerJson(n % kPlayers, n)));
        const WallClock::time_point start = WallClock::now();
        hub->onMapMessageCallBack(body);
        seconds += std::chrono::duration<double>(WallClock::now() - start).count();
    }
    const double push = state.iterations() ? seconds / state.iterations() : 0;
    state.counters["pushes_per_frame"] = push > 0 ? kFrameBudgetSeconds / push : 0;
    endTown(folder);
}

}  // namespace

BENCHMARK(BM_MapFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapStandingFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapMovePush)->Unit(benchmark::kMicrosecond);
