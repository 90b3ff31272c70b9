// What one director frame costs with a battle's fighters busy: 20 fighters on
// the field, each attacking over and over with its skill effect, its state
// effect looping, a halo turning on every monster, at 60 frames a second on the
// engine clock. Their frames are cells of PNG sheets written for the run (figures
// with an opaque body, a soft edge and clear corners), put into the frame cache
// by hand. Each iteration times a frame with drawing off (the benchmark's time)
// and one drawn into the 960 x 640 frame: "budget_ratio" and
// "drawn_budget_ratio" are their times over the 16.7 ms a frame has. With
// ZELK_SCREENSHOT_DIR set, the last frame drawn is saved there as
// "bench-fighters.png".

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchScene.h"
#include "MapPictures.h"
#include "database/BDBuff.h"
#include "database/BDSfx.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "scenes/battle/FightPlayer.h"
#include "scenes/battle/RoleVO.h"

namespace {

using namespace engine;
using WallClock = std::chrono::steady_clock;

constexpr int kFighters = 20;
constexpr double kFrameBudgetSeconds = 1.0 / 60;
constexpr float kFrame = 1.0f / 60;

// The frames `names`, cells of `width` x `height` pixels of one sheet `file`.
void addSheet(const std::string& folder, const std::string& file, const std::vector<std::string>& names, int width,
              int height) {
    const int columns = 10, rows = (static_cast<int>(names.size()) + columns - 1) / columns;
    Texture* sheet = bench_support::figureTexture(folder, file, width, height, columns, rows);
    for (size_t i = 0; i < names.size(); ++i) {
        SpriteFrameCache::getInstance()->addSpriteFrame(
            bench_support::cellFrame(sheet, static_cast<int>(i), columns, static_cast<float>(width),
                                     static_cast<float>(height)),
            names[i]);
    }
}

void addPictures(const std::string& folder) {
    std::vector<std::string> wolf, slash, stun, boss;
    for (const char* facing : {"L", "R"}) {
        for (int action = 1; action <= 6; ++action) {
            for (int frame = 0; frame <= 4; ++frame) {
                wolf.push_back(std::string("wolf_") + facing + "_" + std::to_string(action) + "_" +
                               std::to_string(frame) + ".png");
            }
        }
        for (int frame = 0; frame < 6; ++frame) slash.push_back(std::string("slash_") + facing + "_" + std::to_string(frame) + ".png");
    }
    for (int frame = 0; frame < 4; ++frame) stun.push_back("stun_0_" + std::to_string(frame) + ".png");
    for (int frame = 0; frame < 8; ++frame) boss.push_back("boss_" + std::to_string(frame) + ".png");
    addSheet(folder, "bench-wolf.png", wolf, 96, 128);
    addSheet(folder, "bench-slash.png", slash, 96, 96);
    addSheet(folder, "bench-stun.png", stun, 96, 96);
    addSheet(folder, "bench-boss.png", boss, 80, 40);
    addSheet(folder, "bench-bars.png", {"battleyy.png", "hpback.png", "athp.png", "dfhp.png", "fRoleback.png"}, 44, 8);
}

// Stands for the battle scene: it counts the effects and sets each fighter on
// its next attack once the last one is over.
class Field : public FightPlayerDelegate {
public:
    void doSetSFXCount(int delta) override { effects += delta; }
    int getSfxCount() const override { return effects; }
    void doCallAttackPlayerBack(WaitCause) override {}
    void setPlayDeath(bool) override {}

    void attackOn() {
        for (size_t i = 0; i < fighters.size(); ++i) {
            FightPlayer* fighter = fighters[i];
            if (fighter->isAttacking() || fighter->hasEffect()) continue;
            FightPlayer* target = fighters[(i + kFighters / 2) % fighters.size()];
            fighter->doSetSFX(slash, fighter->getPDirection(), 1);
            fighter->doPlayAttackAction(2, target, 2);
            fighter->doPlaySFX(2);
        }
    }

    std::vector<FightPlayer*> fighters;
    BDSfx* slash = nullptr;
    int effects = 0;
};

void BM_FightersFrame(benchmark::State& state) {
    Clock::getInstance().setMode(Clock::Mode::Manual);
    bench_support::startDirector();
    const std::string pictures = bench_support::pictureFolder("fighters-frame-bench");
    addPictures(pictures);
    Scene* scene = Scene::create();
    Field field;
    field.slash = BDSfx::create("slash", 6, 60, 0, 1, 0);
    field.slash->retain();
    BDBuff* stun = BDBuff::create("stun", 1, BDSfx::create("stun", 4, 80, 0, 0, 0), nullptr);
    const Size visible = Director::getInstance()->getVisibleSize();
    for (int i = 0; i < kFighters; ++i) {
        const int side = i < kFighters / 2 ? 1 : 2;
        const int column = side == 1 ? i % 3 : 6 + i % 3, row = (i % (kFighters / 2)) * 7 / (kFighters / 2);
        RoleVO* role = RoleVO::create(side * 1000 + i, nullptr);
        role->setCurrentHp(1000);
        role->setMaxHp(1000);
        role->setMonsterType(side == 2 ? 4 : 0);
        FightPlayer* fighter = FightPlayer::create();
        fighter->setBattleRole(role);
        fighter->setPosition(FightPlayer::fieldPosition(Point(column, row), visible));
        fighter->doCreatFightPlayer("wolf", side == 1 ? "L" : "R", FightPlayer::kOtherFigure, nullptr, side);
        fighter->doSetPlayerPosition(column, row);
        fighter->setDelegate(&field);
        fighter->setAnchorPoint(Point(0.5f, 0));
        fighter->updateHpValue();
        scene->addChild(fighter, column + row, role->getZQId());
        fighter->doPlaySFX(0);
        fighter->doPlayStandbyAction();
        fighter->doSetStateSFX(stun, true);
        fighter->effectEnd();
        field.fighters.push_back(fighter);
    }
    bench_support::runScene(scene);
    Director* director = Director::getInstance();
    Renderer* renderer = Renderer::getInstance();
    renderer->setDrawingEnabled(true);
    director->mainLoop(kFrame);  // the sheets decoded
    double undrawn = 0, drawn = 0;
    for (auto _ : state) {
        renderer->setDrawingEnabled(false);
        field.attackOn();
        WallClock::time_point start = WallClock::now();
        director->mainLoop(kFrame);
        const double frame = std::chrono::duration<double>(WallClock::now() - start).count();
        undrawn += frame;
        state.SetIterationTime(frame);
        renderer->setDrawingEnabled(true);
        field.attackOn();
        start = WallClock::now();
        director->mainLoop(kFrame);
        drawn += std::chrono::duration<double>(WallClock::now() - start).count();
    }
    renderer->setDrawingEnabled(false);
    // As the tests keep their pictures: the last frame drawn, to be looked at.
    if (const char* folder = std::getenv("ZELK_SCREENSHOT_DIR")) {
        renderer->saveFrame(std::string(folder) + "/bench-fighters.png");
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["budget_ratio"] = undrawn / iterations / kFrameBudgetSeconds;
    state.counters["drawn_budget_ratio"] = drawn / iterations / kFrameBudgetSeconds;
    state.counters["fighters"] = kFighters;
    field.slash->release();
    shutdownEngine();
    std::error_code ignored;
    std::filesystem::remove_all(pictures, ignored);
}

}  // namespace

BENCHMARK(BM_FightersFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
