// The arena screen as a player meets it: opened with the arena tab bar, its
// dashboard, the matching and the awards answered by a loopback stand-in server,
// taps on its buttons at their design points and the engine clock stepped frame
// by frame through the matching animation to the arena battle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlowTestSupport.h"
#include "PictureTestSupport.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "engine/base/Values.h"
#include "engine/scene/Layer.h"
#include "game/controller/ArenaController.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/ArenaViewCell.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/RTLabel.h"
#include "game/view/control/TMView.h"
#include "scenes/battle/BattleScene.h"
#include "session/ZQPublicCtrl.h"
#include "support/Frames.h"

using flow_test::gameReply;
using testing_support::StandInReply;

namespace {

// Plays the arena page against scripted server replies: small builders make the JSON, the fixture
// registers it, opens the page and taps buttons, and the tests read labels, messages, sent
// requests and the player's money. A reply has to be registered before the action that sends its
// request, and requests are counted beforehand so that a wait is met by the new one. Time is
// counted in frames of 1/64 second, which turns the seconds of the matching animation into frame
// numbers. The picture test at the end uses the same page with coloured frames and checks pixels.
constexpr int kFramesPerSecond = 64;

// Filled by position in the tests, so the order of the fields matters: {"DAILY_RANKING", 2, 8,
// 1240, 6} is id 2 with 8 honour, 1240 credit and ranking 6.
struct Award {
    const char* type;
    int id;
    int honour;
    int credit;
    int ranking;
};

// Gives one member of the awards object without outer braces. The type is both the key and the
// awardType field, so a dashboard can carry one award of a type.
std::string awardJson(const Award& a) {
    return "\"" + std::string(a.type) + R"(":{"id":)" + std::to_string(a.id) + R"(,"awardType":")" + a.type +
           R"(","awardHonor":)" + std::to_string(a.honour) + R"(,"credit":)" + std::to_string(a.credit) +
           R"(,"ranking":)" + std::to_string(a.ranking) + "}";
}

// The defaults are a day with free challenges left, 2 of 5, so a test sets just what it is about.
// msgs is raw JSON and must be a complete array.
struct Dashboard {
    int count = 2;
    int max = 5;
    int cost = 10;
    std::vector<Award> awards;
    std::string msgs = "[]";
};

std::string dashboardJson(const Dashboard& d) {
    std::string awards;
    // The comma is chosen while the text is still without the new award, so the first one gets
    // none and an empty list gives {}.
    for (const Award& a : d.awards) awards += (awards.empty() ? "" : ",") + awardJson(a);
    // Ranking 7, credit 1310, challenge ranking 4 and challenge credit 36 are fixed here; the
    // dashboard test expects these numbers on the card.
    return R"({"ranking":7,"credit":1310,"challengeRanking":4,"challengeCredit":36,"challengeCount":)" +
           std::to_string(d.count) + R"(,"dailyChallengeMax":)" + std::to_string(d.max) + R"(,"challengeCost":)" +
           std::to_string(d.cost) + R"(,"awards":{)" + awards + R"(},"msgs":)" + d.msgs + "}";
}

// Name and message go into the JSON without escaping, so a quote or backslash in them would break
// the reply. Characters such as < and & are harmless to JSON and reach the page as they are.
std::string news(int area, int kind, const std::string& name, const std::string& msg) {
    return R"({"area":)" + std::to_string(area) + R"(,"contentType":)" + std::to_string(kind) + R"(,"actorName":")" +
           name + R"(","msg":")" + msg + R"("})";
}

// The one id fills both id and actorId, and the image is the same for all, so candidates differ by
// name, ranking and credit.
std::string adversary(int id, const char* name, int ranking, int credit) {
    return R"({"id":)" + std::to_string(id) + R"(,"actorId":)" + std::to_string(id) + R"(,"name":")" + name +
           R"(","ranking":)" + std::to_string(ranking) + R"(,"credit":)" + std::to_string(credit) +
           R"(,"image":"2"})";
}

