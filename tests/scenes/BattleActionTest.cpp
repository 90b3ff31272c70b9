// The battle scene playing skills on the engine clock: what each kind of effect
// data shows on its taker, a hit resolved once however often the attacker reports
// it, the end-of-action wait (effects shorter and longer than the attack, no
// attack animation, the default figure), the hold of a death, a summoned
// fighter, how the takers' effects face the actor, and the number tips and the
// floating names.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEProgress/CEProgress.h"
#include "scenes/BattleActionFixture.h"
#include "scenes/battle/BattleListView.h"
#include "scenes/battle/BattleViewLayer.h"

using battle_test::BattleActionTest;
using battle_test::cellText;
using battle_test::dataJson;
using battle_test::effectJson;
using battle_test::fighterJson;
using battle_test::kPair;
using battle_test::pairRound;
using battle_test::reportJson;
using battle_test::roundJson;
using battle_test::skillJson;
using battle_test::stateJson;
using engine::Point;
using testing_support::kFrame;

namespace {

// ---- what each kind of effect data shows on the fighter it takes

struct DataCase {
    const char* what;
    std::vector<std::pair<int, int>> data;
    // What shows as the hit is resolved: the tips of the taker (shown and
    // waiting), and the taker ("hp a/b mp c/d at (x,y) row r", "dead" when it
    // lies dead, "shakes" while the field shakes).
    std::vector<std::string> tips;
    const char* atHit;
    // The taker once the action has been answered.
    const char* after;
    const char* skill = "BITE";
    int wolfHp = 50;
};

// Named by what it shows in test lists.
void PrintTo(const DataCase& c, std::ostream* os) { *os << c.what; }

class EffectDataTest : public BattleActionTest, public testing::WithParamInterface<DataCase> {
protected:
    std::string taker() const {
        FightPlayer* wolf = fighter(2000);
        if (!wolf) return "none";
        const RoleVO* role = wolf->getBattleRole();
        std::string text = "hp " + std::to_string(role->getCurrentHp()) + "/" + std::to_string(role->getMaxHp()) +
                           " mp " + std::to_string(role->getCurrentMp()) + "/" + std::to_string(role->getMaxMp()) +
                           " at " + cellText(wolf->getMapx(), wolf->getMapy()) + " row " +
                           std::to_string(wolf->getActionNumber());
        if (wolf->getIsDeath()) text += " dead";
        if (wolf->getPosition() != scene_->getRolePositionByTilePoint(wolf->getMapx(), wolf->getMapy())) {
            text += " off its cell";
        }
        if (scene_->getGrid()[wolf->getMapx()][wolf->getMapy()] == 0) text += " cell free";
        if (scene_->numberOfRunningActions() > 0) text += " shakes";
        return text;
    }

