// The battle playback manager's machine on the engine clock: the steps it hands
// the scene for reports of every shape, one step a frame and one per callback();
// a stray callback(), the skip flag, a replay; and what the end of a battle does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/FigureAddition.h"
#include "Models/model/SimpleAwardVO.h"
#include "ces/CEButton/CEButton.h"
#include "engine/base/Log.h"
#include "game/controller/BattleReportController.h"
#include "game/util/GameUtil.h"
#include "scenes/BattleFixture.h"

using battle_test::BattleFixture;
using battle_test::StepRecorder;
using battle_test::ViewRemovedWatcher;

namespace {

// ---- reports of a given shape: Ann (role type 1, id 5) against wolves (type 4)

const char* const kTwoFighters =
    R"("roles": [{"roleType": 1, "roleId": 5, "roleName": "Ann"}, {"roleType": 4, "roleId": 9, "roleName": "Wolf"}])";
// Ann stands between the two wolves here, so the roster order differs from the order in states().
// The case that uses this list still expects 1000 for her and 2000 and 2001 for the wolves.
const char* const kThreeFighters =
    R"("roles": [{"roleType": 4, "roleId": 9, "roleName": "Wolf"}, {"roleType": 1, "roleId": 5, "roleName": "Ann"},
                 {"roleType": 4, "roleId": 10, "roleName": "Wolf"}])";

// With `third` a start state for wolf 10 is added, which fits kThreeFighters; without it the list
// matches kTwoFighters. The closing bracket is appended in both cases, so the raw strings above
// must leave the list open.
std::string states(bool third = false) {
    return std::string(R"("initRoleStatus": [{"roleType": 1, "roleId": 5, "hp": 80, "maxHp": 80, "x": 6, "y": 3},
                        {"roleType": 4, "roleId": 9, "hp": 50, "maxHp": 50, "x": 2, "y": 3})") +
           (third ? R"(, {"roleType": 4, "roleId": 10, "hp": 50, "maxHp": 50, "x": 2, "y": 5})" : "") + "]";
}

// A count of 0 gives "actions": [], a list that is present but empty. That is a different report
// from one without the key, which round() makes from a negative count.
std::string actions(int count) {
    std::string list;
    for (int i = 0; i < count; ++i) list += std::string(i ? ", " : "") + R"({"type": 6, "actorId": 5, "actorType": 1})";
    return R"("actions": [)" + list + "]";
}

// Two switches shape the round: a negative actionCount leaves the actions key out, and withStates
// = false leaves the start states out. round(-1) holds states alone, round(0) states and an empty
// list, round(1, false) one action alone. The comma goes in only when something stands before the
// actions, so the JSON stays valid.
std::string round(int actionCount, bool withStates = true) {
    std::string body = withStates ? states() : std::string();
    if (actionCount >= 0) body += (body.empty() ? "" : ", ") + actions(actionCount);
    return "{" + body + "}";
}

// The rounds are joined as plain text and not checked, so a case can pass "{}" or a hand-written
// round. An empty vector gives "rounds": [].
std::string fight(const std::vector<std::string>& rounds, const char* fighters = kTwoFighters) {
    std::string list;
    for (const std::string& r : rounds) list += (list.empty() ? "" : ", ") + r;
    return R"({"attackerName": "Ann", "defenderName": "Wolves", )" + std::string(fighters) + R"(, "rounds": [)" + list +
           "]}";
}

// The fights are joined as text too, which lets a case put a bare "null" between two real fights.
// The result has to end in the closing brace of the report object, because outcomeReport() removes
// that last character to add more keys.
std::string reportOf(const std::vector<std::string>& fights, bool victory = true) {
    std::string list;
    for (const std::string& f : fights) list += (list.empty() ? "" : ", ") + f;
    return R"({"battleId": 77, "victory": )" + std::string(victory ? "true" : "false") + R"(, "fights": [)" + list +
           "]}";
}

// `steps` is the whole text expected from StepRecorder::steps(), with " | " between the steps; an
// empty string means that the scene was handed no step.
struct MachineCase {
    const char* what;
    std::string report;
    const char* steps;
};