// A win without rounds or awards is enough, as the battle is checked for having received this
// report and not for its course.
const std::string kReport = R"({"id":77,"win":true,"rounds":[],"awards":[]})";
const std::string kCandidates = "[" + adversary(201, "Dorian", 2, 1320) + "," + adversary(202, "Brina", 3, 980) +
                                "," + adversary(203, "Cato", 4, 860) + "]";

// An empty report leaves the fightReport field out altogether instead of sending an empty one. The
// index is not checked against the candidates, which lets a test ask for one past the end.
std::string matching(const std::string& candidates, int index, const std::string& report = kReport) {
    return R"({"adversaries":)" + candidates + R"(,"adversaryIndex":)" + std::to_string(index) +
           (report.empty() ? "" : R"(,"fightReport":)" + report) + "}";
}

class ArenaScreenTest : public flow_test::FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        testing_support::addScreenFrames();
        for (const char* frame : {"item_bg_005_normal.png", "vs.png", "tile_fg_000.png", "tile_unknown.png"}) {
            testing_support::addFrame(frame, 36, 36);
        }
        testing_support::addFrame("button_002_normal.png", 70, 24);
        // Gold 4 and token 6 add up to 10, exactly the default challenge cost, and honour starts
        // at 2. The challenge and award tests count from these sums.
        GameData::getInstance()->setInitialBean(record<InitialBean>(
            R"({"serverId": 1, "actor": {"id": 101, "name": "Ann", "gold": 4, "token": 6, "honor": 2,
                "level": {"level": 12}, "user": {"id": 1}}})"));
        openSession();
    }

    // Closes the page before its controllers are purged, with the base fixture last. The purge
    // matters because the controllers hold the dashboard and the matching result.
    void TearDown() override {
        TMView::getInstance()->dismiss();
        ViewManager::getInstance()->purgeControllers(false);
        FlowFixture::TearDown();
    }

    // The literals join into one JSON object. %d marks where the page puts a number, as in "Pay
    // 10?", and the spaces inside " vs " and " held vs " are needed because the news line joins
    // its words without adding any.
    std::string languageFile() const override {
        return R"({"VC_ARENA_001": "Next costs %d", "VC_ARENA_002": "No award", "VC_ARENA_003": "Got %d honour",)"
               R"("VC_ARENA_004": "Pay %d?", "VC_ARENA_005": "Won", "VC_ARENA_006": "Lost", "VC_ARENA_007": "Drew",)"
               R"("VC_ARENA_008": " vs ", "VC_ARENA_009": "credit", "VC_ARENA_010": "rank",)"
               R"("VC_ARENA_011": " held vs ", "BTN_053": "No", "BTN_006": "Yes", "U_GAME_OPERATE_FAIL": "Failed",)"
               R"("U_GAME_001": "No connection", "V_ARENA_009": "No daily rank", "V_ARENA_010": "No week rank",)"
               R"("V_ARENA_001": "Pts", "V_ARENA_002": "No.", "V_ARENA_003": "Today", "V_ARENA_004": "Credit",)"
               R"("V_ARENA_005": "Rank", "V_ARENA_006": "Yesterday", "V_ARENA_007": "Total", "V_ARENA_008": "Week",)"
               R"("V_ARENA_011": "Rules", "BTN_002": "Take", "BTN_005": "Fight", "TABBAR_047": "Arena"})";
    }

    static ArenaController* screen() { return ViewManager::getInstance()->getArenaController(); }
    static ArenaView* view() { return viewOf(screen()); }

    // Code 0 marks the reply as a success. A later call replaces the earlier reply, which lets a
    // test open the page again with other counts.
    void replyDashboard(const Dashboard& d) {
        replyGame("getArenaDashboard", StandInReply::ok(gameReply(0, dashboardJson(d))));
    }

    // Opens the page as the arena building does and waits for its dashboard.
    void openArena(const Dashboard& d) {
        // Entering the page sends the request, so the reply has to be in place before showView.
        replyDashboard(d);
        // The count of earlier requests makes the wait below fit a test that opens the page
        // several times: with 2 already sent it waits for the third.
        const size_t before = gameRequests("getArenaDashboard").size();
        TMView::getInstance()->showView(ViewManager::getInstance()->createTabbar(kTabbarArena), view());
        // ASSERT_TRUE returns from the function it stands in, so this helper has to return void,
        // and a failure here ends the helper rather than the calling test.
        ASSERT_TRUE(untilGameRequests("getArenaDashboard", before + 1));
        stepFrames(2);
    }

    void tapButton(ce::CEButton* button) { tap(testing_support::worldCentre(button->getItem())); }

    static std::string text(ce::CELabelTTFStroke* label) { return label->getString(); }
    // A node's own flag is not enough, as a hidden parent hides it too, so the whole chain up to
    // the root is checked. A null node counts as shown because the loop does not run.
    static bool shown(engine::Node* node) {
        for (; node; node = node->getParent()) {
            if (!node->isVisible()) return false;
        }
        return true;
    }
    static std::vector<std::string> newsLines() {
        std::vector<std::string> lines;
        for (engine::String* line : engine::each<engine::String>(screen()->getArenaHistories())) {
            lines.push_back(line->str());
        }
        return lines;
    }
    // A payment can draw on both currencies, so the tests compare the sum: 4 gold and 6 tokens
    // paying 10 leave 0, whichever is taken first.
    static int64_t goldAndToken() {
        LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
        return actor->getGold() + actor->getToken();
    }
};

