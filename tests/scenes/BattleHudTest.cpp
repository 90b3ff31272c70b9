// The battle HUD as the player meets it during a played battle: the side names
// and the round counter, the quick-battle button with its free count or price,
// the confirmation and the skip request at the stand-in server, the stop button
// of a replay, the participant lists' slide, and the HUD's withdrawal from a
// reply that comes after the battle view went.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Models/model/LeadingActorVO.h"
#include "game/controller/BattleReportController.h"
#include "game/util/LeadingActorUtil.h"
#include "scenes/BattleHudFixture.h"
#include "scenes/battle/BattleListView.h"

using battle_test::BattleHudTest;
using battle_test::dataJson;
using battle_test::effectJson;
using battle_test::kPair;
using battle_test::pairRound;
using battle_test::plainReply;
using battle_test::reportJson;
using battle_test::skillJson;
using testing_support::StandInReply;

namespace {

// `rounds` rounds of one bite each, lost.
std::string bites(int rounds) {
    // Each round adds a step sequence to the playback, so the count decides how long a battle
    // lasts: the skip tests ask for 8 so that rounds are still to come when the reply arrives.
    std::vector<std::string> all;
    for (int i = 0; i < rounds; ++i) all.push_back(pairRound({skillJson("BITE", {effectJson(4, 2, dataJson({}))})}));
    return reportJson(kPair, all);
}

// Reads the actor that setPurse installed. Its record holds a limit of 3 and 3 - free used, so
// setPurse(3, 20) writes a count of 0 and 3 skips remain.
int freeSkips() { return LeadingActorUtil::getRemainCountByEffect(LeadingActorUtil::kEffectSkipFightPlayback); }

TEST_F(BattleHudTest, TheNamesAndTheRoundCounterFollowTheFightAndTheCounterPulses) {
    setPurse(3, 20);
    play(bites(3));
    untilStep("start");
    EXPECT_EQ(hud()->getLeftName()->getString(), "Pack");
    EXPECT_EQ(hud()->getRightName()->getString(), "Wolves");
    EXPECT_EQ(hud()->getBoutName()->getString(), "00") << "before the first round";
    // Rounds count from 0 in the steps and from 1 on the counter: step "round 0" goes with "01".
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        untilStep("round " + std::to_string(round));
        EXPECT_EQ(hud()->getBoutName()->getString(), "0" + std::to_string(round + 1));
        stepFrames(6);  // 0.09 s: growing
        EXPECT_GT(hud()->getBoutName()->getScale(), 1.5f);
        stepFrames(8);  // past 0.2 s: back
        EXPECT_FLOAT_EQ(hud()->getBoutName()->getScale(), 1);
    }
    // Called directly because three played rounds never reach two digits: index 9 shows as "10",
    // without a padding zero.
    hud()->doSetBoutName(9);
    EXPECT_EQ(hud()->getBoutName()->getString(), "10");
}

TEST_F(BattleHudTest, TheEndPlaybackControlsShowWithTheFirstActionOnly) {
    setPurse(3, 20);
    play(bites(2));
    untilStep("round 0");
    // The round has begun but no action has, so both end-playback buttons must still be hidden
    // while the list button already shows.
    step();
    EXPECT_FALSE(hud()->getQuickBattle()->isVisible());
    EXPECT_FALSE(hud()->getStopBattle()->isVisible());
    EXPECT_TRUE(hud()->getShowListBt()->isVisible());
    untilStep("action");
    EXPECT_TRUE(hud()->getQuickBattle()->isVisible());
    EXPECT_FALSE(hud()->getStopBattle()->isVisible());
    EXPECT_EQ(hud()->getQuickCoun()->getString(), "3 free skips");
    EXPECT_EQ(hud()->getQuickBattle()->getPosition(), engine::Point(400, 15));
}

// ---- quick battle

struct QuickCase {
    const char* what;
    int free;
    long long gold;
    int answer;          // the alert's button (0 "Cancel", 1 "OK"), -1 when none is asked
    int status;          // the reply's status; -1 the connection drops
    // Holds "false" for a free skip and "true" for a paid one; empty when no request may go out,
    // which also tells the test not to wait for a reply.
    std::vector<std::string> sent;  // the gold fields of the skip requests
    // True when the skip is granted: the scene is marked skipped, the manager goes idle and the
    // result dialog shows.
    bool stops;
    int freeAfter;
    // A paid skip costs 2, but the gold stops at zero: 20 becomes 18, and 1 becomes 0.
    long long goldAfter;
    const char* message;  // the result message shown, "" for none
};

class QuickBattleTest : public BattleHudTest, public testing::WithParamInterface<QuickCase> {};

