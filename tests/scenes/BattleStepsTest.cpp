// The battle scene playing the other steps of a report on the engine clock: a
// round's start (fighters moved or made, their appearance waited for, their state
// loops), a buff's tick, an item, a move (its path, its tiles and the grid), a
// defence; a report that names fighters, skills and buffs nobody knows still
// plays to its end; a stop in the middle of a blow goes to the outcome; and a
// whole fight with every kind of step, each answered exactly once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/tilemap/TileLayer.h"
#include "scenes/BattleActionFixture.h"
#include "scenes/battle/BattleListView.h"
#include "scenes/battle/BattleTableViewCell.h"
#include "ces/CEButton/CEButton.h"
#include "engine/text/TtfLabel.h"
#include "scenes/battle/BattleViewLayer.h"
#include "database/BDBuff.h"

using battle_test::BattleActionTest;
using battle_test::cellText;
using battle_test::dataJson;
using battle_test::effectJson;
using battle_test::fighterJson;
using battle_test::kPair;
using battle_test::listJson;
using battle_test::pairRound;
using battle_test::reportJson;
using battle_test::roundJson;
using battle_test::skillJson;
using battle_test::stateJson;
using engine::Point;
using testing_support::kFrame;

namespace {

std::string statusJson(const std::string& buff, const std::vector<std::string>& effects) {
    return R"({"type": 2, "buff": ")" + buff + R"(", "effects": )" + listJson(effects) + "}";
}

std::string itemJson(int articleId, const std::vector<std::string>& effects, int actorType = 2, int actorId = 1) {
    return R"({"type": 3, "actorType": )" + std::to_string(actorType) + R"(, "actorId": )" + std::to_string(actorId) +
           R"(, "targetType": 4, "targetId": 2, "articleId": )" + std::to_string(articleId) +
           R"(, "effects": )" + listJson(effects) + "}";
}

std::string moveJson(int x, int y, int actorType = 2, int actorId = 1) {
    return R"({"type": 4, "actorType": )" + std::to_string(actorType) + R"(, "actorId": )" +
           std::to_string(actorId) + R"(, "x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) + "}";
}

std::string defenceJson(int actorType = 4, int actorId = 2) {
    return R"({"type": 6, "actorType": )" + std::to_string(actorType) + R"(, "actorId": )" +
           std::to_string(actorId) + "}";
}

class BattleStepsTest : public BattleActionTest {
protected:
    // Seconds from the step `prefix` to the one after it, played until that one came.
    double playedFor(const std::string& prefix) {
        const int at = untilStep(prefix);
        if (at < 0) return -1;
        runUntil([&] { return static_cast<int>(steps().size()) > at + 1; }, 400);
        if (static_cast<int>(steps().size()) <= at + 1) return -1;
        return secondsBetween(at, at + 1);
    }

    // The colour of a tile of the field: "w" white, "g" green, "y" yellow, "?" other.
    std::string tile(int x, int y) const {
        engine::Sprite* sprite = scene_->getLy()->tileAt(x, y);
        if (!sprite) return "-";
        const engine::Rgb c = sprite->getColor();
        if (c == engine::Rgb(255, 255, 255)) return "w";
        if (c == engine::Rgb(0, 255, 0)) return "g";
        if (c == engine::Rgb(255, 255, 0)) return "y";
        return "?";
    }
    // The field's tiles row by row, "w" for white and so on.
    std::string tiles() const {
        std::string all;
        for (int y = 0; y < BattleScene::kRows; ++y) {
            for (int x = 0; x < BattleScene::kColumns; ++x) all += tile(x, y);
            all += y + 1 < BattleScene::kRows ? "/" : "";
        }
        return all;
    }
};

// ---- a round's start