// ---- the dashboard ---------------------------------------------------------------------

struct DashboardCase {
    const char* what;
    Dashboard dashboard;
    std::string prompt;
    std::string today;
    bool dailyRow;     // the rank row and its button, else the notice
    std::string dailyRank;
    std::string yesterdayCredit;
    bool weekPanel;    // the week panel, else the notice
    std::string weekRank;
};

TEST_F(ArenaScreenTest, TheDashboardFillsCardCountsAndAwardRows) {
    // The cases sit on the limits. A daily rank of 10 still shows its row and 11 gives the notice;
    // a weekly rank of 100 shows the panel and 101 does not. The price prompt is empty at 4 of 5
    // and appears at 5 of 5. Yesterday's credit comes from DAILY_RANKING, 1240 in the first case,
    // and reads "0" without that award.
    const DashboardCase cases[] = {
        {"one below the maximum, ranked 10 and 100",
         {4, 5, 10, {{"DAILY_CHALLENGE_CREDIT_RANKING", 1, 5, 120, 10}, {"DAILY_RANKING", 2, 8, 1240, 6},
                     {"WEEKLY_RANKING", 3, 20, 0, 100}}},
         "", "4/5", true, "10", "1240", true, "100"},
        {"at the maximum, ranked 11 and 101",
         {5, 5, 12, {{"DAILY_CHALLENGE_CREDIT_RANKING", 1, 5, 120, 11}, {"WEEKLY_RANKING", 3, 20, 0, 101}}},
         "Next costs 12", "5/5", false, "", "0", false, ""},
        {"no awards at all", {0, 3, 10, {}}, "", "0/3", false, "", "0", false, ""},
    };
    for (const DashboardCase& c : cases) {
        SCOPED_TRACE(c.what);
        openArena(c.dashboard);
        ArenaView* v = view();
        EXPECT_EQ(text(v->getMyNameTL()), "Ann");
        EXPECT_EQ(text(v->getMyCrediteTL()), "1310");
        EXPECT_EQ(text(v->getMyRankTL()), "7");
        EXPECT_EQ(text(v->getPromptInfoTL()), c.prompt);
        EXPECT_EQ(text(v->getTodayChallengeInfoTL()), c.today);
        EXPECT_EQ(text(v->getTodayCrediteTL()), "36");
        EXPECT_EQ(text(v->getCurRankTL()), "4");
        EXPECT_EQ(shown(v->getDrawRankBtn()), c.dailyRow);
        EXPECT_EQ(shown(v->getYesterdayRankVL()), c.dailyRow);
        EXPECT_EQ(shown(v->getDailyRankAwardTL()), !c.dailyRow);
        if (c.dailyRow) EXPECT_EQ(text(v->getYesterdayRankVL()), c.dailyRank);
        EXPECT_EQ(text(v->getYesterdayTotalCrediteTL()), c.yesterdayCredit);
        // The credit button stays visible even in the cases that have no DAILY_RANKING award.
        EXPECT_TRUE(shown(v->getDrawCrediteBtn()));
        EXPECT_EQ(shown(v->getSmallDrawBg2()), c.weekPanel);
        EXPECT_EQ(shown(v->getWeekRankAwardTL()), !c.weekPanel);
        if (c.weekPanel) EXPECT_EQ(text(v->getLastWeekRankTL()), c.weekRank);
        // Closing lets the next case start without a dashboard, so its labels have to come from
        // its own reply.
        TMView::getInstance()->dismiss();
        step();
        EXPECT_EQ(screen()->getDashboardData(), nullptr) << "leaving drops the dashboard";
    }
}