// Runs one case from tap to outcome: the reply is set up, the button tapped, the alert answered if
// there is one, and the purse, message and playback are compared once the loading sign has gone.
TEST_P(QuickBattleTest, TheServerDecidesAndEveryOutcomeEndsTheWait) {
    const QuickCase& c = GetParam();
    setPurse(c.free, c.gold);
    // Registered before the battle plays, so that the answer is ready whenever the tap sends its
    // request. The declined case registers one too, which goes unused.
    server.replyWhen("/session/jsoncontr", "cmd", "skipFightPlayback",
                     c.status < 0 ? StandInReply::dropped()
                                  : StandInReply::ok(plainReply("skipFightPlayback", c.status)));
    play(bites(8));
    untilStep("action");
    step();
    EXPECT_EQ(hud()->getQuickCoun()->getString(),
              c.free ? std::to_string(c.free) + " free skips" : std::string("2 gold a skip"));
    tapNode(hud()->getQuickBattle());
    EXPECT_FALSE(hud()->getQuickBattle()->isEnabled()) << "one skip at a time";
    // The alert comes only when no free skip is left, since only then does the skip cost gold.
    if (c.answer >= 0) {
        ASSERT_NE(alert(), nullptr);
        EXPECT_NE(testing_support::findByText(alert(), "Skip for gold?"), nullptr);
        tapAlertButton(c.answer);
    } else {
        EXPECT_EQ(alert(), nullptr);
    }
    // Counted before the wait, so that steps played while the server is asked also count as
    // playback going on.
    const size_t stepsBefore = recorder_->count();
    // The end of the wait is read from the loading sign. It has to be up right after the tap, or
    // the condition would hold at once and the checks below would run before the reply.
    if (!c.sent.empty()) {
        ASSERT_TRUE(testing_support::runFramesUntilReply([&] { return !loadingShows(); }, 2000));
    }
    EXPECT_EQ(skipRequests(), c.sent);
    EXPECT_FALSE(loadingShows());
    EXPECT_EQ(freeSkips(), c.freeAfter);
    EXPECT_EQ(actor->getGold(), c.goldAfter);
    EXPECT_EQ(resultMessage(), c.message);
    EXPECT_EQ(scene_->getIsSkip(), c.stops);
    // The controller may not exist yet if no outcome was shown, and its view can exist off the
    // stage, so only a view with a parent counts as a showing dialog.
    BattleReportController* result = ViewManager::getInstance()->cachedBattleReportController();
    const bool dialogShows = result && result->getView()->getParent();
    EXPECT_EQ(dialogShows, c.stops) << "the lost battle's outcome";
    if (c.stops) {
        EXPECT_EQ(manager()->getState(), BattleManager::kIdle);
        // Playback went on while the server was asked; from the stop on, nothing more.
        const size_t stepsAtStop = recorder_->count();
        // Long enough for a leftover timer or callback of the stopped action to give itself away
        // as an extra step.
        stepFrames(120);
        EXPECT_EQ(recorder_->count(), stepsAtStop) << recorder_->steps();
    } else {
        EXPECT_TRUE(hud()->getQuickBattle()->isEnabled());
        EXPECT_TRUE(hud()->getQuickBattle()->isVisible());
        // Playback goes on.
        stepFrames(120);
        EXPECT_GT(recorder_->count(), stepsBefore);
    }
}