TEST_F(BattleStepsTest, ARoundStartWaitsForTheAppearanceOfNewFightersOnlyAndMovesTheKnownOnes) {
    const std::string nothing = skillJson("BITE", {effectJson(4, 2, dataJson({}))});
    // The wolf takes two buffs whose loops it keeps while they last.
    const std::string buffs =
        skillJson("CUT", {effectJson(4, 2, dataJson({}), R"(, "buffChanges": {"venom": "1", "stun": "1"})")});
    play(reportJson({fighterJson(2, 1), fighterJson(4, 2), fighterJson(4, 3)},
                    {pairRound({buffs}),
                     roundJson({stateJson(2, 1, 6, 3), stateJson(4, 2, 3, 4, 50, R"(, "buffs": ["stun"])")},
                               {nothing}),
                     roundJson({stateJson(2, 1, 6, 3), stateJson(4, 2, 3, 4), stateJson(4, 3, 1, 5)}, {nothing})}));

    // Two new fighters: the start waits for their appearance (eight frames of
    // 0.08 s) and the least wait after it.
    const double first = playedFor("round 0");
    EXPECT_GT(first, 0.6);
    EXPECT_LT(first, 1.2);
    EXPECT_EQ(scene_->getBattleView()->getBoutName()->getString(), "01");
    EXPECT_EQ(scene_->getBattleView()->getBattleList1()->getData(), scene_->getAttackers());
    EXPECT_EQ(scene_->getBattleView()->getBattleList2()->getData(), scene_->getDefensers());
    EXPECT_TRUE(scene_->getBattleView()->getQuickBattle()->isVisible()) << "the first action shows the quick battle";
    auto loopsOf = [](FightPlayer* fighter) {
        std::vector<std::string> names;
        for (BDBuff* buff : engine::each<BDBuff>(fighter->getStateSfxArray())) names.push_back(buff->getName());
        return names;
    };
    untilStep("round end 0");
    EXPECT_EQ(loopsOf(fighter(2000)), (std::vector<std::string>{"stun", "venom"})) << "in buff order";

    // Nobody new: answered on the manager's next frame; the wolf goes to its cell
    // and keeps the loops of the buffs it still has.
    EXPECT_LE(playedFor("round 1"), 2 * kFrame);
    FightPlayer* wolf = fighter(2000);
    EXPECT_EQ(wolf->getPosition(), scene_->getRolePositionByTilePoint(3, 4));
    EXPECT_EQ(scene_->getBattleView()->getBoutName()->getString(), "02");
    EXPECT_EQ(loopsOf(wolf), std::vector<std::string>{"stun"});

    // One new fighter in a later round: placed, and waited for again.
    EXPECT_GT(playedFor("round 2"), 0.6);
    ASSERT_NE(fighter(2001), nullptr);
    EXPECT_EQ(fighter(2001)->getPosition(), scene_->getRolePositionByTilePoint(1, 5));
    EXPECT_EQ(scene_->getDefensers()->count(), 2u);
    EXPECT_EQ(strayAnswers(), 0);
}

// ---- a buff's tick, an item, a defence