// "round 0: 1000,2000" names the round and the fighters that got a start state: 1000 is Ann, 2000
// the first wolf, 2001 the second. When the only known state is Ann's, the text shrinks to "round
// 0: 1000". A round without states has no round step but still ends with "round end". Rounds count
// from 0 again in the second fight.
const MachineCase kMachineCases[] = {
    {"one fight of two rounds of two actions", reportOf({fight({round(2), round(2)})}),
     "start Ann-Wolves | round 0: 1000,2000 | action 6 | action 6 | round end 0 | round 1: 1000,2000 | action 6 | "
     "action 6 | round end 1 | end"},
    {"two fights, the second numbered afresh",
     reportOf({fight({round(1)}),
               fight({"{" + states(true) + ", " + actions(1) + "}"}, kThreeFighters)}),
     "start Ann-Wolves | round 0: 1000,2000 | action 6 | round end 0 | end | start Ann-Wolves | "
     "round 0: 1000,2000,2001 | action 6 | round end 0 | end"},
    {"no fights", reportOf({}), ""},
    {"no fights at all (no list)", R"({"battleId": 77, "victory": true})", ""},
    {"a fight without rounds", reportOf({fight({})}), "start Ann-Wolves | end"},
    {"a round without actions", reportOf({fight({round(-1), round(0)})}),
     "start Ann-Wolves | round 0: 1000,2000 | round end 0 | round 1: 1000,2000 | round end 1 | end"},
    {"a round without start states", reportOf({fight({round(1, false)})}),
     "start Ann-Wolves | action 6 | round end 0 | end"},
    {"a round without either", reportOf({fight({"{}"})}), "start Ann-Wolves | round end 0 | end"},
    {"a placeholder ends the fights", reportOf({fight({round(1)}), "null", fight({round(1)})}),
     "start Ann-Wolves | round 0: 1000,2000 | action 6 | round end 0 | end"},
    {"a start state of nobody in the roster is left out",
     reportOf({fight({R"({"initRoleStatus": [{"roleType": 4, "roleId": 99, "x": 1, "y": 1},
                                              {"roleType": 1, "roleId": 5, "hp": 9, "x": 6, "y": 3}], )" +
                      actions(1) + "}"})}),
     "start Ann-Wolves | round 0: 1000 | action 6 | round end 0 | end"},
};

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class BattlePlaybackTest : public BattleFixture {};

// Plays the cases one after another in the same fixture, so it also shows that a finished battle
// leaves nothing behind that disturbs the next one.
TEST_F(BattlePlaybackTest, EveryShapeOfReportPlaysItsStepsOneFrameApartAndEndsOnce) {
    // Counts over all cases, because the requests the server has heard add up during the test:
    // after the third case three of them are expected, not one.
    size_t played = 0;
    for (const MachineCase& c : kMachineCases) {
        SCOPED_TRACE(c.what);
        StepRecorder recorder;
        BattleReportVO* report = battle_test::report(c.report);
        // Our own reference keeps the report valid for the checks after the battle; the release()
        // at the end of the pass balances it.
        report->retain();
        // Made before the battle opens so that no post is missed, and made anew in each pass so
        // that `posts` starts empty.
        ViewRemovedWatcher watcher;
        openBattle(0, 0, report, &recorder);
        ASSERT_TRUE(playOut(report));
        EXPECT_EQ(recorder.steps(), c.steps);
        // One step a frame: each on the frame after the one before it.
        for (size_t i = 1; i < recorder.frames().size(); ++i) {
            // Starting at 1 compares each step with the one before it, so the cases with no steps
            // pass through without a comparison.
            EXPECT_EQ(recorder.frames()[i], recorder.frames()[i - 1] + 1) << "step " << i;
        }
        // The outcome once: the server told, the view removed with the victory.
        EXPECT_TRUE(endOfFightHeard(++played));
        // The reports without fights expect this post as well: the outcome follows from the
        // report's victory flag, not from steps having been played.
        EXPECT_EQ(watcher.posts, std::vector<std::string>{"true"});
        EXPECT_FALSE(manager()->getBattling());
        EXPECT_EQ(battleLayer(), nullptr);
        EXPECT_EQ(BattleScene::instance(), nullptr);
        // Three more frames give a second, late post the chance to show itself before the size is
        // checked again.
        stepFrames(3);
        EXPECT_EQ(watcher.posts.size(), 1u);
        report->release();
    }
    // Every battle told the server, with the report's battle id.
    EXPECT_EQ(endOfFightRequests(), std::vector<std::string>(std::size(kMachineCases), "77"));
}

