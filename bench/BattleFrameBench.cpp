// The battle scene playing a report at 60 frames a second on the engine clock:
// twenty fighters (ten a side, sheets and effects of the tests' fixtures, their
// textures PNG sheets written for the run), every one with a looping state
// effect, each action a skill of one fighter on the whole other side with its
// attacker's and takers' effects and two number tips per taker.
//
// BM_BattleFrame: one director frame in the middle of that playback, in pairs:
// one with drawing off (the benchmark's time), one drawn into the 960 x 640
// frame. Counters "budget_ratio" (the undrawn frame's time over the 16.7 ms a
// frame has; target: under 0.05), "drawn_budget_ratio" (the drawn frame's;
// target: under 0.5) and "empty_ratio" (the undrawn frame over a frame of an
// empty scene).
// BM_WholeReport: a 30-round report, from the battle layer's opening to the
// fight's end, stepped as fast as the machine allows; counter
// "engine_to_wall" (engine seconds played per wall second).

#include <benchmark/benchmark.h>
#include <json/value.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include <unistd.h>

#include "BenchPictures.h"
#include "BenchScene.h"
#include "MapPictures.h"
#include "Models/model/BattleReportVO.h"
#include "Fixtures.h"
#include "TempGameDB.h"
#include "database/BattleDB.h"
#include "engine/Engine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/TextureCache.h"
#include "game/util/ViewManager.h"
#include "scenes/battle/BattleManager.h"
#include "scenes/battle/BattleScene.h"
#include "session/ZQPublicCtrl.h"
#include "utils/ZQUtils.h"

namespace {

using WallClock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr double kFrameBudgetSeconds = 1.0 / 60;
constexpr float kFrame = 1.0f / 60;
constexpr int kPerSide = 10;
constexpr int kRounds = 30;

using bench_support::fixturePath;

// The presentations the report names: a skill with effects on its attacker and
// its takers, and a buff that loops.
const char* const kPresentations = R"(
insert into bd_sfx values ('flash', 2, 50, 0, 0, 0);
insert into bd_sfx values ('slash', 6, 60, 0, 1, 0);
insert into bd_sfx values ('stun', 4, 80, 0, 0, 0);
insert into bd_skill values ('CLEAVE', 'Cleave', 'normal', 2, 'flash', null, 'slash');
insert into bd_buff values ('stun', 1, 'stun', null);
)";

int roleType(int n) { return n < kPerSide ? 2 : 4; }
int roleId(int n) { return 100 + n; }

Json::Value state(int n) {
    Json::Value s;
    s["roleType"] = roleType(n);
    s["roleId"] = roleId(n);
    s["hp"] = 100000;
    s["mp"] = 100;
    s["maxHp"] = 100000;
    s["maxMp"] = 100;
    s["x"] = n < kPerSide ? n % 3 : 6 + n % 3;
    s["y"] = (n % kPerSide) * 7 / kPerSide;
    s["buffs"].append("stun");
    return s;
}

// Fighter `actor` cleaves the other side: an injury and two tips on each.
Json::Value cleave(int actor, bool stunning) {
    Json::Value a;
    a["type"] = 1;
    a["actorType"] = roleType(actor);
    a["actorId"] = roleId(actor);
    const int first = actor < kPerSide ? kPerSide : 0;
    a["targetType"] = roleType(first);
    a["targetId"] = roleId(first);
    a["skillCode"] = "CLEAVE";
    for (int t = first; t < first + kPerSide; ++t) {
        Json::Value e;
        e["takerType"] = roleType(t);
        e["takerId"] = roleId(t);
        for (const auto& [type, value] : {std::pair{2, 0}, {10, -7}, {12, -1}}) {
            Json::Value d;
            d["type"] = type;
            d["value"] = value;
            e["data"].append(d);
        }
        if (stunning) e["buffChanges"]["stun"] = "1";
        a["effects"].append(e);
    }
    return a;
}