TEST_F(BattleStepsTest, TicksItemsAndDefencesEndAsTheirEffectsAllow) {
    const std::string hurt = effectJson(4, 2, dataJson({{2, 0}, {10, -10}}));
    const std::string heal = effectJson(4, 2, dataJson({{11, 5}}));
    const struct {
        const char* what;
        std::string action;
        // The answer comes after this long (seconds, more than `from`, less than `to`).
        double from, to;
        // The wolf's HP once answered, the name floated, the tips shown.
        int hp;
        const char* name;
        std::vector<std::string> tips;
    } cases[] = {
        {"a tick without effects ends at once", statusJson("venom", {}), 0, 2 * kFrame, 50, nullptr, {}},
        {"a tick of a buff nobody knows ends at once", statusJson("nobody", {hurt}), 0, 2 * kFrame, 40, nullptr,
         {"-10 reduceFont.png x0.3"}},
        {"a tick waits for its activation effect (4 of 60 ms)", statusJson("venom", {hurt}), 0.2, 0.35, 40,
         nullptr, {"-10 reduceFont.png x0.3"}},
        {"an item with an effect and no attack waits for its effect and the least wait", itemJson(7, {heal}), 0.4,
         0.5, 55, "Tonic", {"+5 addFont.png x0.3"}},
        {"an item without an effect shows its attack, but none of its takers' numbers", itemJson(8, {hurt}), 0.55,
         0.7, 50, "Pebble", {}},
        {"an item nobody knows shows nothing and ends after the least wait", itemJson(99, {hurt}), 0.19, 0.25, 50,
         nullptr, {}},
        {"a defence ends at once", defenceJson(), 0, 2 * kFrame, 50, nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogSink::clear();
        play(reportJson(kPair, {pairRound({c.action})}));
        std::vector<std::string> shown;
        posts_->atHit = [&] { shown = tips(); };
        const int action = untilStep("action");
        if (c.name) {
            EXPECT_NE(testing_support::findByText(scene_, c.name), nullptr);
        }
        const int next = untilStep("round end");
        const double took = secondsBetween(action, next);
        EXPECT_GT(took, c.from);
        EXPECT_LE(took, c.to);
        EXPECT_EQ(fighter(2000)->getBattleRole()->getCurrentHp(), c.hp);
        // The tips start with the hit.
        EXPECT_EQ(shown, c.tips);
        EXPECT_EQ(strayAnswers(), 0);
        posts_->atHit = nullptr;
        manager()->removeBattleView();
        step();
    }
}

// ---- a move

TEST_F(BattleStepsTest, AMoveWalksItsPathColoursItsTilesAndTheGridFollows) {
    for (const char* icon : {"battle_state1.png", "battle_state2.png", "battle_state3.png"}) {
        testing_support::addFrame(icon, 12, 12);
    }
    play(reportJson(kPair, {pairRound({moveJson(6, 0)})}));
    const int action = untilStep("action");
    FightPlayer* biter = fighter(1000);
    // The path from (6, 3) up to (6, 0): three cells green, the mover's own yellow
    // (the fixture's field has no tiles on (4, 2) and (8, 6)).
    EXPECT_EQ(tiles(), "wwwwwwgww/wwwwwwgww/wwww-wgww/wwwwwwyww/wwwwwwwww/wwwwwwwww/wwwwwwww-");
    // The mover is marked acting; the participant list shows it (and clears the mark).
    auto* row = dynamic_cast<BattleTableViewCell*>(scene_->getBattleView()->getBattleList1()->getTableView()->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->getStateFrame1()->isVisible());
    EXPECT_FALSE(row->getStateFrame2()->isVisible());
    EXPECT_EQ(cellText(biter->getPrvMapx(), biter->getPrvMapy()), cellText(6, 3));
    EXPECT_EQ(cellText(biter->getMapx(), biter->getMapy()), cellText(6, 0));
    EXPECT_EQ(scene_->getGrid()[6][3], 0);
    EXPECT_EQ(scene_->getGrid()[6][0], 1);
    // Three cells at 16 a second, answered as the walk ends.
    const int next = untilStep("round end");
    EXPECT_NEAR(secondsBetween(action, next), 3.0 / 16, 2 * kFrame);
    EXPECT_EQ(biter->getPosition(), scene_->getRolePositionByTilePoint(6, 0));
    EXPECT_EQ(biter->getZOrder(), 6);
    EXPECT_EQ(strayAnswers(), 0);
}

TEST_F(BattleStepsTest, AMoveThatCannotBeWalkedEndsAtOnceAndAMoveOffTheFieldChangesNothing) {
    // The wolf on (2, 3) fenced in by three fighters and the field's edge... the
    // biter asked to walk onto a cell held by another: no path.
    const std::vector<std::string> three = {fighterJson(2, 1), fighterJson(4, 2), fighterJson(4, 3)};
    const struct {
        const char* what;
        std::string action;
        // The biter's cell in the grid once answered, and where it is drawn.
        const char* cell;
        const char* drawnOn;
        bool logged;
    } cases[] = {
        {"no way to a held cell: drawn where it stood, the grid on the target", moveJson(1, 5), "(1,5)", "(6,3)",
         true},
        {"a cell off the field is refused", moveJson(9, 2), "(6,3)", "(6,3)", true},
        {"a fighter nobody knows does not move", moveJson(1, 1, 2, 77), "(6,3)", "(6,3)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogSink::clear();
        play(reportJson(three, {roundJson({stateJson(2, 1, 6, 3), stateJson(4, 2, 2, 3), stateJson(4, 3, 1, 5)},
                                          {c.action})}));
        const int action = untilStep("action");
        const int next = untilStep("round end");
        EXPECT_LE(secondsBetween(action, next), 2 * kFrame);
        FightPlayer* biter = fighter(1000);
        EXPECT_EQ(cellText(biter->getMapx(), biter->getMapy()), c.cell);
        int x = 0, y = 0;
        for (x = 0; x < BattleScene::kColumns; ++x) {
            for (y = 0; y < BattleScene::kRows; ++y) {
                if (biter->getPosition() == scene_->getRolePositionByTilePoint(x, y)) break;
            }
            if (y < BattleScene::kRows) break;
        }
        EXPECT_EQ(cellText(x, y), c.drawnOn);
        EXPECT_EQ(logged("refused") + logged("finds no way") + logged("not on the field") > 0, c.logged);
        EXPECT_EQ(strayAnswers(), 0);
        manager()->removeBattleView();
        step();
    }
}

// ---- reports that name what nobody knows

TEST_F(BattleStepsTest, AReportOfUnknownFightersSkillsAndBuffsPlaysToItsEnd) {
    const std::string hurt = effectJson(4, 2, dataJson({{2, 0}, {10, -10}}));
    const std::string stranger = effectJson(4, 66, dataJson({{3, 0}, {10, -99}}), R"(, "buffChanges": {"x": "1"})");
    const std::string ghostSummon = effectJson(4, 2, dataJson({}), R"(, "summon": )" + stateJson(4, 55, 0, 0));
    play(reportJson(kPair, {pairRound({
                                skillJson("BITE", {hurt}, 2, 88, 4, 2),         // an actor nobody knows
                                skillJson("NOPE", {hurt, stranger}),           // a skill nobody knows
                                skillJson("BITE", {stranger}, 2, 1, 4, 66),    // a target nobody knows
                                statusJson("nobody", {stranger}),
                                itemJson(7, {hurt}, 2, 88),
                                skillJson("MEND", {ghostSummon}, 4, 2, 0, 0),  // a summon not in the roster
                            })}));
    ASSERT_GE(untilStep("end", 1200), 0);
    EXPECT_EQ(steps().size(), 10u) << recorder_->steps();
    // Only the skill nobody knows lands, as a plain blow.
    EXPECT_EQ(fighter(2000)->getBattleRole()->getCurrentHp(), 40);
    EXPECT_EQ(scene_->getPlayList()->count(), 2u);
    EXPECT_EQ(strayAnswers(), 0);
    EXPECT_TRUE(playOut(reports_.back()));
}

TEST_F(BattleStepsTest, AnEffectSheetNameThatLeavesItsFolderIsRefusedAndTheBlowGoesOn) {
    // "curse" loops the effect "../evil".
    play(reportJson(kPair, {pairRound({skillJson(
                               "CUT", {effectJson(4, 2, dataJson({{10, -10}}), R"(, "buffChanges": {"curse": "1"})")})})}));
    ASSERT_GE(untilStep("round end"), 0);
    EXPECT_EQ(logged("refused the figure sheet name \"../evil\""), 1);
    for (const engine::String* name : engine::each<engine::String>(scene_->getPrvSrc())) {
        EXPECT_EQ(name->str().find(".."), std::string::npos) << name->str();
    }
    EXPECT_EQ(fighter(2000)->getBattleRole()->getCurrentHp(), 40);
    EXPECT_EQ(strayAnswers(), 0);
}

// ---- a stop in the middle of a blow

TEST_F(BattleStepsTest, AStopInTheMiddleOfABlowGoesToTheOutcomeAndNothingAnswersLater) {
    play(reportJson(kPair, {pairRound({skillJson("SLASH2", {effectJson(4, 2, dataJson({{2, 0}, {10, -10}}))}),
                                       skillJson("BITE", {})})}));
    untilStep("action");
    stepFrames(10);
    scene_->getBattleView()->doStopPlay(nullptr);
    EXPECT_TRUE(scene_->getIsSkip());
    EXPECT_EQ(manager()->getState(), BattleManager::kIdle);
    const size_t played = steps().size();
    stepFrames(120);
    EXPECT_EQ(steps().size(), played) << recorder_->steps();
    EXPECT_EQ(strayAnswers(), 0);
}

// ---- a whole fight

TEST_F(BattleStepsTest, AFightWithEveryKindOfStepAnswersEachOnceAndReachesItsEnd) {
    const std::vector<std::string> fighters = {fighterJson(2, 1), fighterJson(4, 2), fighterJson(4, 3),
                                               fighterJson(4, 4, "wolf", R"(, "summoned": true)")};
    const std::string round0 = roundJson(
        {stateJson(2, 1, 6, 3), stateJson(4, 2, 2, 3), stateJson(4, 3, 2, 5, 30)},
        {skillJson("BITE", {effectJson(4, 2, dataJson({{2, 0}, {10, -20}, {20, 13}}))}),
         skillJson("MEND", {effectJson(4, 4, dataJson({}), R"(, "summon": )" + stateJson(4, 4, 1, 1, 60))}, 4, 2, 0,
                   0),
         moveJson(5, 3), defenceJson(4, 3),
         skillJson("MAUL", {effectJson(4, 3, dataJson({{2, 0}, {10, -30}, {3, 0}}))}, 2, 1, 4, 3)});
    const std::string round1 = roundJson(
        {stateJson(2, 1, 5, 3), stateJson(4, 2, 4, 1, 80, R"(, "buffs": ["stun"])"), stateJson(4, 3, 2, 5, 0),
         stateJson(4, 4, 1, 1, 60)},
        {statusJson("venom", {effectJson(4, 2, dataJson({{10, -5}}))}), itemJson(7, {effectJson(2, 1, dataJson({{11, 9}}))}),
         skillJson("CUT", {effectJson(4, 2, dataJson({{2, 0}, {10, -75}, {3, 0}})),
                           effectJson(4, 4, dataJson({{2, 0}, {10, -60}, {3, 0}}))}, 2, 1, 4, 2)});
    play(reportJson(fighters, {round0, round1}));
    ASSERT_GE(untilStep("end", 2400), 0);
    EXPECT_EQ(recorder_->steps(),
              "start Pack-Wolves | round 0: 1000,2000,2001 | action 1 | action 1 | action 4 | action 6 | action 1 | "
              "round end 0 | round 1: 1000,2000,2001,2002 | action 2 | action 3 | action 1 | round end 1 | end");
    // The knock-back, the summon, the move, the deaths.
    EXPECT_EQ(cellText(fighter(2000)->getMapx(), fighter(2000)->getMapy()), cellText(4, 1));
    ASSERT_NE(fighter(2002), nullptr);
    EXPECT_TRUE(fighter(2002)->getRoleSprite()->isVisible());
    EXPECT_EQ(cellText(fighter(1000)->getMapx(), fighter(1000)->getMapy()), cellText(5, 3));
    for (int dead : {2000, 2001, 2002}) {
        SCOPED_TRACE(dead);
        EXPECT_EQ(fighter(dead)->getBattleRole()->getCurrentHp(), 0);
        EXPECT_EQ(scene_->getGrid()[fighter(dead)->getMapx()][fighter(dead)->getMapy()], 0);
    }
    EXPECT_TRUE(playOut(reports_.back()));
    EXPECT_EQ(strayAnswers(), 0);
    EXPECT_EQ(logged("unanswered"), 0);
}

}  // namespace