TEST_F(BattlePlaybackTest, AStrayOrSecondCallbackIsIgnoredWithALogLine) {
    // Two fights, so the doubled answers also fall on the passage from the end of one fight to the
    // start of the next.
    const std::string shape = reportOf({fight({round(2)}), fight({round(1)})});
    StepRecorder once;
    BattleReportVO* first = battle_test::report(shape);
    first->retain();
    openBattle(0, 0, first, &once);
    ASSERT_TRUE(playOut(first));

    // The same report, each step answered twice: the same steps, nothing skipped.
    engine::LogSink::clear();
    StepRecorder twice;
    // The recorder now answers each step with two callbacks. The first one uses up the outstanding
    // step, so the second finds none and must not push the machine a step further.
    twice.answerTwice = true;
    BattleReportVO* second = battle_test::report(shape);
    openBattle(0, 0, second, &twice);
    ASSERT_TRUE(playOut(second));
    EXPECT_EQ(twice.steps(), once.steps());
    // One log line for each step. The first fight has six steps (start, round, two actions, round
    // end, end) and the second five, so 11 lines are expected here and 12 after the lone callback
    // below. The log was cleared before this battle, which keeps other lines out of the count.
    EXPECT_EQ(engine::LogSink::count("callback() without a step outstanding"), twice.count());

    // And one while nothing plays at all.
    manager()->callback();
    // Two frames let the machine move if the stray call had started something; it has to be idle
    // still.
    stepFrames(2);
    EXPECT_EQ(engine::LogSink::count("callback() without a step outstanding"), twice.count() + 1);
    EXPECT_EQ(manager()->getState(), BattleManager::kIdle);
    first->release();
}

TEST_F(BattlePlaybackTest, WhileTheSceneSkipsNothingMovesAndTheNextCallbackResumes) {
    StepRecorder recorder;
    // The recorder stays silent, so the machine waits at its first step and the test decides when
    // callback() comes.
    recorder.answers = false;
    BattleReportVO* played = battle_test::report(reportOf({fight({round(1)})}));
    BattleScene* scene = openBattle(0, 0, played, &recorder);
    ASSERT_TRUE(runUntil([&] { return recorder.count() == 1; }));

    scene->setIsSkip(true);
    // This answer arrives while the skip flag is set. It neither hands out the next step nor uses
    // up the current one, which is why the step still counts as outstanding further down.
    manager()->callback();
    stepFrames(4);
    EXPECT_EQ(recorder.steps(), "start Ann-Wolves");
    // Clearing the flag alone does not move on.
    scene->setIsSkip(false);
    stepFrames(4);
    EXPECT_EQ(recorder.count(), 1u);
    EXPECT_TRUE(manager()->isStepOutstanding());
    manager()->callback();
    // One frame is enough: the step after a callback comes on the next frame.
    step();
    EXPECT_EQ(recorder.steps(), "start Ann-Wolves | round 0: 1000,2000");
}

// ---- the outcome

const char* const kOutcome = R"(, "awards": [{"targetType": 3, "targetId": 6, "amount": {"baseValue": 35}},
                                  {"targetType": 3, "targetId": 1, "amount": {"baseValue": 60}}],
                       "losses": [{"targetType": 3, "targetId": 6, "amount": {"baseValue": 10}}],
                       "changes": {"attributes": {"1": 67, "4": 22, "6": 535}},
                       "actor": {"id": 5, "hp": 61, "mp": 12})";

// Drops the closing brace of the report, appends the outcome keys and closes the object again. Of
// the attribute changes, the victory test finds key 1 in the experience (67), key 4 in the gold
// (22) and key 6 in the money (535). Awards and losses are both present whatever the result, so
// the tests can tell which of them was used.
BattleReportVO* outcomeReport(bool victory, bool defeatHome = false) {
    std::string text = reportOf({fight({round(1)})}, victory);
    text.pop_back();
    text += std::string(kOutcome) + R"(, "defeatHome": )" + (defeatHome ? "true" : "false") + "}";
    return battle_test::report(text);
}

// The award lines last shown, as "name amount".
std::string shownAwards() {
    // Keeps the order in which the lines were shown, so a comparison checks their order as well as
    // their content. Without lines the result is empty.
    std::string all;
    for (SimpleAwardVO* line : engine::each<SimpleAwardVO>(GameUtil::getInstance()->getLastScreenAwards())) {
        all += (all.empty() ? "" : ", ") + line->getName() + " " + std::to_string(line->getAmount());
    }
    return all;
}