BattleReportVO* makeReport(int rounds) {
    Json::Value fight;
    fight["attackerName"] = "Left";
    fight["defenderName"] = "Right";
    for (int n = 0; n < 2 * kPerSide; ++n) {
        Json::Value role;
        role["roleType"] = roleType(n);
        role["roleId"] = roleId(n);
        role["roleName"] = "F" + std::to_string(n);
        role["resource"] = "wolf";
        fight["roles"].append(role);
    }
    for (int r = 0; r < rounds; ++r) {
        Json::Value round;
        for (int n = 0; n < 2 * kPerSide; ++n) round["initRoleStatus"].append(state(n));
        for (int n = 0; n < 2 * kPerSide; n += 5) round["actions"].append(cleave(n, r == 0));
        fight["rounds"].append(round);
    }
    Json::Value report;
    report["battleId"] = 1;
    report["victory"] = true;
    report["fights"].append(fight);
    BattleReportVO* made = BattleReportVO::createWithJsonValue(report);
    made->retain();
    return made;
}

// Forwards the manager's steps to the scene and holds the fight's end back, so
// that playback stops there and the outcome (a player's business) is not shown.
class UntilTheEnd : public BattleManagerDelegate {
public:
    explicit UntilTheEnd(BattleScene* scene) : scene_(scene) {}
    void bm_battleStart(BattleManager* m, const std::string& a, const std::string& d) override {
        scene_->bm_battleStart(m, a, d);
    }
    void bm_roundStart(BattleManager* m, engine::Array* roles, int round) override {
        scene_->bm_roundStart(m, roles, round);
    }
    void bm_action(BattleManager* m, FightActionVO* action) override { scene_->bm_action(m, action); }
    void bm_roundEnd(BattleManager* m, int round) override { scene_->bm_roundEnd(m, round); }
    void bm_battleEnd(BattleManager*, bool) override { ended = true; }
    bool ended = false;

private:
    BattleScene* scene_;
};

// The engine with the fixtures' field, sheets, tips' character maps and battle
// database, over an empty running scene.
class Battlefield {
public:
    Battlefield() {
        engine::Clock::getInstance().setMode(engine::Clock::Mode::Manual);
        bench_support::startDirector();
        engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
        engine::Files* files = engine::Files::getInstance();
        files->setResourceRoot(fixturePath("scenes/fighter").parent_path().parent_path().string());
        pictures_ = bench_support::pictureFolder("battle-frame-bench");
        // The run's sheets first: the fixtures' lists, their textures PNG files beside them.
        files->setSearchPaths({pictures_, "engine", "scenes/fighter"});
        for (const char* font : {"reduceFont.png", "addFont.png", "recmp.png"}) {
            fs::copy_file(fixturePath("engine/digits.png"), pictures_ + font, fs::copy_options::overwrite_existing);
        }
        for (const char* sheet : {"common", "effects", "wolf"}) {
            addDrawnSheet(sheet);
            ZQUtils::addSpriteFramesByPlist(sheet);
        }
        engine::Texture* marks = bench_support::figureTexture(pictures_, "bench-wait.png", 40, 40, 9, 1);
        for (int frame = 0; frame <= 8; ++frame) {
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(bench_support::cellFrame(marks, frame, 9, 40, 40),
                                                                   "battleWait" + std::to_string(frame) + ".png");
        }
        engine::Image mask(480, 320);
        mask.fill(engine::Rgba(0, 0, 0, 96));
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(
                engine::TextureCache::getInstance()->addImage(
                    bench_support::writePicture(pictures_, "bench-mask.png", mask)),
                engine::Rect(0, 0, 480, 320)),
            "fightBackMask.png");
        database_ = std::make_unique<database_test::TestDatabase<BattleDB>>("battle.db", [](const std::string& path) {
            database_test::execSql(path, database_test::fileText(fixturePath("database/battle.sql").string()) +
                                             kPresentations);
        });
        bench_support::runScene(engine::Scene::create());
    }
    ~Battlefield() {
        database_.reset();
        engine::shutdownEngine();
        std::error_code ignored;
        fs::remove_all(pictures_, ignored);
    }

    // Opens the battle layer with `report` and plays until it is at hand.
    BattleScene* open(BattleReportVO* report, std::unique_ptr<UntilTheEnd>& delegate) {
        ZQPublicCtrl::getInstance()->doStartBattleLayer(0, 0, 0, report);
        BattleScene* scene = BattleScene::instance();
        delegate = std::make_unique<UntilTheEnd>(scene);
        ViewManager::getInstance()->getBattleManager()->setDelegate(delegate.get());
        return scene;
    }
    void close() {
        ViewManager::getInstance()->getBattleManager()->setDelegate(nullptr);
        ZQPublicCtrl::getInstance()->doRemoveBattleLayer();
        frame();
    }
    static void frame() {
        engine::PoolScope pool;
        engine::Director::getInstance()->mainLoop(kFrame);
    }

