// A fighter on the battle field, on the engine clock: its figure and companions,
// the HP and MP changes, the default figure, the attack's frames from elapsed
// time, turning and walking, the skill effect counted in the scene, the state
// loops in buff order, death and revival, and the log of missing frames.

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FightPlayerFixture.h"
#include "ces/CEProgress/CEProgress.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

using engine::LogSink;
using engine::Point;
using fighter_test::FightPlayerTest;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_support::kFrame;

namespace {

// The engine clock's time, in seconds since the test began.
class Stopwatch {
public:
    // Reads the engine clock, not the wall clock, so the time measured is exactly what the test
    // has stepped. The reading is in milliseconds; assigning a new Stopwatch restarts the
    // measurement.
    Stopwatch() : start_(ZQUtils::getCCTime()) {}
    double seconds() const { return (ZQUtils::getCCTime() - start_) / 1000.0; }

private:
    int32_t start_;
};

// Joins the two halves of a facing: the direction letter, which picks the sheet row, and the sign
// of the figure's x scale. An "L" figure with a negative scale gives "L mirrored", so one string
// comparison checks both.
std::string facingOf(const FightPlayer* fighter) {
    return fighter->getPDirection() + (fighter->getRoleSprite()->getScaleX() < 0 ? " mirrored" : "");
}

class FightPlayerFrames : public FightPlayerTest {
protected:
    // Steps frames while `running` holds (at most `limit`), noting each figure
    // frame shown: the first one and every change.
    std::vector<std::string> framesWhile(FightPlayer* fighter, const std::function<bool()>& running,
                                         int limit = 400) {
        // The list starts with the frame shown before any step, so back() is valid from the
        // outset, and a figure that has just been given an action usually reports its old standby
        // frame first.
        std::vector<std::string> shown{figureFrame(fighter)};
        // The condition is tested before each step and the frame is read after it, so the frame
        // that made the condition false is still noted. Repeats in a row collapse into one entry,
        // while a frame that comes round again is listed again.
        for (int i = 0; i < limit && running(); ++i) {
            step();
            if (figureFrame(fighter) != shown.back()) shown.push_back(figureFrame(fighter));
        }
        return shown;
    }

    // The default limit of framesWhile still applies, so the run ends after 400 steps even if the
    // time is not up.
    std::vector<std::string> framesFor(FightPlayer* fighter, double seconds) {
        const Stopwatch watch;
        return framesWhile(fighter, [&] { return watch.seconds() < seconds; });
    }
};

// Builds expected frame names: "boss_" with {0, 1} gives "boss_0.png" and "boss_1.png".
std::vector<std::string> named(const std::string& prefix, std::initializer_list<int> frames) {
    std::vector<std::string> names;
    for (int frame : frames) names.push_back(prefix + std::to_string(frame) + ".png");
    return names;
}

// ---- building

TEST_F(FightPlayerTest, BuildsTheFigureHiddenWithItsCompanionsUntilItsAppearance) {
    // place() is used rather than standing(), because standing() calls doPlaySFX(0) and would
    // already have shown the parts whose hiding is checked below. Monster type 4 gives the fighter
    // its halo.
    FightPlayer* fighter = place("wolf", 2, 6, 2, record(1000, 1000, 4));

    EXPECT_TRUE(fighter->getSrcExists());
    EXPECT_EQ(fighter->getContentSize(), engine::Size(96, 128));
    EXPECT_EQ(figureFrame(fighter), "wolf_R_1_0.png");
    // x 48 is half the frame's width of 96. With feet 57 points above the frame's bottom, as the
    // drawing test paints them, a figure at y -46 has its feet at 11, which is the shadow's height
    // checked below.
    EXPECT_EQ(fighter->getRoleSprite()->getPosition(), Point(48, -46));
    EXPECT_EQ(fighter->getYy()->getFrameName(), "battleyy.png");
    EXPECT_EQ(fighter->getYy()->getPosition(), Point(48, 11));
    ASSERT_NE(fighter->getSprHalo(), nullptr);
    EXPECT_EQ(fighter->getSprHalo()->getFrameName(), "boss_0.png");
    EXPECT_EQ(fighter->getSprHalo()->getPosition(), Point(48, 27));
    EXPECT_EQ(fighter->getChildByTag(FightPlayer::kHpBarTag), fighter->getTimer());
    EXPECT_EQ(fighter->getTimer()->getPosition(), Point(48, -8));
    EXPECT_EQ(fighter->getTimer()->getCurProgressValue(), 1000);
    for (engine::Sprite* effect : {fighter->getSfxSpr(), fighter->getStateSpr()}) {
        EXPECT_EQ(effect->getTag(), FightPlayer::kEffectTag);
        EXPECT_EQ(effect->getPosition(), Point(48, 38));
        EXPECT_FALSE(effect->isVisible());
    }

    // Figure, bar and shadow wait for the round's appearance; the halo does not.
    EXPECT_TRUE(fighter->getSprHalo()->isVisible());
    const std::vector<engine::Node*> parts{fighter->getRoleSprite(), fighter->getTimer(), fighter->getYy()};
    for (engine::Node* part : parts) EXPECT_FALSE(part->isVisible());
    // No skill effect has been set here, so this call does nothing but show the three parts.
    fighter->doPlaySFX(0);
    for (engine::Node* part : parts) EXPECT_TRUE(part->isVisible());
}

TEST_F(FightPlayerTest, MonstersOfRankWearTheirHaloWhichTurnsEveryTenthOfASecond) {
    struct Case {
        int figureKind;
        int monsterType;
        int grade;
        const char* halo;  // "" none
    };
    // Type 4 wears the boss halo at grade 0 and grade 5 alike, while for type 2 the grade decides:
    // 9 boss, 5 and 4 their own star, 3 none. The last row has the type 4 of the first one but a
    // player's figure, and gets no halo.
    const Case cases[] = {
        {FightPlayer::kOtherFigure, 4, 0, "boss_0.png"},  {FightPlayer::kOtherFigure, 4, 5, "boss_0.png"},
        {FightPlayer::kOtherFigure, 2, 9, "boss_0.png"},  {FightPlayer::kOtherFigure, 2, 5, "star5_0.png"},
        {FightPlayer::kOtherFigure, 2, 4, "star4_0.png"}, {FightPlayer::kOtherFigure, 2, 3, ""},
        {FightPlayer::kOtherFigure, 1, 9, ""},            {FightPlayer::kPlayerFigure, 4, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.monsterType) + "/" + std::to_string(c.grade));
        FightPlayer* fighter = place("wolf", 2, 6, 2, record(1000, 1000, c.monsterType, c.grade), c.figureKind);
        EXPECT_EQ(fighter->getSprHalo() ? fighter->getSprHalo()->getFrameName() : "", c.halo);
    }