TEST_F(ArenaScreenTest, ADashboardArrivingWhileClosedIsHeldAndShownAtTheNextEntry) {
    Dashboard d;
    d.count = 1;
    replyDashboard(d);
    // Asks through the controller with no page on screen, so the reply arrives while the view is
    // closed.
    screen()->getArenaDashboard();
    ASSERT_TRUE(untilGameRequests("getArenaDashboard", 1));
    ASSERT_NE(screen()->getDashboardData(), nullptr) << "held";
    EXPECT_EQ(text(view()->getTodayChallengeInfoTL()), "") << "not shown";
    d.count = 3;
    // Entering sends a second request. Its count of 3 differs from the held 1, so the label tells
    // which dashboard it shows.
    openArena(d);
    EXPECT_EQ(text(view()->getTodayChallengeInfoTL()), "3/5");
}

// ---- the news ----------------------------------------------------------------------

TEST_F(ArenaScreenTest, NewsLinesComeFromTheOwnAreaOnlyEscapedAndColouredByResult) {
    Dashboard d;
    // A message reads number/result/credit/rank, and its first number does not appear in the line.
    // "104/1/12/3" gives Won, credit+12 and rank+3; "9/-1/-8/0" of kind 2 gives Lost held,
    // credit-8 and no rank part, since a rank change of 0 is left out, while a credit of 0 is
    // written as +0. Area 1, kind 3, three numbers instead of four and a letter among them give no
    // line. The message after the null entry is not expected either.
    d.msgs = "[" + news(1, 1, "Far", "1/1/5/5") + "," + news(2, 1, "Dorian", "104/1/12/3") + "," +
             news(2, 2, "A<b&c", "9/-1/-8/0") + "," + news(2, 1, "Cato", "103/0/0/1") + "," +
             news(2, 3, "Other", "1/1/1/1") + "," + news(2, 1, "Short", "1/1/2") + "," +
             news(2, 1, "Words", "1/x/2/3") + R"(, null,)" + news(2, 1, "After", "1/1/1/1") + "]";
    openArena(d);
    const std::vector<std::string> expected = {
        "<font color='0x00C955' size='9'>Won vs </font><font color='0xffffff' size='9'>Dorian</font>"
        "<font color='0x00C955' size='9'>，credit+12、rank+3</font>",
        "<font color='0xFF6668' size='9'>Lost held vs </font><font color='0xffffff' size='9'>A&lt;b&amp;c</font>"
        "<font color='0xFF6668' size='9'>，credit-8</font>",
        "<font color='0xFFFFFF' size='9'>Drew vs </font><font color='0xffffff' size='9'>Cato</font>"
        "<font color='0xFFFFFF' size='9'>，credit+0、rank+1</font>",
    };
    EXPECT_EQ(newsLines(), expected);
    ce::CETableView* table = view()->getTableView();
    EXPECT_EQ(table->numberOfCells(), 3u);
    auto* row = dynamic_cast<ArenaViewCell*>(table->cellAtIndex(1));
    ASSERT_NE(row, nullptr);
    // Looks for the line inside the label's string, not for equality. Row 1 is the one whose name
    // needed escaping, so an unescaped < or & on the way to the label would show here.
    EXPECT_NE(row->getInfoTL()->getString().find(expected[1]), std::string::npos);
    EXPECT_EQ(screen()->tableCellSizeForIndex(table, 0), engine::Size(184, 14));
}