private:
    // The fixture's sheet list `name`.plist beside a PNG texture of the size it
    // states (its frames fall on figure cells of 96 x 128 pixels, as the fighters'
    // do), in the run's folder.
    void addDrawnSheet(const std::string& name) {
        std::string list = database_test::fileText(fixturePath("scenes/fighter/" + name + ".plist").string());
        const std::string undecoded = name + ".pvr.ccz";
        const size_t at = list.find(undecoded);
        if (at == std::string::npos) {
            std::fprintf(stderr, "the fixture %s.plist names no %s\n", name.c_str(), undecoded.c_str());
            std::exit(EXIT_FAILURE);
        }
        list.replace(at, undecoded.size(), name + ".png");
        std::ofstream(pictures_ + name + ".plist") << list;
        const std::string size = list.substr(list.find('{', list.find("<key>size</key>")));
        const int width = std::atoi(size.c_str() + 1);
        const int height = std::atoi(size.c_str() + size.find(',') + 1);
        bench_support::writePicture(pictures_, name + ".png",
                                    bench_support::figureSheet(96, 128, (width + 95) / 96, (height + 127) / 128));
    }

    std::string pictures_;
    std::unique_ptr<database_test::TestDatabase<BattleDB>> database_;
};

void BM_BattleFrame(benchmark::State& state) {
    Battlefield field;
    // An empty scene's frame first, for the ratio.
    double empty = 0;
    {
        const WallClock::time_point start = WallClock::now();
        for (int i = 0; i < 600; ++i) Battlefield::frame();
        empty = std::chrono::duration<double>(WallClock::now() - start).count() / 600;
    }
    // Long enough to outlast the frames timed (a round takes some 2.5 s).
    BattleReportVO* report = makeReport(kRounds);
    std::unique_ptr<UntilTheEnd> delegate;
    BattleScene* scene = field.open(report, delegate);
    // Into the fight: every fighter placed, blows under way.
    for (int i = 0; i < 240 && scene->getPlayList()->count() < 2 * kPerSide; ++i) Battlefield::frame();
    for (int i = 0; i < 60; ++i) Battlefield::frame();
    engine::Renderer* renderer = engine::Renderer::getInstance();
    renderer->setDrawingEnabled(true);
    Battlefield::frame();  // the sheets decoded
    double undrawn = 0, drawn = 0;
    for (auto _ : state) {
        renderer->setDrawingEnabled(false);
        WallClock::time_point start = WallClock::now();
        Battlefield::frame();
        const double frame = std::chrono::duration<double>(WallClock::now() - start).count();
        undrawn += frame;
        state.SetIterationTime(frame);
        renderer->setDrawingEnabled(true);
        start = WallClock::now();
        Battlefield::frame();
        drawn += std::chrono::duration<double>(WallClock::now() - start).count();
    }
    renderer->setDrawingEnabled(false);
    const double seconds = undrawn / static_cast<double>(state.iterations());
    state.counters["budget_ratio"] = seconds / kFrameBudgetSeconds;
    state.counters["drawn_budget_ratio"] = drawn / static_cast<double>(state.iterations()) / kFrameBudgetSeconds;
    state.counters["empty_ratio"] = empty > 0 ? seconds / empty : 0;
    state.counters["fighters"] = static_cast<double>(scene->getPlayList()->count());
    field.close();
    report->release();
}
// Ten seconds of the fight (300 pairs of frames); one playback per process, as the
// game has one at a time.
BENCHMARK(BM_BattleFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_WholeReport(benchmark::State& state) {
    Battlefield field;
    BattleReportVO* report = makeReport(kRounds);
    double engineSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        std::unique_ptr<UntilTheEnd> delegate;
        const WallClock::time_point start = WallClock::now();
        field.open(report, delegate);
        long frames = 0;
        while (!delegate->ended && frames < 60 * 60 * 30) {
            Battlefield::frame();
            ++frames;
        }
        wallSeconds += std::chrono::duration<double>(WallClock::now() - start).count();
        engineSeconds += frames * kFrame;
        if (!delegate->ended) state.SkipWithError("the report did not reach its end");
        field.close();
    }
    state.counters["engine_to_wall"] = wallSeconds > 0 ? engineSeconds / wallSeconds : 0;
    state.counters["engine_seconds"] = engineSeconds / static_cast<double>(state.iterations());
    report->release();
}
BENCHMARK(BM_WholeReport)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
