#pragma once
// Shared by the tests of the battle fighters: the fighters' sheets (tests/fixtures/
// scenes/fighter: the common pictures, the "wolf" figure with every action in
// both facings, the "lame" figure without its third standby frame, and the
// effects "slash" (directed), "heal", "zhaohuan", "poison" and "stun"), a delegate
// that stands for the battle scene and records what the fighters ask of it, and
// an observer of the two attack notifications.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "database/BDBuff.h"
#include "database/BDSfx.h"
#include "engine/base/Values.h"
#include "engine/event/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "scenes/battle/FightPlayer.h"
#include "scenes/battle/RoleVO.h"
#include "support/EngineFixture.h"
#include "utils/ZQUtils.h"

namespace fighter_test {

// Stands for the battle scene: every request becomes one line of `calls`; the
// effect count is kept as the scene keeps it.
class RecordingScene : public FightPlayerDelegate {
public:
    void doReorderChild(FightPlayer*, int z) override { calls.push_back("depth " + std::to_string(z)); }
    void doStopMoveCall() override { calls.push_back("arrived"); }
    void doSetSFXCount(int delta) override {
        sfxCount += delta;
        calls.push_back("effects " + std::string(delta > 0 ? "+" : "") + std::to_string(delta));
    }
    int getSfxCount() const override { return sfxCount; }
    void doCallAttackPlayerBack(WaitCause cause) override {
        calls.push_back(cause == WaitCause::kEffectsEnded ? "wait: effects ended" : "wait: attack ended");
    }
    void setPlayDeath(bool pending) override { calls.push_back(pending ? "death pending" : "death done"); }

    // The calls that begin with `prefix`.
    std::vector<std::string> callsOf(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& call : calls) {
            if (call.compare(0, prefix.size(), prefix) == 0) found.push_back(call);
        }
        return found;
    }

    std::vector<std::string> calls;
    int sfxCount = 0;
};

// Observes "AttackPlayer" ("hit") and "Attackframe" ("frame N") as the scene does.
class AttackPosts : public engine::Object {
public:
    void observe() {
        engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
        centre->addObserver(this, OBSERVER_FN(AttackPosts::onHit), FightPlayer::kAttackPlayerNotification);
        centre->addObserver(this, OBSERVER_FN(AttackPosts::onFrame), FightPlayer::kAttackFrameNotification);
    }
    void stop() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

    void onHit(engine::Object* fighter) {
        posts.push_back("hit");
        hitFighters.push_back(fighter);
    }
    void onFrame(engine::Object* frame) {
        const engine::Integer* value = dynamic_cast<const engine::Integer*>(frame);
        posts.push_back("frame " + (value ? std::to_string(value->getValue()) : std::string("?")));
    }

    std::vector<std::string> posts;
    std::vector<engine::Object*> hitFighters;
};

class FightPlayerTest : public testing_support::EngineFixture {
protected:
    std::string resourceRoot() const override { return std::string(TEST_FIXTURE_DIR) + "/scenes/fighter"; }

    void SetUp() override {
        EngineFixture::SetUp();
        for (const char* sheet : {"common", "wolf", "lame", "effects"}) ZQUtils::addSpriteFramesByPlist(sheet);
        posts_ = new AttackPosts();
        posts_->observe();
    }

    void TearDown() override {
        posts_->stop();
        posts_->release();
        EngineFixture::TearDown();
    }

    // A fighter's record: HP and MP current and maximum, and what makes a halo.
    static RoleVO* record(int hp, int maxHp = 1000, int monsterType = 0, int grade = 0) {
        RoleVO* role = RoleVO::create(1001, nullptr);
        role->setCurrentHp(hp);
        role->setMaxHp(maxHp);
        role->setCurrentMp(50);
        role->setMaxMp(100);
        role->setMonsterType(monsterType);
        role->setGrade(grade);
        return role;
    }

    // A fighter placed on the running scene as the battle scene places one: the
    // record, the cell's position, the figure facing its side's way, the cell,
    // the delegate, the anchor, the bars, depth column + row.
    FightPlayer* place(const std::string& sheet, int side, int column, int row, RoleVO* role = nullptr,
                       int figureKind = FightPlayer::kOtherFigure) {
        FightPlayer* fighter = FightPlayer::create();
        fighter->setBattleRole(role ? role : record(1000));
        fighter->setPosition(FightPlayer::fieldPosition(engine::Point(column, row), visible()));
        fighter->doCreatFightPlayer(sheet, side == 1 ? "L" : "R", figureKind, nullptr, side);
        fighter->doSetPlayerPosition(column, row);
        fighter->setDelegate(&scene_);
        fighter->setAnchorPoint(engine::Point(0.5f, 0));
        fighter->updateHpValue();
        runningScene()->addChild(fighter, column + row, 1000 + static_cast<int>(fighters_++));
        return fighter;
    }

    // Placed, shown and standing, as at a round's start without an appearance.
    FightPlayer* standing(const std::string& sheet, int side, int column, int row, RoleVO* role = nullptr,
                          int figureKind = FightPlayer::kOtherFigure) {
        FightPlayer* fighter = place(sheet, side, column, row, role, figureKind);
        fighter->doPlaySFX(0);
        fighter->doPlayStandbyAction();
        return fighter;
    }

    static engine::Size visible() { return engine::Director::getInstance()->getVisibleSize(); }

    static std::string figureFrame(const FightPlayer* fighter) { return fighter->getRoleSprite()->getFrameName(); }

    // Steps frames until `done`, at most `limit`; the frames stepped.
    int framesUntil(const std::function<bool()>& done, int limit = 400) {
        int frames = 0;
        while (!done() && frames < limit) {
            step();
            ++frames;
        }
        return frames;
    }

    RecordingScene scene_;
    AttackPosts* posts_ = nullptr;
    unsigned fighters_ = 0;
};

}  // namespace fighter_test
