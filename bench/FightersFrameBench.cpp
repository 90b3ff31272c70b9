// What one director frame costs with a battle's fighters busy: 20 fighters on
// the field, each attacking over and over with its skill effect, its state
// effect looping, a halo turning on every monster, at 60 frames a second on the
// engine clock. "budget_ratio" is a frame's time over the 16.7 ms a frame has.
// (The sheets are not among the files: their frames are put into the frame cache
// by hand, without pictures, as nothing is drawn.)

#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchScene.h"
#include "database/BDBuff.h"
#include "database/BDSfx.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "scenes/battle/FightPlayer.h"
#include "scenes/battle/RoleVO.h"

namespace {

using bench_support::addFrame;
using namespace engine;
using WallClock = std::chrono::steady_clock;

constexpr int kFighters = 20;
constexpr double kFrameBudgetSeconds = 1.0 / 60;
constexpr float kFrame = 1.0f / 60;

void addPictures() {
    for (const char* facing : {"L", "R"}) {
        for (int action = 1; action <= 6; ++action) {
            for (int frame = 0; frame <= 4; ++frame) {
                addFrame(std::string("wolf_") + facing + "_" + std::to_string(action) + "_" + std::to_string(frame) +
                             ".png",
                         96, 128);
            }
        }
        for (int frame = 0; frame < 6; ++frame) addFrame(std::string("slash_") + facing + "_" + std::to_string(frame) + ".png", 96, 96);
    }
    for (int frame = 0; frame < 4; ++frame) addFrame("stun_0_" + std::to_string(frame) + ".png", 96, 96);
    for (int frame = 0; frame < 8; ++frame) addFrame("boss_" + std::to_string(frame) + ".png", 80, 40);
    for (const char* name : {"battleyy.png", "hpback.png", "athp.png", "dfhp.png", "fRoleback.png"}) addFrame(name, 44, 8);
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
    addPictures();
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
    const WallClock::time_point start = WallClock::now();
    for (auto _ : state) {
        field.attackOn();
        director->mainLoop(kFrame);
    }
    const double seconds = std::chrono::duration<double>(WallClock::now() - start).count();
    state.counters["budget_ratio"] = seconds / static_cast<double>(state.iterations()) / kFrameBudgetSeconds;
    state.counters["fighters"] = kFighters;
    field.slash->release();
    shutdownEngine();
}

}  // namespace

BENCHMARK(BM_FightersFrame)->Unit(benchmark::kMicrosecond);