// Null when no dialog controller or view exists. A view can also come back after it has left the
// screen, so the callers look at getParent() to tell whether it is showing.
BattleReportView* resultDialog() {
    BattleReportController* result = ViewManager::getInstance()->cachedBattleReportController();
    return result ? result->getView() : nullptr;
}

TEST_F(BattlePlaybackTest, AVictoryAppliesTheOutcomeOnceThenPlaysTheTipAndRemovesTheView) {
    ViewRemovedWatcher watcher;
    BattleReportVO* won = outcomeReport(true);
    won->retain();
    openBattle(0, 0, won);
    ASSERT_TRUE(playOut(won));

    // The report lists target 6 (35) before target 1 (60), but the lines appear the other way
    // round. The losses, which hold 10 for target 6, do not appear on a victory.
    EXPECT_EQ(shownAwards(), "VC_BATTLEREPORT_001 60, VC_BATTLEREPORT_004 35");
    EXPECT_EQ(actor->getMoney(), 535);
    EXPECT_EQ(actor->getGold(), 22);
    EXPECT_EQ(actor->getExp(), 67);
    // Hit and magic points come from the report's "actor" object, the three values above from its
    // "changes".
    EXPECT_EQ(actor->getHP(), 61);
    EXPECT_EQ(actor->getMP(), 12);
    EXPECT_NE(actor->getAddition(), nullptr) << "a figure without its sheet leaves the held one";
    // Given out once: the report holds them no more.
    EXPECT_EQ(won->getAwards(), nullptr);
    EXPECT_EQ(won->getChanges(), nullptr);
    EXPECT_EQ(hub()->getShownTips(), std::vector<int>{4});
    EXPECT_EQ(watcher.posts, std::vector<std::string>{"true"});
    EXPECT_EQ(battleLayer(), nullptr);
    // Either state is right: no dialog has been made, or one exists but is not on the scene.
    EXPECT_TRUE(resultDialog() == nullptr || !resultDialog()->getParent());
    // The report says defeatHome false, so no journey home has been prepared.
    EXPECT_EQ(hub()->getTempCurrentMapID(), "");

    // The outcome again (the HUD's stop after the end) gives nothing twice.
    manager()->showBattleReport();
    // The awards and changes were taken out of the report the first time, so the second call has
    // nothing left to show or apply.
    EXPECT_EQ(GameUtil::getInstance()->getScreenAwardEffects(), 1u);
    EXPECT_EQ(actor->getMoney(), 535);
    EXPECT_EQ(watcher.posts.size(), 1u) << "the view goes once";
    won->release();
}

TEST_F(BattlePlaybackTest, ADefeatOpensTheResultDialogWhoseCloseEndsTheBattle) {
    ViewRemovedWatcher watcher;
    BattleReportVO* lost = outcomeReport(false);
    openBattle(0, 0, lost);
    ASSERT_TRUE(playOut(lost));

    // The same report when lost: the line comes from the losses (10), not from the awards (35 and
    // 60).
    EXPECT_EQ(shownAwards(), "VC_BATTLEREPORT_004 10");
    ASSERT_NE(resultDialog(), nullptr);
    // The dialog hangs on the running scene and not on the battle layer, which is still there
    // behind it.
    EXPECT_EQ(resultDialog()->getParent(), runningScene());
    EXPECT_TRUE(watcher.posts.empty()) << "the map hears only when the dialog closes";
    EXPECT_NE(battleLayer(), nullptr);
    EXPECT_TRUE(hub()->getShownTips().empty());

    stepFrames(20);  // the dialog has grown to its size
    // The tap has to come after the dialog has finished growing, since the position of the button
    // is worked out at this moment.
    tap(testing_support::worldCentre(resultDialog()->getCloseButton()));
    EXPECT_EQ(watcher.posts, std::vector<std::string>{"false"});
    EXPECT_EQ(resultDialog()->getParent(), nullptr);
    EXPECT_EQ(battleLayer(), nullptr);
    EXPECT_EQ(hub()->getTempCurrentMapID(), "");
}