// ---- the challenge -----------------------------------------------------------------

struct ChallengeCase {
    const char* what;
    int count;              // of a maximum of 5; at 5 the price of 10 is asked
    int64_t gold;           // with a token of 6
    std::string reply;      // of the matching; empty: no matching is sent
    bool fault;             // the matching meets a transport fault
    bool matched;           // the animation runs and the battle starts
    int64_t goldAndTokenAfter;
    const char* message;    // the failure message, or none
    const char* real;       // the adversary shown last, when matched
    const char* shuffled;   // the only name the ten random ticks may show; none: any
};

TEST_F(ArenaScreenTest, TheChallengeMatchesPaysOnSuccessAndAlwaysGivesTheButtonBack) {
    // With 3 gold and 6 tokens the sum of 9 falls short of 10, so no request goes out. Code 8043
    // ends in the top-up offer, while 8002 shows a failure message with its code. Index 3 is the
    // first one past three candidates. With 4 gold the sum is exactly the price and falls to 0; at
    // 4 of 5 challenges nothing is paid and 10 remains.
    const ChallengeCase cases[] = {
        {"paid without the price", 5, 3, "", false, false, 9, nullptr},
        {"refused 8043", 5, 4, gameReply(8043), false, false, 10, nullptr},
        {"refused otherwise", 4, 4, gameReply(8002), false, false, 10, "8002\nFailed"},
        {"a transport fault", 5, 4, "", true, false, 10, "No connection"},
        {"no candidates", 5, 4, gameReply(0, matching("[]", 0)), false, false, 10, "Failed"},
        {"an index past the candidates", 5, 4, gameReply(0, matching(kCandidates, 3)), false, false, 10, "Failed"},
        {"no report", 4, 4, gameReply(0, matching(kCandidates, 0, "")), false, false, 10, "Failed"},
        {"free", 4, 4, gameReply(0, matching(kCandidates, 1)), false, true, 10, nullptr, "Brina"},
        {"paid with exactly the price", 5, 4, gameReply(0, matching(kCandidates, 2)), false, true, 0, nullptr, "Cato"},
        {"exactly one candidate", 4, 4, gameReply(0, matching("[" + adversary(204, "Edda", 9, 700) + "]", 0)), false,
         true, 10, nullptr, "Edda", "Edda"},
    };
    for (const ChallengeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Both amounts are set again for each case, since a paid case leaves them at 0.
        GameData::getInstance()->getLeadingActor()->setGold(c.gold);
        GameData::getInstance()->getLeadingActor()->setToken(6);
        Dashboard d;
        d.count = c.count;
        openArena(d);
        const size_t sent = gameRequests("getArenaAdversaries").size();
        if (c.fault) {
            replyGame("getArenaAdversaries", StandInReply::withStatus(500));
        } else if (!c.reply.empty()) {
            replyGame("getArenaAdversaries", StandInReply::ok(c.reply));
        }
        tapButton(view()->getMatchingPlayerBtn());
        step();
        // At 5 of 5 the price has to be confirmed first. Button 1 of the alert goes on with the
        // challenge; below the maximum no alert is expected.
        if (c.count >= 5) {
            ASSERT_TRUE(alertShows("Pay 10?"));
            tapAlertButton(1);
            step();
        }
        const bool expectSent = c.fault || !c.reply.empty();
        if (expectSent) {
            ASSERT_TRUE(untilGameRequests("getArenaAdversaries", sent + 1));
        } else {
            // There is no request to wait for, so a few frames pass to give a wrongly sent one
            // time to arrive.
            stepFrames(4);
            EXPECT_EQ(gameRequests("getArenaAdversaries").size(), sent) << "nothing sent";
        }
        step();
        if (!c.matched) {
            // After a failure the button must work again and the matching state must be over, or
            // the player could not try another time.
            EXPECT_TRUE(view()->getMatchingPlayerBtn()->isEnabled());
            EXPECT_FALSE(screen()->isMatching());
            if (c.message) {
                EXPECT_TRUE(messageShows(c.message));
            } else {
                EXPECT_NE(alert(), nullptr) << "the top-up offer of too little gold";
            }
            while (alert()) ce::removeAlert();
            EXPECT_EQ(goldAndToken(), c.goldAndTokenAfter);
            stepFrames(3 * kFramesPerSecond);
            EXPECT_EQ(text(view()->getPlayerNameTL()), "") << "no animation";
            TMView::getInstance()->dismiss();
            step();
            continue;
        }
        // The money is taken once the matching has succeeded: the sum is 0 after a paid match and
        // still 10 after a free one.
        EXPECT_EQ(goldAndToken(), c.goldAndTokenAfter) << "paid when matched";
        EXPECT_FALSE(view()->getMatchingPlayerBtn()->isEnabled()) << "disabled while matching";
        // Ten random candidates, one per 0.2 s (12.8 frames), from the reply on.
        int frames = 1;
        // The count runs on from the reply and is not restarted, so a late tick is not hidden by
        // the next: tick 1 is due at 12.8 frames and tick 10 at 128. The limit of 192 frames ends
        // the inner loop if the ticks stall, and the comparison below then fails instead of the
        // test hanging.
        for (int tick = 1; tick <= 10; ++tick) {
            while (ArenaController::getMatchTick() < tick && frames < 3 * kFramesPerSecond) {
                step();
                ++frames;
            }
            EXPECT_NEAR(frames, tick * 12.8, 1.5) << tick;
            EXPECT_NE(text(view()->getPlayerNameTL()), "") << tick;
            // The names are picked at random, so a certain one can be expected only with a single
            // candidate, here Edda with ranking 9.
            if (c.shuffled) {
                EXPECT_EQ(text(view()->getPlayerNameTL()), c.shuffled) << tick;
                EXPECT_EQ(text(view()->getPlayerRankTL()), "9") << tick;
            }
        }
        // The real one at 2.2 s.
        while (ArenaController::getMatchTick() != 0 && frames < 3 * kFramesPerSecond) {
            step();
            ++frames;
        }
        // 2.2 seconds are 140.8 frames. The tick has gone back to 0 by then, which is how the loop
        // above notices that the shuffling is over.
        EXPECT_NEAR(frames, 2.2 * kFramesPerSecond, 1.5);
        EXPECT_EQ(text(view()->getPlayerNameTL()), c.real);
        EXPECT_NE(view()->getParent(), nullptr) << "still on screen";
        // The battle 0.3 s later, with the report of the matching.
        while (view()->getParent() && frames < 4 * kFramesPerSecond) {
            step();
            ++frames;
        }
        // 2.5 seconds are 160 frames; the limit of 256 ends the wait if the page does not close.
        EXPECT_NEAR(frames, 2.5 * kFramesPerSecond, 1.5) << "the screen stack closed";
        BattleScene* battle = BattleScene::instance();
        ASSERT_NE(battle, nullptr) << "the arena battle runs";
        // The battle has to run on the report that came with the matching, the one the controller
        // still holds as its challenge result.
        EXPECT_EQ(battle->getFightReport(), screen()->getChallengeResult()->getFightReport());
        EXPECT_EQ(battle->getKind(), 2);
        EXPECT_EQ(battle->getPvpType(), 6);
        EXPECT_TRUE(view()->getMatchingPlayerBtn()->isEnabled());
        EXPECT_EQ(text(view()->getPlayerNameTL()), "") << "the card was cleared on leaving";
        // The battle layer hangs on the running scene and would still be there for the next case,
        // so it is taken off here.
        if (engine::Node* battle = runningScene()->getChildByTag(ZQPublicCtrl::kBattleLayerTag)) {
            battle->removeFromParent();
        }
    }
}