    engine::Sprite* halo = place("wolf", 2, 6, 3, record(1000, 1000, 4))->getSprHalo();
    std::vector<std::string> shown{halo->getFrameName()};
    // Ten entries cover the eight pictures and the wrap back to 0 and 1. The cap of 100 steps ends
    // the loop if the halo stops turning, and the comparison below then fails instead of the test
    // hanging.
    for (int i = 0; i < 100 && shown.size() < 10; ++i) {
        step();
        if (halo->getFrameName() != shown.back()) shown.push_back(halo->getFrameName());
    }
    EXPECT_THAT(shown, ElementsAreArray(named("boss_", {0, 1, 2, 3, 4, 5, 6, 7, 0, 1})));
}

// ---- hit and magic points

TEST_F(FightPlayerTest, PendingChangesAreCappedAtTheMaximumAndFlooredAtZero) {
    // The dny fields are the changes waiting on the fighter, the After fields what the record must
    // hold once updateHpValue has applied them.
    struct Case {
        const char* what;
        int hp, maxHp, mp, maxMp;
        int dnyHp, dnyMaxHp, dnyMp, dnyMaxMp;
        int hpAfter, maxHpAfter, mpAfter, maxMpAfter;
    };
    // The maximum changes before the value is capped. In the second row 300 + 150 = 450 is cut to
    // the new maximum of 400; capping against the old one would have left 300. In the last row
    // both sums exceed INT_MAX and must stop there, since a wrapped 32-bit sum would turn negative
    // and be floored to 0.
    const Case cases[] = {
        {"damage beyond the HP", 300, 300, 50, 100, -500, 0, 0, 0, 0, 300, 50, 100},
        {"a higher maximum before the cap", 300, 300, 50, 100, 150, 100, 0, 0, 400, 400, 50, 100},
        {"healing beyond the maximum", 250, 300, 50, 100, 100, 0, 0, 0, 300, 300, 50, 100},
        {"a lower maximum", 300, 300, 50, 100, 0, -100, 0, 0, 200, 200, 50, 100},
        {"MP beyond the maximum", 300, 300, 50, 100, 0, 0, 80, 0, 300, 300, 100, 100},
        {"MP cost beyond the MP", 300, 300, 50, 100, 0, 0, -70, 0, 300, 300, 0, 100},
        {"a maximum below 0", 10, 100, 50, 100, 0, -500, 0, -500, 0, 0, 0, 0},
        {"no overflow", INT_MAX - 10, INT_MAX, 50, 100, 100, 100, 0, 0, INT_MAX, INT_MAX, 50, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoleVO* role = record(c.hp, c.maxHp);
        role->setCurrentMp(c.mp);
        role->setMaxMp(c.maxMp);
        // place() already calls updateHpValue once, with nothing pending, so the record reaches
        // the changes below as the case gave it.
        FightPlayer* fighter = place("wolf", 1, 2, 3, role);
        fighter->setDnyHp(c.dnyHp);
        fighter->setDnyMaxHp(c.dnyMaxHp);
        fighter->setDnyMp(c.dnyMp);
        fighter->setDnyMaxMp(c.dnyMaxMp);
        fighter->updateHpValue();
        EXPECT_EQ(role->getCurrentHp(), c.hpAfter);
        EXPECT_EQ(role->getMaxHp(), c.maxHpAfter);
        EXPECT_EQ(role->getCurrentMp(), c.mpAfter);
        EXPECT_EQ(role->getMaxMp(), c.maxMpAfter);
        // The bar works in floats, which cannot hold INT_MAX exactly. Casting the expected value
        // rounds it in the same way, and the comparison allows for the last few bits.
        EXPECT_FLOAT_EQ(fighter->getTimer()->getCurProgressValue(), static_cast<float>(c.hpAfter));
        EXPECT_FLOAT_EQ(fighter->getTimer()->getBarMaxValue(), static_cast<float>(c.maxHpAfter));
        // The OR is 0 only if all four amounts are 0. An update has to use up the pending changes,
        // or the next call would apply the same damage again.
        EXPECT_EQ(fighter->getDnyHp() | fighter->getDnyMaxHp() | fighter->getDnyMp() | fighter->getDnyMaxMp(), 0);
    }
}

// ---- the default figure

TEST_F(FightPlayerFrames, AFigureWithoutItsSheetShowsTheDefaultAndAttacksAtOnce) {
    struct Case {
        const char* sheet;
        const char* facing;
        const char* log;
    };
    // Four ways to end up without a figure: a sheet that was not loaded, a loaded sheet without
    // that facing, and two names refused outright, one with a path in it and one with a frame's
    // name and a stray character.
    const Case cases[] = {
        {"ghost", "L", "\"ghost\" has no figure facing \"L\""},
        {"wolf", "U", "\"wolf\" has no figure facing \"U\""},
        {"../wolf", "L", "refused the sheet name \"../wolf\""},
        {"wolf_L_1_0.png#", "L", "refused the sheet name"},
    };
    // The target has a real figure and a cell, so the immediate end of the attack comes from the
    // attacker's missing sheet alone.
    FightPlayer* target = standing("wolf", 2, 5, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        // The log and the posts are emptied for each case, so a message or a notification from the
        // previous one cannot satisfy the checks.
        LogSink::clear();
        posts_->posts.clear();
        // Built by hand because place() derives the facing from the side and could not ask for
        // "U". The depth 7 given below is column 4 plus row 3, as place() would have it.
        FightPlayer* fighter = FightPlayer::create();
        fighter->setBattleRole(record(1000));
        fighter->doCreatFightPlayer(c.sheet, c.facing, FightPlayer::kOtherFigure, nullptr, 1);
        fighter->doSetPlayerPosition(4, 3);
        runningScene()->addChild(fighter, 7);
        EXPECT_TRUE(LogSink::contains(c.log));
        EXPECT_FALSE(fighter->getSrcExists());
        EXPECT_EQ(figureFrame(fighter), "defaultRole.png");

        // Both notifications come before the call returns, and nothing follows.
        fighter->doPlayAttackAction(2, target, 2);
        EXPECT_THAT(posts_->posts, ElementsAre("hit", "frame 4"));
        // Contains, not an exact list: hitFighters is not emptied between the cases and still
        // holds the earlier fighters.
        EXPECT_THAT(posts_->hitFighters, testing::Contains(fighter));
        fighter->doPlayStandbyAction();
        fighter->doPlayInjuredAction();
        fighter->doPlayDeathAction();
        EXPECT_THAT(framesFor(fighter, 1.0), ElementsAre("defaultRole.png"));
        EXPECT_EQ(posts_->posts.size(), 2u);
        // A default figure plays no death animation, and even a direct doPlayDeathAction leaves
        // the death flag unset.
        EXPECT_FALSE(fighter->getIsDeath());
    }
}

TEST_F(FightPlayerFrames, AFighterNotYetBuiltTakesEveryCallAndAttacksAtOnce) {
    // Neither a record, a cell, a delegate nor a figure has been set, so each call below has to
    // cope with all of them absent. The attack gets no target either, yet it must post its hit and
    // its end, as whoever waits for them would otherwise wait on.
    FightPlayer* fighter = FightPlayer::create();
    runningScene()->addChild(fighter);
    BDBuff* stun = BDBuff::create("stun", 1, BDSfx::create("stun", 4, 80, 0, 0, 0), nullptr);
    fighter->doPlayStandbyAction();
    fighter->doPlayInjuredAction();
    fighter->doPlayDeathAction();
    fighter->doSetSFX(BDSfx::create("heal", 4, 50, 0, 0, 0), "0", 1);
    fighter->doPlaySFX(FightPlayer::kAttackFrames);
    fighter->doSetStateSFX(stun, true);
    fighter->doCheckStateSFX(nullptr);
    fighter->effectEnd();
    fighter->doPlayAttackAction(2, nullptr, 2);
    EXPECT_THAT(posts_->posts, ElementsAre("hit", "frame 4"));
    fighter->doStartMoveToPoint({Point(1, 1)});
    stepFrames(30);
    fighter->doSetPlayerStatus();
    fighter->updateHpValue();
    // Still the two posts of the attack: neither the walk, the thirty frames nor the updates on a
    // fighter without a record add another.
    EXPECT_EQ(posts_->posts.size(), 2u);
}

// ---- the attack

TEST_F(FightPlayerFrames, AnAttackShowsTheFrameOfItsElapsedTimeAndLandsItsHitOnce) {
    FightPlayer* attacker = standing("wolf", 1, 2, 3);
    FightPlayer* target = standing("wolf", 2, 3, 3);

    // On time: frames 0 to 3 for 0.1 s each; the hit on every tick of frame 2;
    // the end on the first tick after 0.4 s.
    Stopwatch watch;
    attacker->doPlayAttackAction(2, target, 2);
    // The second condition forces at least one step while the clock still stands at the start, so
    // the loop does not depend on what isAttacking reports before the first tick.
    std::vector<std::string> shown = framesWhile(attacker, [&] { return attacker->isAttacking() || watch.seconds() == 0; });
    EXPECT_GT(watch.seconds(), 0.4);
    EXPECT_LE(watch.seconds(), 0.4 + kFrame);
    // The leading standby frame is the one read before the first tick; the trailing one shows that
    // the figure stands again in the tick that ends the attack.
    EXPECT_THAT(shown, ElementsAre("wolf_L_1_0.png", "wolf_L_2_0.png", "wolf_L_2_1.png", "wolf_L_2_2.png",
                                   "wolf_L_2_3.png", "wolf_L_1_0.png"));
    std::vector<std::string> frames;
    int hits = 0;
    // The frame is posted on every tick, so repeats are folded into one entry. Each hit must come
    // directly before its own "frame 2"; the assertion on i + 1 stops the test before it reads
    // past the end of the list.
    for (size_t i = 0; i < posts_->posts.size(); ++i) {
        const std::string& post = posts_->posts[i];
        if (post == "hit") {
            ++hits;
            ASSERT_LT(i + 1, posts_->posts.size());
            EXPECT_EQ(posts_->posts[i + 1], "frame 2");
        } else if (frames.empty() || frames.back() != post) {
            frames.push_back(post);
        }
    }
    EXPECT_THAT(frames, ElementsAre("frame 0", "frame 1", "frame 2", "frame 3", "frame 4"));
    // Together with the pairing above, equal counts prove that no tick of frame 2 goes without its
    // hit.
    EXPECT_EQ(hits, std::count(posts_->posts.begin(), posts_->posts.end(), "frame 2"));
    EXPECT_EQ(posts_->posts.back(), "frame 4");
    // "frame 4" is no picture of the attack but its end mark. A second one would announce the same
    // attack's end twice.
    EXPECT_EQ(std::count(posts_->posts.begin(), posts_->posts.end(), "frame 4"), 1);

    // A slow first tick, 0.35 s late, shows frame 3 at once; the skipped hit
    // still lands, once.
    posts_->posts.clear();
    watch = Stopwatch();
    attacker->doPlayAttackAction(2, target, 2);
    // 0.35 s at 0.1 s a frame falls in frame 3, so frames 0 to 2 are never posted. The hit was due
    // at frame 2 and has to come before the frame that overtook it.
    step(0.35f);
    EXPECT_THAT(posts_->posts, ElementsAre("hit", "frame 3"));
    EXPECT_EQ(figureFrame(attacker), "wolf_L_2_3.png");
    framesWhile(attacker, [&] { return attacker->isAttacking(); });
    EXPECT_GT(watch.seconds(), 0.4);
    EXPECT_EQ(std::count(posts_->posts.begin(), posts_->posts.end(), "hit"), 1);
    EXPECT_EQ(posts_->posts.back(), "frame 4");

    // A hit frame past the last lands with the last.
    posts_->posts.clear();
    // The pictures stop at 3, so a hit due at 9 is never reached on the way. It is made up at the
    // end, just before "frame 4", so an attack does not finish without its hit.
    attacker->doPlayAttackAction(2, target, 9);
    // Waiting for a first post as well keeps the loop from stopping before the attack's first
    // tick.
    framesWhile(attacker, [&] { return attacker->isAttacking() || posts_->posts.empty(); });
    EXPECT_THAT(std::vector<std::string>(posts_->posts.end() - 2, posts_->posts.end()), ElementsAre("hit", "frame 4"));
    EXPECT_EQ(std::count(posts_->posts.begin(), posts_->posts.end(), "hit"), 1);
}

TEST_F(FightPlayerTest, AnAttackerTurnsTowardsItsTarget) {
    // attDirection is -1 in the mirrored rows and 1 in the others, so it must agree with the sign
    // of the figure's scale.
    struct Case {
        int side;
        int targetColumn, targetRow;
        const char* facing;
        int attDirection;
    };
    // The attacker stands on (4, 3).
    const Case cases[] = {
        {1, 5, 3, "L", 1},          // same row, one column higher
        {1, 3, 3, "R", 1},          // same row, one column lower
        {1, 4, 2, "R mirrored", -1},  // same column, one row smaller
        {1, 4, 4, "L mirrored", -1},  // same column, one row greater
        {2, 5, 2, "R mirrored", -1},  // a row smaller, a column off
        {1, 6, 5, "L", 1},          // two columns and two rows away: the side's way
        {2, 6, 5, "R", 1},
        {2, 2, 3, "R", 1},          // two columns lower, same row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.targetColumn) + "," + std::to_string(c.targetRow));
        FightPlayer* attacker = standing("wolf", c.side, 4, 3);
        // Facing away first, so that every turn shows.
        const bool mirrored = std::string(c.facing).find("mirrored") != std::string::npos;
        // Both halves of the facing start out wrong: a case that expects "L" begins as "R
        // mirrored". A turn that changed only the letter or only the scale would show.
        attacker->setPDirection(c.facing[0] == 'L' ? "R" : "L");
        attacker->getRoleSprite()->setScaleX(mirrored ? 1 : -1);
        // 3 - side gives the opposing side: 2 for side 1, 1 for side 2.
        FightPlayer* target = standing("wolf", 3 - c.side, c.targetColumn, c.targetRow);
        attacker->doPlayAttackAction(2, target, 2);
        // No frame has been stepped, so the turn must happen inside doPlayAttackAction itself.
        EXPECT_EQ(facingOf(attacker), c.facing);
        EXPECT_EQ(attacker->getAttDirection(), c.attDirection);
        // Both leave the scene, so the next case starts with just its own pair.
        attacker->removeFromParent();
        target->removeFromParent();
    }
}

// ---- walking

TEST_F(FightPlayerTest, AWalkFacesEachOfTheEightSectors) {
    struct Case {
        int dx, dy;
        const char* facing;
    };
    // Steps in columns and rows. The diagonals do not follow the attack's rule: walking one column
    // up and one row down faces "L", while an attacker whose target stands there turns to "R
    // mirrored".
    const Case cases[] = {
        {0, 1, "L mirrored"}, {1, 1, "L"},  {1, 0, "L"},  {1, -1, "L"},
        {0, -1, "R mirrored"}, {-1, -1, "R mirrored"}, {-1, 0, "R"}, {-1, 1, "R"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        // The side is chosen so that the fighter starts with the opposite letter: a walk expected
        // to face "L" begins on side 2, which faces "R". The expected facing therefore cannot be
        // left over from standing.
        FightPlayer* fighter = standing("wolf", c.facing[0] == 'L' ? 2 : 1, 4, 3);
        fighter->doStartMoveToPoint({Point(4 + c.dx, 3 + c.dy)});
        EXPECT_EQ(facingOf(fighter), c.facing);
        fighter->removeFromParent();
    }
}

class RecordingFacings : public fighter_test::RecordingScene {
public:
    // The facing is read during the call, which shows whether the fighter has already turned when
    // it asks for its new depth. The base class has just added the line, so back() is that line.
    void doReorderChild(FightPlayer* fighter, int z) override {
        RecordingScene::doReorderChild(fighter, z);
        calls.back() += " " + facingOf(fighter);
    }
};

TEST_F(FightPlayerFrames, AWalkOfThreeCellsTakesThreeSixteenthsOfASecondTurningAtEachCell) {
    RecordingFacings scene;
    FightPlayer* fighter = standing("wolf", 2, 2, 3);
    fighter->setDelegate(&scene);

    const Stopwatch watch;
    // From (2, 3) the first cell lies one column up, hence the plain "L" at once; the other two
    // lie one row up each, hence "L mirrored". The depths are column plus row: 3 + 3 = 6, then 7
    // and 8.
    fighter->doStartMoveToPoint({Point(3, 3), Point(3, 4), Point(3, 5)});
    EXPECT_EQ(facingOf(fighter), "L");
    const std::vector<std::string> shown = framesWhile(fighter, [&] { return scene.calls.size() < 4; });

    // Each cell takes 1/16 s, so three take 0.1875 s, and the arrival may come at most one frame
    // later.
    EXPECT_GT(watch.seconds(), 3.0 / 16);
    EXPECT_LE(watch.seconds(), 3.0 / 16 + kFrame);
    // Into each cell: its depth, facing the next one; then the end, once.
    EXPECT_THAT(scene.calls, ElementsAre("depth 6 L mirrored", "depth 7 L mirrored", "depth 8 L mirrored", "arrived"));
    stepFrames(10);
    EXPECT_EQ(scene.calls.size(), 4u);
    EXPECT_FALSE(fighter->isMoving());

    // The walk moves the node but not the fighter's cell: the position is that of (3, 5), while
    // getMapx and getMapy still give (2, 3) from doSetPlayerPosition. On arrival the figure also
    // turns back to its side's way and stands.
    EXPECT_EQ(fighter->getPosition(), FightPlayer::fieldPosition(Point(3, 5), visible()));
    EXPECT_EQ(fighter->getMapx(), 2);
    EXPECT_EQ(fighter->getMapy(), 3);
    EXPECT_EQ(facingOf(fighter), "R");
    EXPECT_EQ(figureFrame(fighter), "wolf_R_1_0.png");
    EXPECT_THAT(shown, testing::IsSupersetOf({"wolf_L_6_0.png", "wolf_L_6_1.png", "wolf_L_6_2.png"}));
}

TEST_F(FightPlayerTest, AWalkWithoutCellsEndsAtOnce) {
    FightPlayer* fighter = standing("wolf", 1, 2, 3);
    // The arrival is reported inside the call, without a tick, so a caller waiting for the end of
    // the walk is not left waiting when there is nowhere to go.
    fighter->doStartMoveToPoint({});
    EXPECT_THAT(scene_.calls, ElementsAre("arrived"));
    EXPECT_FALSE(fighter->isMoving());
    EXPECT_EQ(figureFrame(fighter), "wolf_L_1_0.png");
}

// ---- figure animations

TEST_F(FightPlayerFrames, InjuredDeathAndWalkPlayTheRowsOfTheFigureKind) {
    struct Case {
        int figureKind;
        int injured, death, walk;
    };
    // A player's figure has each of these actions one row earlier than the others: injured 3
    // against 4, death 4 against 5, walk 5 against 6. A wrong kind would show the neighbouring
    // action.
    for (const Case& c : {Case{FightPlayer::kPlayerFigure, 3, 4, 5}, Case{FightPlayer::kOtherFigure, 4, 5, 6}}) {
        SCOPED_TRACE(c.figureKind);
        FightPlayer* fighter = standing("wolf", 1, 2, 3, record(1000), c.figureKind);
        const std::string row = "wolf_L_";

        // From standing to standing again.
        fighter->doPlayInjuredAction();
        std::vector<std::string> injured = named(row + std::to_string(c.injured) + "_", {0, 1, 2, 3});
        injured.insert(injured.begin(), row + "1_0.png");
        injured.push_back(row + "1_0.png");
        // Action number 1 is standing. The condition is tested before the first step, so
        // doPlayInjuredAction must change the number at once or the loop would end straight away.
        EXPECT_THAT(framesWhile(fighter, [&] { return fighter->getActionNumber() != 1; }),
                    ElementsAreArray(injured));

        fighter->doStartMoveToPoint({Point(3, 3), Point(4, 3), Point(5, 3), Point(6, 3)});
        EXPECT_THAT(framesWhile(fighter, [&] { return fighter->isMoving() || scene_.callsOf("arrived").empty(); }),
                    testing::IsSupersetOf(named(row + std::to_string(c.walk) + "_", {0, 1, 2, 3})));
        // Both figure kinds share this recorder. An "arrived" kept from the first would satisfy
        // the wait for the second one's walk.
        scene_.calls.clear();

        // Injured with a death due: the death follows.
        fighter->setIsCheckDeath(true);
        fighter->doPlayInjuredAction();
        const std::vector<std::string> shown = framesWhile(fighter, [&] { return !fighter->getIsDeath(); });
        EXPECT_THAT(shown, testing::IsSupersetOf(named(row + std::to_string(c.death) + "_", {0, 1, 2, 3, 4})));
        EXPECT_EQ(shown.back(), row + std::to_string(c.death) + "_4.png");
        fighter->removeFromParent();
    }
}

TEST_F(FightPlayerFrames, AFighterWithoutHpDiesFadedAtDepthZeroAndAReviveEffectRaisesIt) {
    RoleVO* role = record(0, 1000, 4);
    // No death is asked for: standing with 0 HP is enough to bring it on.
    FightPlayer* fighter = standing("wolf", 2, 6, 2, role);
    const Stopwatch watch;
    const std::vector<std::string> shown = framesWhile(fighter, [&] { return !fighter->getIsDeath(); });

    std::vector<std::string> dying{"wolf_R_1_0.png"};
    for (const std::string& frame : named("wolf_R_5_", {0, 1, 2, 3, 4})) dying.push_back(frame);
    EXPECT_THAT(shown, ElementsAreArray(dying));
    // Five pictures but six intervals of 0.06 s, 0.36 s in all, give or take two frames.
    EXPECT_NEAR(watch.seconds(), 6 * 0.06, 2 * kFrame);
    EXPECT_EQ(fighter->getZOrder(), 0);
    EXPECT_EQ(fighter->getRoleSprite()->getOpacity(), FightPlayer::kDeadOpacity);
    EXPECT_EQ(fighter->getYy()->getOpacity(), FightPlayer::kDeadOpacity);
    EXPECT_FALSE(fighter->getTimer()->isVisible());
    EXPECT_FALSE(fighter->getSprHalo()->isVisible());
    // Death also empties the MP, which record() had set to 50.
    EXPECT_EQ(role->getCurrentMp(), 0);
    EXPECT_THAT(scene_.calls, ElementsAre("death done"));

    // Revived: the scene clears the death and flags the revival; the figure
    // stands again two frames before the effect's end.
    role->setCurrentHp(500);
    fighter->setIsDeath(false);
    fighter->setIsReviveRole(true);
    fighter->doSetSFX(BDSfx::create("heal", 4, 50, 0, 0, 0), "0", 1);
    fighter->doPlaySFX(FightPlayer::kAttackFrames);
    // The effect has four pictures, 0 to 3, so picture 2 is where the figure must be standing
    // again. Its depth returns to column 6 plus row 2.
    runUntil([&] { return fighter->getSfxSpr()->getFrameName() == "heal_0_2.png"; });
    EXPECT_EQ(figureFrame(fighter), "wolf_R_1_0.png");
    EXPECT_EQ(fighter->getZOrder(), 8);
    EXPECT_EQ(fighter->getRoleSprite()->getOpacity(), 255);
    EXPECT_TRUE(fighter->getTimer()->isVisible());
    EXPECT_TRUE(fighter->getSprHalo()->isVisible());
    EXPECT_FALSE(fighter->getIsReviveRole());
}

TEST_F(FightPlayerFrames, AFigureThatDiesDuringItsOwnAttackEndsTheAttackWithItsDeath) {
    FightPlayer* attacker = standing("wolf", 1, 2, 3);
    FightPlayer* target = standing("wolf", 2, 3, 3);
    posts_->posts.clear();
    attacker->doPlayAttackAction(2, target, 2);
    // Written straight to the record, before the attack has had a single tick, so the death
    // overtakes an attack that has posted nothing yet.
    attacker->getBattleRole()->setCurrentHp(0);
    attacker->doPlayDeathAction();

    framesWhile(attacker, [&] { return !attacker->getIsDeath(); });
    // Whoever waits for the attack's end still gets its mark although the death replaced the
    // swing. The forty frames below make sure that the interrupted attack neither posts again nor
    // takes the figure out of its last death frame.
    EXPECT_EQ(posts_->posts.back(), "frame 4");
    EXPECT_FALSE(attacker->isAttacking());
    EXPECT_EQ(figureFrame(attacker), "wolf_L_5_4.png");
    const size_t posted = posts_->posts.size();
    stepFrames(40);
    EXPECT_EQ(posts_->posts.size(), posted);
    EXPECT_EQ(figureFrame(attacker), "wolf_L_5_4.png");
}

TEST_F(FightPlayerFrames, AMissingFigureFrameIsLoggedOnceWhileTheFigureKeepsItsFrame) {
    FightPlayer* fighter = standing("lame", 1, 2, 3);
    const std::vector<std::string> shown = framesFor(fighter, 3.0);

    EXPECT_EQ(LogSink::count("lame_L_1_2.png"), 1u);
    // The message's fixed words are counted as well as the frame's name, so one line in total is
    // allowed although the standby loop passes the gap many times in three seconds.
    EXPECT_EQ(LogSink::count("没有纹理"), 1u);
    // Frame 2 is missing from the sheet, so frame 1 stays on through its turn and the list goes
    // from 1 to 3.
    EXPECT_THAT(std::vector<std::string>(shown.begin(), shown.begin() + 4),
                ElementsAre("lame_L_1_0.png", "lame_L_1_1.png", "lame_L_1_3.png", "lame_L_1_0.png"));
}

// ---- the skill effect

TEST_F(FightPlayerTest, ASkillEffectStartsAtItsFramePlaysOnTheClockAndEndsTheLastOneOnce) {
    FightPlayer* first = standing("wolf", 2, 5, 3);
    FightPlayer* second = standing("wolf", 2, 6, 4);
    first->doSetSFX(BDSfx::create("slash", 6, 100, 0, 1, 2), "R", 1);
    second->doSetSFX(BDSfx::create("heal", 4, 50, 0, 0, 0), "0", 1);
    // One effect at a time: a second one waits until the first is over.
    first->doSetSFX(BDSfx::create("heal", 4, 50, 0, 0, 0), "0", 1);
    EXPECT_THAT(scene_.calls, ElementsAre("effects +1", "effects +1"));

    // The effect is due at attack frame 2, so frame 1 leaves it waiting: still held by the
    // fighter, but not shown.
    first->doPlaySFX(1);
    EXPECT_TRUE(first->hasEffect());
    step();
    EXPECT_FALSE(first->getSfxSpr()->isVisible());

    const Stopwatch watch;
    // Six pictures of 100 ms make 0.6 s for the first effect, four of 50 ms make 0.2 s for the
    // second. The second is due from frame 0, so frame 2 starts it too.
    first->doPlaySFX(2);
    second->doPlaySFX(2);
    std::vector<std::string> shown;
    while (watch.seconds() < 1 && first->hasEffect()) {
        step();
        const std::string& frame = first->getSfxSpr()->getFrameName();
        if (first->getSfxSpr()->isVisible() && (shown.empty() || shown.back() != frame)) shown.push_back(frame);
    }
    EXPECT_GT(watch.seconds(), 0.6);
    EXPECT_LE(watch.seconds(), 0.6 + kFrame);
    EXPECT_THAT(shown, ElementsAreArray(named("slash_R_", {0, 1, 2, 3, 4, 5})));
    EXPECT_FALSE(first->getSfxSpr()->isVisible());
    // The shorter effect ended first, while the other ran: no wait from it.
    EXPECT_THAT(scene_.calls,
                ElementsAre("effects +1", "effects +1", "effects -1", "effects -1", "wait: effects ended"));
    EXPECT_EQ(scene_.sfxCount, 0);
}

TEST_F(FightPlayerTest, AnEffectWithoutItsFirstFrameIsNotCountedAndNeverStarts) {
    FightPlayer* fighter = standing("wolf", 2, 5, 3);
    // One effect has no pictures and the other's name is refused for its path. Both are dropped
    // when they are set, so a later start has nothing to play.
    for (const char* effect : {"ghost", "../slash"}) {
        SCOPED_TRACE(effect);
        fighter->doSetSFX(BDSfx::create(effect, 4, 50, 0, 0, 0), "0", 1);
        EXPECT_FALSE(fighter->hasEffect());
        fighter->doPlaySFX(FightPlayer::kAttackFrames);
        stepFrames(30);
        EXPECT_FALSE(fighter->getSfxSpr()->isVisible());
    }
    EXPECT_TRUE(LogSink::contains("refused the effect name \"../slash\""));
    EXPECT_TRUE(scene_.calls.empty());

    // Its end at the figure's death is not the end of a counted effect: no wait.
    fighter->getBattleRole()->setCurrentHp(0);
    fighter->doPlayDeathAction();
    runUntil([&] { return fighter->getIsDeath(); });
    // An "effects -1" here would have no "+1" before it and would take the scene's count below 0.
    EXPECT_THAT(scene_.calls, ElementsAre("death done"));
}

TEST_F(FightPlayerTest, ADirectedEffectTakesItsMirrorAndItsAttackersTurn) {
    struct Case {
        int mirror;
        float scale;
    };
    // Mirror 0 gives no direction of its own and shows the effect unmirrored.
    for (const Case& c : {Case{1, 1}, Case{-1, -1}, Case{0, 1}}) {
        SCOPED_TRACE(c.mirror);
        FightPlayer* fighter = standing("wolf", 2, 5, 3);
        fighter->doSetSFX(BDSfx::create("slash", 6, 100, 0, 1, 2), "R", c.mirror);
        EXPECT_EQ(fighter->getSfxSpr()->getScaleX(), c.scale);
        fighter->removeFromParent();
    }

    // Attacking, the effect follows the attacker's facing and mirror.
    FightPlayer* attacker = standing("wolf", 1, 4, 3);
    FightPlayer* target = standing("wolf", 2, 4, 4);
    // The target stands in the same column one row up, so the attacker turns to "L mirrored". The
    // effect was set with mirror 0, so the scale of -1 below can only come from that turn.
    attacker->doSetSFX(BDSfx::create("slash", 6, 100, 1, 1, 2), "L", 0);
    EXPECT_EQ(attacker->getSfxSpr()->getZOrder(), 0);
    attacker->doPlayAttackAction(2, target, 2);
    step();
    EXPECT_EQ(attacker->getSfxSpr()->getScaleX(), -1);
    EXPECT_EQ(attacker->getSfxDirect(), "L");
}

TEST_F(FightPlayerFrames, ASummonedFigureShowsAtTheLastFrameOfItsAppearance) {
    // place() rather than standing(), since the figure must still be hidden when its appearance
    // begins.
    FightPlayer* fighter = place("wolf", 2, 6, 2);
    fighter->setIsAddRold(true);
    fighter->doSetSFX(BDSfx::create("zhaohuan", 8, 100, 0, 0, 0), "0", 0);
    // Without the flag set above, doPlaySFX(0) would show the figure at once. With it, the parts
    // wait for picture 7, the last of eight, and picture 6 must still find the figure hidden.
    fighter->doPlaySFX(0);
    runUntil([&] { return fighter->getSfxSpr()->getFrameName() == "zhaohuan_0_6.png"; });
    EXPECT_FALSE(fighter->getRoleSprite()->isVisible());
    runUntil([&] { return fighter->getSfxSpr()->getFrameName() == "zhaohuan_0_7.png"; });
    EXPECT_TRUE(fighter->getRoleSprite()->isVisible());
    EXPECT_TRUE(fighter->getTimer()->isVisible());
    EXPECT_TRUE(fighter->getYy()->isVisible());
}

// ---- state effects

TEST_F(FightPlayerTest, StateEffectsLoopInBuffOrderOnceTheSkillEffectIsOver) {
    FightPlayer* fighter = standing("wolf", 2, 5, 3);
    // The buff's second value sets its turn: stun with 1 is shown before poison with 3, although
    // poison is added first.
    BDBuff* poison = BDBuff::create("poison", 3, BDSfx::create("poison", 4, 80, 0, 0, 0), nullptr);
    BDBuff* stun = BDBuff::create("stun", 1, BDSfx::create("stun", 4, 80, 0, 0, 0), nullptr);
    // Kept across frames, as the battle database's records are.
    engine::Array* kept = engine::Array::create();
    kept->addObject(poison);
    kept->addObject(stun);
    // This retain is paired with the release at the end of the test; until then the array holds
    // both buffs while frames are stepped.
    kept->retain();
    auto stateShown = [&] {
        return fighter->getStateSpr()->isVisible() ? fighter->getStateSpr()->getFrameName() : std::string("none");
    };

    fighter->doSetStateSFX(poison, true);
    fighter->doSetStateSFX(stun, true);
    fighter->doSetSFX(BDSfx::create("heal", 4, 50, 0, 0, 0), "0", 1);
    // The stun counts from the moment it is set, even while its pictures are held back by the
    // skill effect that has not started yet.
    EXPECT_TRUE(fighter->getIsYunXuan());
    EXPECT_EQ(stateShown(), "none");
    fighter->doPlaySFX(FightPlayer::kAttackFrames);
    runUntil([&] { return !fighter->hasEffect(); });
    EXPECT_EQ(stateShown(), "stun_0_0.png");
    std::vector<std::string> shown{stateShown()};
    for (int i = 0; i < 30 && shown.size() < 5; ++i) {
        step();
        if (stateShown() != shown.back()) shown.push_back(stateShown());
    }
    EXPECT_THAT(shown, ElementsAreArray(named("stun_0_", {0, 1, 2, 3, 0})));

    fighter->doSetStateSFX(stun, false);
    runUntil([&] { return stateShown().compare(0, 6, "poison") == 0; }, 10);
    EXPECT_EQ(fighter->getStateName(), "poison");
    // With no state left the loop is hidden at once, without a tick; changing over to another
    // state is given up to ten steps above.
    fighter->doSetStateSFX(poison, false);
    EXPECT_EQ(stateShown(), "none");
    EXPECT_FALSE(fighter->getIsYunXuan());

    // A round's buffs keep the states they name and drop the others.
    fighter->doSetStateSFX(poison, true);
    fighter->doSetStateSFX(stun, true);
    // No skill effect is running this time, so effectEnd is called directly to bring up the first
    // state.
    fighter->effectEnd();
    EXPECT_EQ(stateShown(), "stun_0_0.png");
    engine::Array* buffs = engine::Array::create();
    // A different record with the same name and no pictures of its own. The state survives because
    // the match goes by name, and it goes on playing the pictures it was set with.
    buffs->addObject(BDBuff::create("poison", 3, nullptr, nullptr));
    fighter->doCheckStateSFX(buffs);
    runUntil([&] { return stateShown().compare(0, 6, "poison") == 0; }, 10);
    EXPECT_EQ(fighter->getStateSfxArray()->count(), 1u);
    // A round without a buff list drops every state, just as an empty list would have nothing to
    // keep.
    fighter->doCheckStateSFX(nullptr);
    EXPECT_EQ(stateShown(), "none");
    EXPECT_EQ(fighter->getStateSfxArray()->count(), 0u);
    kept->release();
}

}  // namespace