    // The tips on the field and those still waiting, in order.
    std::vector<std::string> allTips() const {
        std::vector<std::string> all = tips();
        for (engine::Array* group : engine::each<engine::Array>(scene_->getTipsList())) {
            for (engine::CharMapLabel* tip : engine::each<engine::CharMapLabel>(group)) {
                char scale[16];
                std::snprintf(scale, sizeof scale, "%.1f", tip->getScale());
                const std::string& key = tip->getTexture()->getKey();
                all.push_back(tip->getString() + " " + key.substr(key.rfind('/') + 1) + " x" + scale);
            }
        }
        return all;
    }
};

TEST_P(EffectDataTest, TheTakerShowsWhatTheDataSays) {
    const DataCase& c = GetParam();
    play(reportJson(kPair, {pairRound({skillJson(c.skill, {effectJson(4, 2, dataJson(c.data))})}, c.wolfHp)}));
    std::string atHit;
    std::vector<std::string> shownTips;
    posts_->atHit = [&] {
        atHit = taker();
        shownTips = allTips();
    };
    untilStep("round end");
    EXPECT_EQ(shownTips, c.tips);
    EXPECT_EQ(atHit, c.atHit);
    EXPECT_EQ(taker(), c.after);
    EXPECT_EQ(posts_->hpPosts, 1);
    EXPECT_EQ(strayAnswers(), 0);
}

const char* const kUntouched = "hp 50/100 mp 50/100 at (2,3) row 1";

const DataCase kDataCases[] = {
    {"0: the dodge word", {{0, 0}}, {"\"#$ reduceFont.png x0.3"}, kUntouched, kUntouched},
    {"1: the block word", {{1, 0}}, {":; reduceFont.png x0.3"}, kUntouched, kUntouched},
    {"2: injured, then standing again", {{2, 0}}, {}, "hp 50/100 mp 50/100 at (2,3) row 4", kUntouched},
    {"3: dies", {{3, 0}}, {}, "hp 0/100 mp 0/100 at (2,3) row 5 cell free",
     "hp 0/100 mp 0/100 at (2,3) row 5 dead cell free"},
    // Revived while the taker's effect plays, before the hit; the cell it left
    // free when it fell stays free.
    {"4 with 16: a fallen taker revives through the taker's effect", {{4, 0}, {16, 40}}, {},
     "hp 40/100 mp 0/100 at (2,3) row 1 cell free", "hp 40/100 mp 0/100 at (2,3) row 1 cell free", "MEND", 0},
    {"5: the field shakes with the tip, the taker injured", {{5, 0}, {10, -8}}, {"-8 reduceFont.png x0.3"},
     "hp 42/100 mp 50/100 at (2,3) row 4 shakes", "hp 42/100 mp 50/100 at (2,3) row 1"},
    {"6 to 9: nothing", {{6, 1}, {7, 1}, {8, 1}, {9, 1}}, {}, kUntouched, kUntouched},
    {"10: a loss of HP", {{10, -30}}, {"-30 reduceFont.png x0.3"}, "hp 20/100 mp 50/100 at (2,3) row 1",
     "hp 20/100 mp 50/100 at (2,3) row 1"},
    {"10: a loss beyond what is left fells the taker", {{10, -80}}, {"-80 reduceFont.png x0.3"},
     "hp 0/100 mp 0/100 at (2,3) row 5 cell free", "hp 0/100 mp 0/100 at (2,3) row 5 dead cell free"},
    {"11: a gain of HP, capped, and no injury", {{2, 0}, {11, 80}}, {"+80 addFont.png x0.3"},
     "hp 100/100 mp 50/100 at (2,3) row 1", "hp 100/100 mp 50/100 at (2,3) row 1"},
    {"12: a loss of MP", {{12, -20}}, {"-20 recmp.png x0.3"}, "hp 50/100 mp 30/100 at (2,3) row 1",
     "hp 50/100 mp 30/100 at (2,3) row 1"},
    {"13: a gain of MP", {{13, 20}}, {"+20 recmp.png x0.3"}, "hp 50/100 mp 70/100 at (2,3) row 1",
     "hp 50/100 mp 70/100 at (2,3) row 1"},
    {"14: a small loss of HP, and every later tip small", {{10, -1}, {14, -30}, {10, -5}},
     {"-1 reduceFont.png x0.3", "-30 reduceFont.png x0.4", "-5 reduceFont.png x0.4"},
     "hp 14/100 mp 50/100 at (2,3) row 1", "hp 14/100 mp 50/100 at (2,3) row 1"},
    {"15: a small loss of MP", {{15, -20}}, {"-20 recmp.png x0.4"}, "hp 50/100 mp 30/100 at (2,3) row 1",
     "hp 50/100 mp 30/100 at (2,3) row 1"},
    {"16 and 17: HP and MP set", {{2, 0}, {16, 40}, {17, 10}}, {}, "hp 40/100 mp 10/100 at (2,3) row 1",
     "hp 40/100 mp 10/100 at (2,3) row 1"},
    {"18 and 19: the maxima set", {{18, 200}, {19, 300}}, {}, "hp 50/200 mp 50/300 at (2,3) row 1",
     "hp 50/200 mp 50/300 at (2,3) row 1"},
    {"20: knocked back to cell 13, column 4 of row 1", {{20, 13}}, {}, "hp 50/100 mp 50/100 at (4,1) row 1",
     "hp 50/100 mp 50/100 at (4,1) row 1"},
    {"20: a cell off the field is refused", {{20, 63}}, {}, kUntouched, kUntouched},
    {"other types: nothing", {{21, 5}, {-1, 5}}, {}, kUntouched, kUntouched},
};

INSTANTIATE_TEST_SUITE_P(Types, EffectDataTest, testing::ValuesIn(kDataCases),
                         [](const testing::TestParamInfo<DataCase>& info) {
                             std::string name = "case" + std::to_string(info.index) + "_type";
                             for (char c : std::string(info.param.what)) {
                                 if (c == ':') break;
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

// ---- one hit, once

TEST_F(BattleActionTest, AHitReportedOnManyFramesIsResolvedOnce) {
    play(reportJson(kPair, {pairRound({skillJson("BITE", {effectJson(4, 2, dataJson({{2, 0}, {10, -30}, {10, -5},
                                                                                     {20, 13}}))})})}));
    untilStep("action");
    FightPlayer* wolf = fighter(2000);
    ASSERT_NE(wolf, nullptr);
    int injuries = 0, moves = 0, row = wolf->getActionNumber();
    Point at = wolf->getPosition();
    std::vector<std::pair<engine::CharMapLabel*, unsigned long>> tipsShown;
    runUntil([&] {
        if (wolf->getActionNumber() == 4 && row != 4) ++injuries;
        row = wolf->getActionNumber();
        if (wolf->getPosition() != at) ++moves;
        at = wolf->getPosition();
        for (engine::CharMapLabel* tip : testing_support::findAllByClass<engine::CharMapLabel>(scene_)) {
            bool known = false;
            for (const auto& shown : tipsShown) known = known || shown.first == tip;
            if (!known) tipsShown.push_back({tip, engine::Director::getInstance()->getTotalFrames()});
        }
        return stepIndex("round end") >= 0;
    });

    EXPECT_GT(posts_->hitPosts, 1) << "the attacker reports its hit on every frame of the hit";
    EXPECT_EQ(posts_->hpPosts, 1);
    EXPECT_EQ(injuries, 1);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(cellText(wolf->getMapx(), wolf->getMapy()), cellText(4, 1));
    EXPECT_EQ(wolf->getPosition(), scene_->getRolePositionByTilePoint(4, 1));
    EXPECT_EQ(scene_->getGrid()[2][3], 0);
    EXPECT_EQ(scene_->getGrid()[4][1], 1);
    EXPECT_EQ(wolf->getZOrder(), 5);
    EXPECT_EQ(wolf->getBattleRole()->getCurrentHp(), 15);
    // One group of two tips, a tenth of a second apart.
    ASSERT_EQ(tipsShown.size(), 2u);
    EXPECT_EQ(tipsShown[0].first->getString(), "-30");
    EXPECT_EQ(tipsShown[1].first->getString(), "-5");
    EXPECT_NEAR((tipsShown[1].second - tipsShown[0].second) * kFrame, 0.1, kFrame);
    EXPECT_EQ(strayAnswers(), 0);
}

// ---- the end of an action

struct EndCase {
    const char* what;
    std::vector<std::string> fighters;
    std::string action;
    // When the action is answered, seconds after it began (one frame either way).
    double answered;
};

TEST_F(BattleActionTest, AnActionEndsOnceItsAttackAndItsEffectsAreOverAndTheLeastWaitHasPassed) {
    const std::string hit = effectJson(4, 2, dataJson({{2, 0}, {10, -10}}));
    // The attack ends with the first frame past 0.4 s (0.406), and its hit lands
    // on the first past 0.2 s; the wait of 0.2 s counts from the later of the
    // attack's end and the last effect's, on the frames after it.
    const EndCase cases[] = {
        {"a plain attack", kPair, skillJson("BITE", {hit}), 0.625},
        {"an effect that ends before the attack", kPair, skillJson("FLASH", {hit}), 0.625},
        {"an effect that outlasts the attack", kPair, skillJson("SLASH2", {hit}), 0.844},
        {"an action without attack animation: no least wait", kPair, skillJson("HOWL", {hit}), 0.031},
        {"the default figure attacks at once", {fighterJson(2, 1, "ghost"), fighterJson(4, 2)},
         skillJson("BITE", {hit}), 0.219},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogSink::clear();
        posts_->hpPosts = 0;
        play(reportJson(c.fighters, {pairRound({c.action})}));
        const int action = untilStep("action");
        const int next = untilStep("round end");
        EXPECT_NEAR(secondsBetween(action, next), c.answered, 1.01 * kFrame);
        EXPECT_EQ(posts_->hpPosts, 1);
        EXPECT_EQ(fighter(2000)->getBattleRole()->getCurrentHp(), 40);
        EXPECT_EQ(strayAnswers(), 0);
        manager()->removeBattleView();
        step();
    }
}

TEST_F(BattleActionTest, ADeathHoldsTheActionUntilItsAnimationEndsOrForAtMostSixTenths) {
    const std::string dies = effectJson(4, 2, dataJson({{3, 0}, {10, -50}}));
    const std::string tick = R"({"type": 2, "buff": "stun", "effects": [)" + dies + "]}";
    const EndCase cases[] = {
        // The hit lands with the attack's end (0.406 s); the death's five frames
        // and its end take six ticks of 0.06 s, and the wait, which sees the death
        // still pending on that frame, answers on the next.
        {"a death that plays out", kPair, skillJson("MAUL", {dies}), 0.797},
        {"a death without animation: held 0.6 s", {fighterJson(2, 1), fighterJson(4, 2, "ghost")},
         skillJson("MAUL", {dies}), 1.047},
        {"a death from a buff's tick is not waited for", kPair, tick, 0.031},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogSink::clear();
        play(reportJson(c.fighters, {pairRound({c.action})}));
        const int action = untilStep("action");
        const int next = untilStep("round end");
        EXPECT_NEAR(secondsBetween(action, next), c.answered, 1.01 * kFrame);
        EXPECT_EQ(fighter(2000)->getBattleRole()->getCurrentHp(), 0);
        EXPECT_EQ(strayAnswers(), 0);
        manager()->removeBattleView();
        step();
    }
}

// ---- a summoned fighter

TEST_F(BattleActionTest, ASummonedFighterTakesItsCellHiddenAndShowsWithItsEffect) {
    const std::string summon = R"(, "summon": )" + stateJson(4, 3, 1, 1, 40);
    play(reportJson({fighterJson(2, 1), fighterJson(4, 2), fighterJson(4, 3, "wolf", R"(, "summoned": true)")},
                    {pairRound({skillJson("MEND", {effectJson(4, 3, dataJson({}), summon)}, 4, 2, 0, 0)})}));
    const int action = untilStep("action");
    step();
    FightPlayer* summoned = fighter(2001);
    ASSERT_NE(summoned, nullptr);
    EXPECT_EQ(summoned->getPosition(), scene_->getRolePositionByTilePoint(1, 1));
    EXPECT_EQ(summoned->getZOrder(), 2);
    EXPECT_EQ(summoned->getPDirection(), "R");
    EXPECT_EQ(scene_->getGrid()[1][1], 1);
    EXPECT_EQ(summoned->getBattleRole()->getCurrentHp(), 40);
    EXPECT_EQ(summoned->getBattleRole()->getStatus(), BattleScene::kOwnSideStatus) << "summoned by its own side";
    EXPECT_EQ(scene_->getDefensers()->count(), 2u);
    EXPECT_EQ(scene_->getBattleView()->getBattleList2()->getData(), scene_->getDefensers());

    // Hidden until the last of the four frames of its effect ("heal").
    std::vector<std::string> shownWith;
    runUntil([&] {
        const bool shown = summoned->getRoleSprite()->isVisible();
        if (shown && shownWith.empty()) shownWith.push_back(summoned->getSfxSpr()->getFrameName());
        return stepIndex("round end") >= 0;
    });
    EXPECT_EQ(shownWith, std::vector<std::string>{"heal_0_3.png"});
    EXPECT_TRUE(summoned->getTimer()->isVisible());
    EXPECT_TRUE(summoned->getYy()->isVisible());
    // The effect (0.24 s from the attack's first frame) is over before the attack.
    EXPECT_NEAR(secondsBetween(action, stepIndex("round end")), 0.625, 1.01 * kFrame);
    EXPECT_EQ(strayAnswers(), 0);
}

// ---- the takers' effects face the actor

TEST_F(BattleActionTest, TheTakersEffectsFaceTheActorFromEachOfItsEightNeighbours) {
    struct Neighbour {
        int x, y;
        const char* direction;
        float mirror;
    };
    // Around the actor on (4, 3): from the left the effect faces "R", from the
    // right "L", unmirrored; in its column mirrored, "R" above it, "L" below.
    const Neighbour neighbours[] = {
        {3, 2, "R", 1}, {4, 2, "R", -1}, {5, 2, "L", 1}, {3, 3, "R", 1},
        {5, 3, "L", 1}, {3, 4, "R", 1},  {4, 4, "L", -1}, {5, 4, "L", 1},
    };
    std::vector<std::string> fighters{fighterJson(2, 1)}, states{stateJson(2, 1, 4, 3)}, effects;
    for (int i = 0; i < 8; ++i) {
        fighters.push_back(fighterJson(4, 10 + i));
        states.push_back(stateJson(4, 10 + i, neighbours[i].x, neighbours[i].y));
        effects.push_back(effectJson(4, 10 + i, dataJson({})));
    }
    play(reportJson(fighters, {roundJson(states, {skillJson("CUT", effects, 2, 1, 4, 10)})}));
    untilStep("action");
    stepFrames(3);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(cellText(neighbours[i].x, neighbours[i].y));
        FightPlayer* taker = fighter(2000 + i);
        ASSERT_NE(taker, nullptr);
        EXPECT_EQ(taker->getSfxDirect(), neighbours[i].direction);
        EXPECT_EQ(taker->getSfxSpr()->getScaleX(), neighbours[i].mirror);
        EXPECT_EQ(taker->getSfxSpr()->getFrameName().substr(0, 8), std::string("slash_") + neighbours[i].direction + "_");
        EXPECT_TRUE(taker->getSfxSpr()->isVisible());
    }
}

// ---- number tips and names

TEST_F(BattleActionTest, TipsPopRiseHoldAndFadeOneAfterAnotherAndTheFieldShakesWithTheFirst) {
    play(reportJson(kPair, {pairRound({skillJson(
                               "BITE", {effectJson(4, 2, dataJson({{5, 0}, {10, -1}, {10, -2}, {14, -3}}))})})}));
    untilStep("action");
    struct Seen {
        engine::CharMapLabel* tip;
        unsigned long frame;
        Point start;
        float startScale;
    };
    std::vector<Seen> seen;
    bool shook = false;
    auto watch = [&] {
        for (engine::CharMapLabel* tip : testing_support::findAllByClass<engine::CharMapLabel>(scene_)) {
            bool known = false;
            for (const Seen& s : seen) known = known || s.tip == tip;
            if (!known) {
                tip->retain();
                seen.push_back({tip, engine::Director::getInstance()->getTotalFrames(), tip->getPosition(),
                                tip->getScale()});
            }
        }
        shook = shook || scene_->getPosition() != Point(0, 0);
    };
    ASSERT_TRUE(runUntil([&] {
        watch();
        return seen.size() == 3;
    }));
    ASSERT_EQ(seen.size(), 3u);
    const FightPlayer* wolf = fighter(2000);
    const Point over = wolf->getPosition() + Point(0, (wolf->getContentSize().height - 16) / 2);
    for (const Seen& s : seen) EXPECT_EQ(s.start, Point(std::trunc(over.x), std::trunc(over.y)));
    EXPECT_EQ(seen[1].frame - seen[0].frame, 7u) << "a tenth of a second apart";
    EXPECT_EQ(seen[2].frame - seen[1].frame, 7u);

    // Each pops over 0.2 s and rises over 0.1 s: 30, then 45 over a tip at the
    // same x, then 30 again; the small one pops twice its size.
    stepFrames(20);
    const float rises[] = {30, 45, 30};
    const float pops[] = {1.5f, 1.5f, 2.0f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].tip->getParent(), scene_);
        EXPECT_EQ(seen[i].tip->getZOrder(), BattleScene::kTipZOrder);
        EXPECT_EQ(seen[i].tip->getPosition(), seen[i].start + Point(0, rises[i]));
        EXPECT_FLOAT_EQ(seen[i].tip->getScale(), seen[i].startScale * pops[i]);
    }
    EXPECT_EQ(seen[2].tip->getOpacity(), 255) << "held";
    EXPECT_TRUE(shook);
    EXPECT_EQ(scene_->getPosition(), Point(0, 0)) << "back in its place";
    // They fade out over 0.8 s after a hold of 0.3 s, and go.
    stepFrames(40);
    EXPECT_GT(seen[0].tip->getOpacity(), 0);
    EXPECT_LT(seen[0].tip->getOpacity(), 255);
    stepFrames(40);
    for (const Seen& s : seen) {
        EXPECT_EQ(s.tip->getParent(), nullptr);
        s.tip->release();
    }
}

TEST_F(BattleActionTest, TheSkillsNameFloatsOverItsActorWhoPaysItsCost) {
    play(reportJson(kPair, {pairRound({skillJson("BITE", {effectJson(4, 2, dataJson({{10, -1}}))}, 2, 1, 4, 2, 20)})}));
    untilStep("action");
    auto* name = dynamic_cast<ce::CELabelTTFStroke*>(testing_support::findByText(scene_, "Bite"));
    ASSERT_NE(name, nullptr);
    const FightPlayer* biter = fighter(1000);
    EXPECT_EQ(name->getParent(), scene_);
    EXPECT_EQ(name->getZOrder(), BattleScene::kNameZOrder);
    EXPECT_EQ(name->getPosition(), biter->getPosition() + Point(0, (biter->getContentSize().height + 20) / 2));
    EXPECT_EQ(name->getColor(), engine::Rgb(255, 210, 90));
    EXPECT_EQ(biter->getBattleRole()->getCurrentMp(), 30);
    EXPECT_EQ(biter->getBattleRole()->getMaxMp(), 100);
    name->retain();
    // Its steps (0.1 s each before the battle's first tip, 0.2 s after) and a fade of 0.5 s.
    stepFrames(46);
    EXPECT_EQ(name->getParent(), nullptr);
    name->release();
}

}  // namespace