// ---- the awards --------------------------------------------------------------------

TEST_F(ArenaScreenTest, AnAwardWithHonourIsCollectedAndTheDashboardComesAgain) {
    Dashboard d;
    // The three awards belong to three buttons: rank, credit and last week. The first has 0
    // honour, which is what keeps its request from being sent.
    d.awards = {{"DAILY_CHALLENGE_CREDIT_RANKING", 1, 0, 120, 3}, {"DAILY_RANKING", 2, 5, 1240, 6},
                {"WEEKLY_RANKING", 3, 20, 0, 40}};
    openArena(d);
    // No honour: nothing sent.
    tapButton(view()->getDrawRankBtn());
    stepFrames(2);
    EXPECT_TRUE(messageShows("No award"));
    EXPECT_TRUE(gameRequests("receiveArenaAward").empty());

    replyGame("receiveArenaAward", StandInReply::ok(gameReply(0, "5")));
    // Counted before the tap, because collecting the award sends a new dashboard request without a
    // further tap.
    const size_t dashboards = gameRequests("getArenaDashboard").size();
    tapButton(view()->getDrawCrediteBtn());
    ASSERT_TRUE(untilGameRequests("receiveArenaAward", 1));
    ASSERT_TRUE(untilGameRequests("getArenaDashboard", dashboards + 1));
    // Id 2 is the DAILY_RANKING award, which ties the credit button to that type.
    EXPECT_EQ(gameRequests("receiveArenaAward").back().field("awardId"), "2");
    // The starting honour of 2 plus the 5 collected makes 7.
    EXPECT_EQ(LeadingActorUtil::getCurrencyAmountByType(LeadingActorUtil::kCurrencyHonor), 7);

    // A refusal changes nothing.
    replyGame("receiveArenaAward", StandInReply::ok(gameReply(8002)));
    // The weekly award is worth 20, so honour added in spite of the refusal would read 27 instead
    // of 7.
    tapButton(view()->getDrawLastWeekBtn());
    ASSERT_TRUE(untilGameRequests("receiveArenaAward", 2));
    step();
    EXPECT_TRUE(messageShows("8002\nFailed"));
    EXPECT_EQ(LeadingActorUtil::getCurrencyAmountByType(LeadingActorUtil::kCurrencyHonor), 7);
}

