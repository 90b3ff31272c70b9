// What one director frame costs on a crowded map: 100 players walking back and
// forth along a row of the map, each with its follower replaying its trail and
// a halo turning, the walk frames and follower pictures changing, at 60 frames a
// second on the engine clock. (The figures' sheets are not among the files: their
// pictures are written for the run and put into the frame cache by hand.)

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchScene.h"
#include "MapPictures.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/sprite/Animation.h"
#include "engine/sprite/AnimationCache.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "scenes/map/MapMercenarySprite.h"
#include "scenes/map/MapRoleSprite.h"
#include "scenes/map/StaggeredGrid.h"

namespace {

using namespace engine;

constexpr int kPlayers = 100;
constexpr int kStepsPerWalk = 12;

// Stands for the map layer: every cell is walkable, no battle starts, and each
// player turns round at the end of its walk.
class Walks : public MapRoleSpriteDelegate, public MapMercenarySpriteDelegate {
public:
    struct Walker {
        MapRoleSprite* role;
        int row;
        bool outward;
    };

    void roleDelegate_doSetRoleStartPoint(const Point&, const Point&) override {}
    void roleDelegate_doSetMapPosition(float, float) override {}
    void roleDelegate_doMapReorderChild(MapRoleSprite*) override {}
    void roleDelegate_doStopMoveCall() override {}
    void roleDelegate_doSelectOtherRole(int, ActorVO*) override {}
    int roleDelegate_isStartBattle() override { return 0; }
    int roleDelegate_mapPointType(int, int) override { return 0; }
    std::vector<Point> roleDelegate_doFindPathToMercenary(const Point&, const Point&) override { return {}; }
    void mercDelegate_doMapReorderChild(MapMercenarySprite*) override {}

    // A new walk for every player that stands.
    void walkOn() {
        for (Walker& walker : walkers) {
            if (walker.role->isWalking()) continue;
            walker.outward = !walker.outward;
            std::vector<Point> path;
            for (int i = 1; i <= kStepsPerWalk; ++i) {
                const int column = walker.outward ? 2 + i : 2 + kStepsPerWalk - i;
                path.push_back(StaggeredGrid::getLogicPoint(column, walker.row));
            }
            walker.role->setLogicPathVector(path);
        }
    }

    std::vector<Walker> walkers;
};

void BM_MapFiguresFrame(benchmark::State& state) {
    Clock::getInstance().setMode(Clock::Mode::Manual);
    bench_support::startDirector();
    const std::string folder = bench_support::pictureFolder("map-figures-bench");
    bench_support::addMapFigurePictures(folder);
    Scene* scene = Scene::create();
    Walks walks;
    for (int i = 0; i < kPlayers; ++i) {
        const int row = 2 * (i % 40) + 2;
        MapRoleSprite* role = MapRoleSprite::create();
        role->doCreateRole("Xrolehero.png", "Player", MapRoleSprite::kOtherPlayer, i + 1, 0, false);
        MapMercenarySprite* follower = MapMercenarySprite::create();
        for (auto* figure : {static_cast<Node*>(role), static_cast<Node*>(follower)}) scene->addChild(figure, row);
        role->setTitWidth(64);
        role->setTitHeight(32);
        role->setMapHeight(2560);
        role->setDelegate(&walks);
        role->setPlayerStatus(2, row);
        follower->setTitWidth(64);
        follower->setTitHeight(32);
        follower->setMapHeight(2560);
        follower->setDelegate(&walks);
        follower->doCreateMercenary("wolf", 4);
        role->setMercenary(follower);
        walks.walkers.push_back({role, row, false});
    }
    bench_support::runScene(scene);
    Director* director = Director::getInstance();
    for (auto _ : state) {
        walks.walkOn();
        director->mainLoop(1.0f / 60);
    }
    state.counters["players"] = kPlayers;
    shutdownEngine();
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_MapFiguresFrame)->Unit(benchmark::kMicrosecond);