TEST_F(BattlePlaybackTest, DefeatHomeSendsThePlayerHomeWhenTheViewGoesOnVictoryAsOnDefeat) {
    for (bool victory : {true, false}) {
        SCOPED_TRACE(victory ? "won" : "lost");
        ViewRemovedWatcher watcher;
        BattleReportVO* played = outcomeReport(victory, true);
        played->retain();
        openBattle(0, 0, played);
        ASSERT_TRUE(playOut(played));
        // After a victory the view has already gone by itself, so the common call below is a
        // repeat. After a defeat the dialog still waits, and this call removes the view first.
        // Either way one removal too many is made, and the single post expected below shows that
        // it has no effect.
        if (!victory) manager()->removeBattleView();
        manager()->removeBattleView();
        // No country: the home village, at its own start cell, not from the world map.
        EXPECT_EQ(hub()->getTempCurrentMapID(), "cunzhuang");
        EXPECT_EQ(hub()->getTempstPtx(), -1);
        EXPECT_EQ(hub()->getTempstPty(), -1);
        EXPECT_FALSE(hub()->getIsWorldChange());
        // Emptied so that the second pass cannot succeed on the map id left by the first.
        hub()->setTempCurrentMapID("");
        EXPECT_EQ(watcher.posts, std::vector<std::string>{victory ? "true" : "false"});
        played->release();
    }
}

TEST_F(BattlePlaybackTest, AReplayPlaysTheReportAgainWithoutItsRewardsAndTellsTheServerAgain) {
    StepRecorder recorder;
    BattleReportVO* lost = outcomeReport(false);
    openBattle(0, 0, lost, &recorder);
    ASSERT_TRUE(playOut(lost));
    // A copy, because the recorder is cleared before the replay and its text is then compared with
    // this one.
    const std::string steps = recorder.steps();
    ASSERT_NE(resultDialog()->getParent(), nullptr);
    ASSERT_TRUE(endOfFightHeard(1));

    // The dialog's replay: the view goes without ending the battle, the report plays again.
    resultDialog()->removeFromParent();
    // A marker value: had the report's changes been applied again during the replay, the money
    // would no longer be 1.
    actor->setMoney(1);
    recorder.clear();
    manager()->replay();
    EXPECT_TRUE(manager()->getIsReplay());
    ASSERT_TRUE(playOut(lost));
    EXPECT_EQ(recorder.steps(), steps);
    EXPECT_EQ(GameUtil::getInstance()->getScreenAwardEffects(), 1u);
    EXPECT_EQ(actor->getMoney(), 1) << "the changes count once";
    EXPECT_TRUE(endOfFightHeard(2));
    EXPECT_NE(resultDialog()->getParent(), nullptr) << "lost again, the dialog shows again";
    // The battle counts as running for as long as the dialog is open, because the view has not
    // been removed yet.
    EXPECT_TRUE(manager()->getBattling());
}

// No battle is played: the report is handed to the manager and refreshActor() called directly, so
// the figures have no other source.
TEST_F(BattlePlaybackTest, TheReportsFiguresGoToTheLeadingActorAndItsOwnMercenaries) {
    actor = setLeadingActor(R"({"id": 5, "hp": 80, "mp": 30, "addition": {"hp": 1},
                                "mercenaries": [{"id": 21, "hp": 40, "mp": 4}, {"id": 22, "hp": 41, "mp": 5}]})");
    // Mercenary 22 comes first here but second in the actor's own list, so the figures have to be
    // matched by id and not by place. Id 99 belongs to nobody and is passed over. The entry for 21
    // stands behind the null and is not reached.
    manager()->setBattleReport(battle_test::report(R"({"actor": {"id": 5, "hp": 70, "mp": 20, "addition": {"hp": 9}},
        "mercenaries": [{"id": 22, "hp": 3, "mp": 2}, {"id": 99, "hp": 1}, null, {"id": 21, "hp": 7}]})"));
    manager()->refreshActor();
    EXPECT_EQ(actor->getHP(), 70);
    EXPECT_EQ(actor->getMP(), 20);
    // This report carries an addition, so the held one (1) gives way to it (9); the victory test
    // covers the report that has none.
    EXPECT_EQ(actor->getAddition()->getHp(), 9);
    auto* first = dynamic_cast<ActorMercenaryVO*>(actor->getMercenaries()->objectAtIndex(0));
    auto* second = dynamic_cast<ActorMercenaryVO*>(actor->getMercenaries()->objectAtIndex(1));
    EXPECT_EQ(second->getHP(), 3);
    EXPECT_EQ(second->getMP(), 2);
    // The walk ends at the placeholder: the mercenary after it keeps its figures.
    EXPECT_EQ(first->getHP(), 40);
}

}  // namespace