TEST_F(ArenaScreenTest, ATransportFaultOfTheDashboardOrAnAwardShowsTheNetworkErrorAndChangesNothing) {
    // The dashboard met by a fault on entry: nothing is held or shown.
    replyGame("getArenaDashboard", StandInReply::dropped());
    // Opened by hand, as openArena would register a good dashboard reply over the dropped one.
    TMView::getInstance()->showView(ViewManager::getInstance()->createTabbar(kTabbarArena), view());
    ASSERT_TRUE(untilGameRequests("getArenaDashboard", 1));
    step();
    EXPECT_TRUE(messageShows("No connection")) << testing_support::shownMessage();
    EXPECT_FALSE(loadingShown()) << "the wait ended";
    EXPECT_EQ(screen()->getDashboardData(), nullptr);
    EXPECT_EQ(text(view()->getTodayChallengeInfoTL()), "");
    TMView::getInstance()->dismiss();
    step();

    // An award taken: the honour stays, the dashboard is not asked again.
    Dashboard d;
    d.awards = {{"DAILY_RANKING", 2, 5, 1240, 6}};
    // This registers a good reply again, so the fault that follows concerns the award alone.
    openArena(d);
    replyGame("receiveArenaAward", StandInReply::dropped());
    const size_t dashboards = gameRequests("getArenaDashboard").size();
    tapButton(view()->getDrawCrediteBtn());
    ASSERT_TRUE(untilGameRequests("receiveArenaAward", 1));
    step();
    EXPECT_TRUE(messageShows("No connection")) << testing_support::shownMessage();
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(LeadingActorUtil::getCurrencyAmountByType(LeadingActorUtil::kCurrencyHonor), 2);
    // An unchanged count shows that the dashboard is asked for again after a collected award, not
    // after a failed one.
    EXPECT_EQ(gameRequests("getArenaDashboard").size(), dashboards);
    EXPECT_EQ(text(view()->getTodayChallengeInfoTL()), "2/5") << "the dashboard still shown";
}