// Only a reply with status 0 takes a free skip or gold. A refusal and a dropped connection both
// leave the purse as it was, but only the refusal shows a message.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuickBattleTest,
    testing::Values(QuickCase{"free", 3, 20, -1, 0, {"false"}, true, 2, 20, ""},
                    QuickCase{"declined", 0, 20, 0, 0, {}, false, 0, 20, ""},
                    QuickCase{"paid", 0, 20, 1, 0, {"true"}, true, 0, 18, ""},
                    QuickCase{"paid from less than the price", 0, 1, 1, 0, {"true"}, true, 0, 0, ""},
                    QuickCase{"refused", 3, 20, -1, 9404, {"false"}, false, 3, 20, "The skip was refused"},
                    QuickCase{"transport fault", 3, 20, -1, -1, {"false"}, false, 3, 20, ""}),
    [](const testing::TestParamInfo<QuickCase>& info) {
        // Test names may hold only letters, digits and underscores, so "transport fault" becomes
        // "transport_fault". The cast is needed because isalnum is undefined for negative char
        // values.
        std::string name;
        for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST_F(BattleHudTest, AReplyAfterTheBattleViewWentCallsNobodyAndLeavesNoWait) {
    setPurse(3, 20);
    StandInReply held = StandInReply::ok(plainReply("skipFightPlayback", 0));
    // The server keeps this reply back until releaseHeld(), which leaves the request open while
    // the view is removed.
    held.held = true;
    server.replyWhen("/session/jsoncontr", "cmd", "skipFightPlayback", held);
    play(bites(8));
    untilStep("action");
    step();
    tapNode(hud()->getQuickBattle());
    // The request must have reached the server before the view goes; otherwise there would be no
    // late reply to test.
    ASSERT_TRUE(testing_support::runFramesUntilReply([&] { return server.unansweredCount() == 1; }, 2000));
    EXPECT_TRUE(loadingShows()) << "while the server is asked";
    // Must exist before the removal, so that it hears the notification; the last check expects
    // exactly one.
    battle_test::ViewRemovedWatcher watcher;
    manager()->removeBattleView();
    EXPECT_EQ(BattleScene::instance(), nullptr);
    EXPECT_FALSE(loadingShows()) << "the wait ended with the view";
    server.releaseHeld();
    ASSERT_TRUE(testing_support::runFramesUntilReply([&] { return server.unansweredCount() == 0; }, 2000));
    // An unanswered count of 0 says that the server has sent the reply, not that the client has
    // handled it. These frames give a wrongly kept callback time to run, which would bring the
    // free skips down to 2.
    stepFrames(10);
    EXPECT_EQ(freeSkips(), 3) << "the late reply was not taken";
    EXPECT_EQ(watcher.posts.size(), 1u);
}

// ---- replay and stop

TEST_F(BattleHudTest, AReplayShowsTheStopButtonWhichStopsDuringAnActionWithoutARequest) {
    setPurse(3, 20);
    play(bites(2));
    ASSERT_TRUE(playOut(reports_.back()));
    BattleReportView* dialog = ViewManager::getInstance()->cachedBattleReportController()->getView();
    ASSERT_NE(dialog->getParent(), nullptr);
    // Read after the first playing has applied its outcome, so that a change by the end can come
    // only from the replay.
    const long long gold = actor->getGold();
    stepFrames(20);
    tapNode(dialog->getReplayButton());
    EXPECT_EQ(dialog->getParent(), nullptr);
    ASSERT_NE(BattleScene::instance(), nullptr) << "the field stays for the replay";

    // Drops the first playing's steps, so that those found and counted from here on belong to the
    // replay.
    recorder_->clear();
    untilStep("action");
    step();
    EXPECT_TRUE(hud()->isReplay());
    EXPECT_TRUE(hud()->getStopBattle()->isVisible());
    EXPECT_FALSE(hud()->getQuickBattle()->isVisible());
    EXPECT_EQ(hud()->getQuickCoun()->getString(), "");
    // Guards the point of the test: the stop has to cut into a running action, not fall between
    // two steps.
    ASSERT_TRUE(manager()->isStepOutstanding()) << "the action still plays";
    const size_t steps = recorder_->count();
    tapNode(hud()->getStopBattle());
    EXPECT_TRUE(scene_->getIsSkip());
    EXPECT_NE(dialog->getParent(), nullptr) << "the outcome again";
    // The interrupted action must not report its end later and set the playback going again.
    stepFrames(120);
    EXPECT_EQ(recorder_->count(), steps);
    EXPECT_TRUE(skipRequests().empty());
    EXPECT_EQ(actor->getGold(), gold) << "no outcome applied twice";
}

// ---- the participant lists' slide

TEST_F(BattleHudTest, TheListButtonSlidesBothListsInAndOutOnceEachTime) {
    setPurse(3, 20);
    play(bites(8));
    untilStep("action");
    BattleListView* left = hud()->getBattleList1();
    BattleListView* right = hud()->getBattleList2();
    // The design width set by the fixture. The lists are 110 wide and the right one is placed by
    // its right edge, so it is hidden at 480 + 110 = 590 and fully in at 480.
    const float w = 480;
    EXPECT_EQ(left->getPosition(), engine::Point(-110, 270));
    EXPECT_EQ(right->getPosition(), engine::Point(w + 110, 270));

    tapNode(hud()->getShowListBt());
    EXPECT_FALSE(hud()->getShowListBt()->isEnabled()) << "while they move";
    // A linear move over one second would have covered 22 of the 110 by now and stand at -88; the
    // bound of -40 therefore fails if the easing is lost.
    stepFrames(13);  // 0.2 s: eased, far past a linear move's -88
    EXPECT_GT(left->getPosition().x, -40);
    stepFrames(52);
    EXPECT_EQ(left->getPosition(), engine::Point(0, 270));
    EXPECT_EQ(right->getPosition(), engine::Point(w, 270));
    EXPECT_TRUE(hud()->getShowListBt()->isEnabled());
    // About as long again as the slide itself, so a second slide started by the finished one would
    // show.
    stepFrames(64);
    EXPECT_EQ(left->getPosition().x, 0) << "not slid again";

    // The same button now slides the lists out, back to the exact positions they started from.
    tapNode(hud()->getShowListBt());
    stepFrames(66);
    EXPECT_EQ(left->getPosition(), engine::Point(-110, 270));
    EXPECT_EQ(right->getPosition(), engine::Point(w + 110, 270));
}

}  // namespace