// ---- the page drawn ----------------------------------------------------------------

using engine::Rgba;
using picture_test::picture;

class ArenaPictureTest : public picture_test::Drawing<ArenaScreenTest> {
protected:
    // These pictures replace the plain frames of ArenaScreenTest under the same names. button_002
    // keeps its 70 by 24, so taps and sample points still fit, and tile_fg_000 has a transparent
    // middle so that what lies under it shows through.
    void SetUp() override {
        Drawing::SetUp();
        frame("bg_rect_001_9scale.png", picture(30, 30, Rgba(40, 34, 30, 255), Rgba(120, 100, 70, 255), 2));
        frame("item_bg_005_normal.png", picture(40, 20, Rgba(60, 52, 44, 255), Rgba(100, 90, 70, 255), 1));
        frame("vs.png", picture(30, 20, Rgba(200, 40, 40, 255), Rgba(120, 20, 20, 255), 2));
        frame("button_002_normal.png", picture(70, 24, Rgba(30, 110, 60, 255), Rgba(20, 70, 40, 255), 2));
        frame("tile_fg_000.png", picture(36, 36, Rgba(0, 0, 0, 0), Rgba(160, 160, 170, 255), 2));
        runningScene()->addChild(engine::ColorLayer::create(Rgba(20, 24, 32, 255)));
    }
};

TEST_F(ArenaPictureTest, TheArenaPageDrawsItsCardsNewsAndAwardBlock) {
    Dashboard d;
    d.awards = {{"DAILY_CHALLENGE_CREDIT_RANKING", 1, 5, 120, 3}, {"DAILY_RANKING", 2, 5, 1240, 6},
                {"WEEKLY_RANKING", 3, 20, 0, 40}};
    d.msgs = "[" + news(2, 1, "Dorian", "104/1/12/3") + "," + news(2, 2, "Brina", "102/-1/-8/0") + "]";
    openArena(d);
    stepFrames(60);  // the page has come in
    const testing_support::PngPixels shot = this->shot("arena.png");
    // The award buttons stand inside the award block, right of the news.
    const engine::Point button = testing_support::worldCentre(view()->getDrawRankBtn()->getItem());
    const engine::Point table = testing_support::worldCentre(view()->getTableView());
    // A news cell is 184 wide, half of it 92, so 100 to the right of the table's centre lies
    // beyond the cells.
    EXPECT_GT(button.x, table.x + 100);
    // 26 left of the centre of a 70 wide button is 9 inside its edge, past the two-pixel border
    // and on the green fill.
    EXPECT_EQ(picture_test::at(shot, button + engine::Point(-26, 0)), Rgba(30, 110, 60, 255));
    // Each news line in its result's colour: the win green, the loss red.
    const struct {
        unsigned row;
        Rgba colour, other;
    } lines[] = {{0, Rgba(0, 0xC9, 0x55, 255), Rgba(0xFF, 0x66, 0x68, 255)},
                 {1, Rgba(0xFF, 0x66, 0x68, 255), Rgba(0, 0xC9, 0x55, 255)}};
    // Both colours are counted in the box of the same cell, so a line drawn in the other result's
    // colour fails as well as one not drawn.
    for (const auto& l : lines) {
        SCOPED_TRACE(l.row);
        auto* cell = dynamic_cast<ArenaViewCell*>(view()->getTableView()->cellAtIndex(l.row));
        ASSERT_NE(cell, nullptr);
        // Small letters at one pixel a point: most of their pixels blend with the edge.
        const int own = picture_test::pixelsLike(shot, picture_test::worldBox(cell), l.colour, 40);
        const int other = picture_test::pixelsLike(shot, picture_test::worldBox(cell), l.other, 40);
        EXPECT_GE(own, 5);
        // The own colour must outnumber the other more than three to one: 20 own pixels allow 6 of
        // the other, as 18 is below 20, but not 7.
        EXPECT_GT(own, 3 * other) << own << " of its colour, " << other << " of the other";
    }
}

}  // namespace
