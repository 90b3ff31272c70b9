// The dice page and its table as a player meets them: the page opened as the dice
// function opens it, the dashboard, the starts and the rounds answered by a
// loopback stand-in server, taps on the rows and buttons at their design points and
// the engine clock stepped through the shaking, the reveal and the outcome.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FlowTestSupport.h"
#include "PictureTestSupport.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "game/controller/DiceDetailController.h"
#include "game/controller/DiceGameController.h"
#include "game/controller/DiceOptionController.h"
#include "game/util/GameData.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/DiceOptionViewCell.h"
#include "game/view/control/ItemLabel.h"
#include "game/view/control/RTLabel.h"
#include "game/view/control/TMView.h"
#include "engine/scene/GlView.h"
#include "platform/VisibleRect.h"
#include "support/Frames.h"
#include "support/ScreenMessages.h"

using flow_test::gameReply;
using testing_support::StandInReply;

namespace {

// Plays the dice feature through the shared ViewManager: small structs are turned into JSON
// replies, set on the server before the tap that asks for them, and the checks read views,
// controllers, purse and recorded requests. A game runs in a fixed order: purse, page, row, start,
// shake, bet, reveal, outcome. The fixtures build on each other, from page helpers to a started
// game to drawn pictures. Controllers and player data outlive a single page, so cases that loop
// close the table, dismiss the page and often set the purse again before the next pass.
constexpr int kFramesPerSecond = 64;

// Currency codes as the tests read them: 1 is money, 2 gold, 3 token, 5 brew and 6 nectar.
struct Round {
    int round;
    int currency;
    int amount;
};

// The cost applies once the free plays are used up: what is left is freeTimes less the dashboard's
// count for the id. As a price, currency 3 may be paid with token and gold together.
struct Game {
    int id;
    int cost;
    int currency;
    int freeTimes;
    std::vector<Round> rounds;
};

// Rounds go into an object keyed by their number, not a list, so a round left out is a missing key
// and the others keep theirs. {1, 5, 10} becomes
// "1":{"round":1,"rewardCurrency":5,"rewardAmount":10}.
std::string gameJson(const Game& g) {
    std::string rounds;
    for (const Round& r : g.rounds) {
        // The explicit std::string is needed because the conditional yields a plain character
        // pointer, and two of those cannot be added.
        rounds += (rounds.empty() ? "" : ",") + std::string("\"") + std::to_string(r.round) + R"(":{"round":)" +
                  std::to_string(r.round) + R"(,"rewardCurrency":)" + std::to_string(r.currency) +
                  R"(,"rewardAmount":)" + std::to_string(r.amount) + "}";
    }
    return R"({"id":)" + std::to_string(g.id) + R"(,"cost":)" + std::to_string(g.cost) + R"(,"costCurrency":)" +
           std::to_string(g.currency) + R"(,"freeTimes":)" + std::to_string(g.freeTimes) + R"(,"rounds":{)" + rounds +
           "}}";
}

// The three rewards add up to 70, the sum the detail shows as x70 and the brew a fully won game
// pays.
const std::vector<Round> kBrewRounds = {{1, 5, 10}, {2, 5, 20}, {3, 5, 40}};

// Game 1 free once, 2 for 5 gold, 3 for 8 token and gold without its third round
// and paying nectar, 4 for 200 money with two free plays.
const std::vector<Game> kGames = {
    {1, 100, 1, 1, kBrewRounds},
    {2, 5, 2, 0, kBrewRounds},
    {3, 8, 3, 0, {{1, 6, 2}, {2, 6, 4}}},
    {4, 200, 1, 2, kBrewRounds},
};

// The counts are plays already used, sent as strings. Game 4 is left out of the default on
// purpose, to test an id without an entry, and an empty argument drops the whole counts object.
std::string dashboardJson(const std::vector<Game>& games, const std::string& counts = R"({"1":"0","2":"3","3":"1"})") {
    std::string map;
    for (const Game& g : games) map += (map.empty() ? "" : ",") + ("\"" + std::to_string(g.id) + "\":") + gameJson(g);
    return R"({"diceGame":{)" + map + "}" + (counts.empty() ? "" : R"(,"counts":)" + counts) + "}";
}

// Serves both calls. In a start reply the amount is the price taken from the purse; in a play
// reply it is the reward or what a loss gives back.
std::string resultJson(int game, int currency, int amount, bool win = false, int d1 = 0, int d2 = 0, int d3 = 0) {
    return R"({"diceGameId":)" + std::to_string(game) + R"(,"currency":)" + std::to_string(currency) +
           R"(,"amount":)" + std::to_string(amount) + R"(,"win":)" + (win ? "true" : "false") + R"(,"dice1":)" +
           std::to_string(d1) + R"(,"dice2":)" + std::to_string(d2) + R"(,"dice3":)" + std::to_string(d3) + "}";
}

// The faces default to 6, 5 and 4, a sum of 15 and so big. Whether the round is won is stated
// separately, so a reply can combine any faces with either outcome.
std::string played(bool win, int currency, int amount, int d1 = 6, int d2 = 5, int d3 = 4) {
    return gameReply(0, resultJson(1, currency, amount, win, d1, d2, d3));
}

ViewManager* screens() { return ViewManager::getInstance(); }
DiceOptionController* options() { return screens()->getDiceOptionController(); }
DiceDetailController* detail() { return screens()->getDiceDetailController(); }
DiceGameController* table() { return screens()->getDiceGameController(); }
// Asked for anew at each use, because setPurse hands GameData a new bean and an actor kept from
// before could be an outdated one.
LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }

// A node's own flag is not enough, since a hidden ancestor hides it too. The walk ends at the
// topmost parent without asking for a scene, so a view that has been taken off can still count as
// shown, and so does null.
bool shown(engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

class DiceScreenTest : public flow_test::FlowFixture {
protected:
    // The pictures are registered before a test opens the page, so that they are there when the
    // views are built. The purse of 1000 money, 50 gold and 20 token is what tests start from
    // unless they call setPurse themselves.
    void SetUp() override {
        FlowFixture::SetUp();
        testing_support::addScreenFrames();
        for (const char* frame : {"item_bg_005_normal.png", "item_bg_005_hl.png", "item_bg_002_normal.png",
                                  "item_bg_002_hl.png", "tm_return_btn.png", "button_002_normal.png"}) {
            testing_support::addFrame(frame, 40, 20);
        }
        for (const char* icon : {"icon_money.png", "icon_gold.png", "icon_token.png", "icon_brew.png",
                                 "icon_nectar.png"}) {
            testing_support::addFrame(icon, 14, 14);
        }
        for (const std::string picture :
             {"close_shaizhong.png", "open_shaizhong.png", "zq_sz_01.png", "zq_sz_02.png", "zq_sz_03.png",
              "zq_byjs_boos.png", "zq_byjs_xz.png", "role1.png", "shaizi_1.png", "shaizi_2.png", "shaizi_3.png",
              "shaizi_4.png", "shaizi_5.png", "shaizi_6.png"}) {
            testing_support::addFrame("diceGame.bundle/" + picture, 40, 40);
        }
        testing_support::addFrame("diceGameBG.jpg", 480, 320);
        setPurse(1000, 50, 20);
        openSession();
    }

    void TearDown() override {
        // The table is reached only when a controller is already cached, so a test that never
        // opened it skips this step. Views come off first, held replies are let go and given two
        // frames, and only then are the controllers purged, because the ViewManager is shared and
        // would carry them into the next test.
        if (DiceGameView* view = screens()->cachedDiceGameController() ? table()->getView() : nullptr) {
            view->removeFromParent();
        }
        TMView::getInstance()->dismiss();
        server_.releaseHeld();
        stepFrames(2);
        screens()->purgeControllers(false);
        FlowFixture::TearDown();
    }

    // The texts differ wherever two checks could be confused: "Short of money" comes from the
    // detail and "Table short of money" from the table. "Win <all>" holds markup characters so
    // that a test can see them escaped, and the texts with %d or %s must keep the number and order
    // of conversions their callers fill.
    std::string languageFile() const override {
        return R"({"VC_DICEOPTION_001": "No dashboard", "VC_DICEOPTION_002": "Copper", "VC_DICEOPTION_003": "Silver",)"
               R"("VC_DICEOPTION_004": "Jade", "VC_DICEOPTION_005": "Banker", "VC_DICEOPTION_006": "Auto",)"
               R"("S_ABORTED_CONNECTION": "Connection lost", "V_DICEDETAIL_001": "Cost",)"
               R"("VC_DICEDETAIL_001": "Short of money", "VC_DICEDETAIL_002": "Short of gold",)"
               R"("VC_DICEDETAIL_003": "VIP only", "VC_DICEDETAIL_004": "Win <all>", "VC_DICEDETAIL_005": "%d left",)"
               R"("VC_DICEDETAIL_006": "Free: ", "VC_DICEDETAIL_007": "Plays by itself", "BTN_021": "Start",)"
               R"("VC_DICEGAME_001": "Not now", "VC_DICEGAME_002": "Game %d", "VC_DICEGAME_003": "No game",)"
               R"("VC_DICEGAME_004": "Gold refused", "VC_DICEGAME_005": "Start failed", "VC_DICEGAME_006": "Big",)"
               R"("VC_DICEGAME_007": "Small", "VC_DICEGAME_008": "%d+%d+%d=%d small",)"
               R"("VC_DICEGAME_009": "%d+%d+%d=%d big", "VC_DICEGAME_011": "Won", "VC_DICEGAME_012": "Lost",)"
               R"("VC_DICEGAME_013": "Game over", "VC_DICEGAME_014": "Table short of money",)"
               R"("VC_DICEGAME_015": "Table short of gold", "V_DICEGAME_005": "<img src='%s' type='2' /> x%d",)"
               R"("U_GAME_OPERATE_FAIL": "Failed", "BTN_022": "Big", "BTN_023": "Small"})";
    }

    // Replaces the whole player, not just the given amounts: brew goes back to 7 and nectar to 3
    // each time. An open page may still show the old figures, so the tests call it before
    // openPage.
    void setPurse(long long money, long long gold, long long token, int vipLevel = 0) {
        GameData::getInstance()->setInitialBean(record<InitialBean>(
            R"({"serverId": 1, "actor": {"id": 101, "name": "Ann", "image": "1", "money": )" + std::to_string(money) +
            R"(, "gold": )" + std::to_string(gold) + R"(, "token": )" + std::to_string(token) +
            R"(, "brew": 7, "nectar": 3, "vipRecord": {"vip": {"level": )" + std::to_string(vipLevel) +
            R"(}}, "level": {"level": 12}, "user": {"id": 1}}})"));
    }

    // Opens the page as the dice function does and waits for its dashboard.
    void openPage(const std::string& dashboard = dashboardJson(kGames)) {
        replyGame("actorDiceGameDashboard", StandInReply::ok(gameReply(0, dashboard)));
        // Counted before opening, so that the wait is for this opening's request and not met at
        // once by one from an earlier pass.
        const size_t before = gameRequests("actorDiceGameDashboard").size();
        screens()->openDiceView();
        ASSERT_TRUE(untilGameRequests("actorDiceGameDashboard", before + 1));
        stepFrames(2);
    }

    void tapRow(unsigned row) {
        ce::CETableView* rows = options()->getView()->getTableView();
        engine::TableViewCell* cell = rows->cellAtIndex(row);
        // A failed ASSERT leaves only this helper; the test itself runs on with the failure
        // recorded.
        ASSERT_NE(cell, nullptr) << "row " << row;
        tap(testing_support::worldCentre(cell));
        step();
    }
    // The tap is sent to a point on the screen, not to the button object, so the button must be
    // visible and in reach, as for a player.
    void tapButton(ce::CEButton* button) {
        ASSERT_TRUE(shown(button));
        tap(testing_support::worldCentre(button->getItem()));
        step();
    }
    // The cast cuts off part frames and the added one makes up for it, so the time has surely
    // passed: 0.2 s is 12.8 frames, cut to 12, plus 1 gives 13 frames or 0.203 s.
    void advance(float seconds) { stepFrames(static_cast<int>(seconds * kFramesPerSecond) + 1); }

    // Taps start with the start reply set, and waits for the reply.
    void start(const StandInReply& reply) {
        // The reply is in place before the tap, since the request goes out as the table opens.
        replyGame("startDiceGame", reply);
        const size_t before = gameRequests("startDiceGame").size();
        tapButton(detail()->getView()->getStartBtn());
        ASSERT_TRUE(untilGameRequests("startDiceGame", before + 1));
        step();
    }
    // Bets with the play reply set, and waits for the reply.
    void bet(bool big, const std::string& reply) {
        // Needs the bet buttons on screen, so the shaking must be over. On return the reply has
        // been handled and the reveal has just begun; the caller steps through the rest.
        replyGame("playDiceGame", StandInReply::ok(reply));
        const size_t before = gameRequests("playDiceGame").size();
        DiceGameView* view = table()->getView();
        tapButton(big ? view->getLargeBtn() : view->getSmallBtn());
        ASSERT_TRUE(untilGameRequests("playDiceGame", before + 1));
        step();
    }
    // Closing only takes the view off its parent. The controller and its view stay and are used
    // again for the next game.
    bool tableOpen() { return table()->getView()->getParent() != nullptr; }
    // Gives the markup and not the plain text, which is why most checks search for a part, such as
    // "Won </font>".
    std::string result() { return table()->getView()->getResultTL()->getString(); }
};

// ---- the options ---------------------------------------------------------------------

struct RowCase {
    const char* what;
    unsigned row;
    std::string rewardLine;  // a part of the reward line's markup
    bool price;              // the cost line, else the free plays or nothing
    std::string cost;
    std::string remain;      // the free plays' line when shown
    bool autoDice;
};

TEST_F(DiceScreenTest, EachRowFillsTheDetailWithItsGameFromTheDashboard) {
    openPage();
    EXPECT_EQ(options()->getView()->getMoneyIL()->getLabel()->getString(), "1000");
    EXPECT_EQ(options()->getView()->getGoldIL()->getLabel()->getString(), "50");
    EXPECT_EQ(options()->getView()->getTokenIL()->getLabel()->getString(), "20");
    EXPECT_EQ(options()->getView()->getBrewIL()->getLabel()->getString(), "7");
    EXPECT_EQ(options()->getView()->getNectarIL()->getLabel()->getString(), "3");
    // Five rows for four games: the last one plays game 4 by itself.
    ASSERT_EQ(options()->getView()->getTableView()->numberOfCells(), 5u);
    EXPECT_EQ(dynamic_cast<DiceOptionViewCell*>(options()->getView()->getTableView()->cellAtIndex(4))
                  ->getDiceNameTL()
                  ->getString(),
              "Auto");
    EXPECT_EQ(detail()->getDGameConfig()->getId(), 1) << "game 1 at first";
    // Free plays left are freeTimes less the count: 1 - 0 for game 1, and 2 - 0 for game 4, which
    // has no count. Game 2 has no free plays, so its three used ones change nothing and the price
    // shows. The sum x70 is 10 + 20 + 40; game 3 lacks its third round and shows x0, not 2 + 4.
    // The auto-dice row shows neither price nor free plays. Ending on row 0 proves that nothing of
    // the rows before remains.
    const RowCase cases[] = {
        {"free once, none used", 0, "icon_brew.png' type='2' />", false, "100", "Free: 1 left", false},
        {"paid in gold, three used", 1, "x70</font>", true, "5", "", false},
        {"without round 3: no sum, nectar", 2, "icon_nectar.png' type='2' />" + std::string(58, ' ') +
                                                   "<font size='11'>x0</font>",
         true, "8", "", false},
        {"no count: two free plays left", 3, "x70", false, "200", "Free: 2 left", false},
        {"auto-dice", 4, "<font size='11'>Plays by itself</font>", false, "200", "", true},
        {"back to the first", 0, "Win &lt;all&gt; </font>", false, "100", "Free: 1 left", false},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        tapRow(c.row);
        DiceDetailView* v = detail()->getView();
        EXPECT_NE(v->getRtLabel()->getString().find(c.rewardLine), std::string::npos) << v->getRtLabel()->getString();
        EXPECT_EQ(shown(v->getCostIL()), c.price);
        EXPECT_EQ(shown(v->getCostTL()), c.price);
        EXPECT_EQ(shown(v->getCostSp()), c.price);
        // The price is filled in even while it is hidden, so game 1 reads 100 although a free play
        // is left.
        EXPECT_EQ(v->getCostIL()->getLabel()->getString(), c.cost);
        EXPECT_EQ(shown(v->getRemainInfoTL()), !c.remain.empty());
        if (!c.remain.empty()) {
            EXPECT_EQ(v->getRemainInfoTL()->getString(), c.remain);
        }
        EXPECT_EQ(detail()->isAutoDiceSelected(), c.autoDice);
        // Rows count from 0 and games from 1, so row 1 is game 2; row 4 is the exception and
        // shares game 4 with row 3.
        EXPECT_EQ(detail()->getDGameConfig()->getId(), c.row == 4 ? 4 : static_cast<int>(c.row) + 1);
    }
}

// A row whose game the dashboard lacks, or holds without its first round, stays
// lit with no game beside it: the panel empties (auto-dice too), the failure shows,
// and start plays nothing, also after a game was shown.
TEST_F(DiceScreenTest, ARowWhoseGameIsMissingOrLacksItsFirstRoundShowsNoGameAndStartsNone) {
    std::vector<Game> games = kGames;
    // After this the vector holds games 1, 3 and 4, so index 2 in the next line is game 4.
    games.erase(games.begin() + 1);                  // no game 2
    games[2].rounds.erase(games[2].rounds.begin());  // game 4 without round 1
    openPage(dashboardJson(games, ""));
    ASSERT_EQ(detail()->getDGameConfig()->getId(), 1);
    DiceDetailView* v = detail()->getView();
    // Checks one row without a game: the row stays touched, the panel is blank, the message shows,
    // and a tap on start sends nothing. The request list must be empty for the whole test, so no
    // pass may start a game.
    auto expectNoGame = [&](unsigned row) {
        EXPECT_EQ(options()->getView()->getTableView()->getTouchedIdx(), row);
        EXPECT_EQ(detail()->getDGameConfig(), nullptr);
        EXPECT_FALSE(detail()->isAutoDiceSelected());
        EXPECT_EQ(v->getRtLabel()->getString(), "<html></html>") << "no reward line";
        EXPECT_FALSE(shown(v->getCostIL()));
        EXPECT_FALSE(shown(v->getRemainInfoTL()));
        EXPECT_TRUE(messageShows("No dashboard"));
        tapButton(v->getStartBtn());
        stepFrames(5);
        EXPECT_FALSE(tableOpen());
        EXPECT_TRUE(gameRequests("startDiceGame").empty());
    };
    // Row 1 lacks its game altogether, while rows 3 and 4 both lead to game 4, which has no first
    // round.
    for (unsigned row : {1u, 3u, 4u}) {
        SCOPED_TRACE(row);
        // Game 1 is shown first in each pass, so an empty panel afterwards means it was cleared
        // and not just never filled.
        tapRow(0);
        ASSERT_EQ(detail()->getDGameConfig()->getId(), 1) << "a game shown before";
        tapRow(row);
        expectNoGame(row);
        // The message is taken away so that the next pass cannot pass on this one's text.
        if (engine::Node* message = resultMessage()) message->removeFromParent();
    }
    tapRow(2);
    EXPECT_EQ(detail()->getDGameConfig()->getCount(), 0) << "no counts map: none used";
    // A new entry whose dashboard lacks game 1 shows nothing of the game before.
    TMView::getInstance()->dismiss();
    step();
    // Game 1 goes as well, leaving 3 and 4, so the row chosen on opening has no game from the
    // start.
    games.erase(games.begin());
    openPage(dashboardJson(games));
    {
        SCOPED_TRACE("the first game missing");
        expectNoGame(0);
    }
}

TEST_F(DiceScreenTest, ARefusedOrFailedDashboardShowsItsFailure) {
    // The first two cases both arrive as good HTTP replies: one carries a refusing status, the
    // other status 0 but no dashboard. Both get the page's own text, whereas a transport fault
    // gets the connection text.
    const flow_test::FailedReply cases[] = {
        {"refused", StandInReply::ok(gameReply(8002)), "No dashboard"},
        {"no dashboard", StandInReply::ok(gameReply(0)), "No dashboard"},
        {"a transport fault", StandInReply::withStatus(500), "Connection lost"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        replyGame("actorDiceGameDashboard", c.reply);
        const size_t before = gameRequests("actorDiceGameDashboard").size();
        screens()->openDiceView();
        ASSERT_TRUE(untilGameRequests("actorDiceGameDashboard", before + 1));
        step();
        EXPECT_TRUE(messageShows(c.message));
        // A failure must leave no dashboard behind, or rows could offer games from an earlier
        // visit.
        EXPECT_EQ(options()->getDiceGameDashboard(), nullptr);
        TMView::getInstance()->dismiss();
        step();
    }
}

// ---- the start checks ----------------------------------------------------------------

struct StartCase {
    const char* what;
    unsigned row;
    long long money, gold, token;
    int vip;
    const char* message;  // the refusal, or none when the table opens
};

// Only the game's own currency counts. Game 2 costs 5 gold, so 4 gold is refused even with 100
// token. Game 3 costs 8 in token and gold together: 5 + 3 is enough, 4 + 3 is one short and 1000
// money does not help. Auto-dice is refused at VIP 0 although game 4 has free plays left, and
// level 1 is enough.
TEST_F(DiceScreenTest, TheStartChecksTheCostCurrencysAmountAndTheVipLevelOfAutoDice) {
    const StartCase cases[] = {
        {"free, nothing held", 0, 0, 0, 0, 0, nullptr},
        {"gold exact", 1, 0, 5, 0, 0, nullptr},
        {"gold one short, token aplenty", 1, 0, 4, 100, 0, "Short of gold"},
        {"token and gold exact", 2, 0, 3, 5, 0, nullptr},
        {"token and gold one short", 2, 1000, 3, 4, 0, "Short of gold"},
        {"auto-dice at VIP 0", 4, 1000, 0, 0, 0, "VIP only"},
        {"auto-dice at VIP 1", 4, 1000, 0, 0, 1, nullptr},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.what);
        setPurse(c.money, c.gold, c.token, c.vip);
        openPage();
        tapRow(c.row);
        const size_t before = gameRequests("startDiceGame").size();
        // The start is answered with a refusal on purpose: the table still opens and sends its
        // request, but ends up closable at once, so the pass can leave without playing a round.
        replyGame("startDiceGame", StandInReply::ok(gameReply(8002)));
        tapButton(detail()->getView()->getStartBtn());
        if (c.message) {
            EXPECT_TRUE(messageShows(c.message));
            // A few frames give a request sent by mistake the time to turn up before the count is
            // compared.
            stepFrames(4);
            EXPECT_FALSE(tableOpen());
            EXPECT_EQ(gameRequests("startDiceGame").size(), before);
        } else {
            ASSERT_TRUE(untilGameRequests("startDiceGame", before + 1));
            EXPECT_TRUE(tableOpen());
            EXPECT_EQ(table()->getView()->getZOrder(), 8);
            // Auto-dice has no id of its own; row 4 sends game 4, and only the flag on the table
            // sets it apart.
            EXPECT_EQ(gameRequests("startDiceGame").back().field("diceGameId"),
                      std::to_string(c.row == 4 ? 4 : c.row + 1));
            EXPECT_EQ(table()->getAutoDice(), c.row == 4);
            tapButton(table()->getView()->getReturnButton());
        }
        TMView::getInstance()->dismiss();
        step();
    }
}

TEST_F(DiceScreenTest, MoneyPricesAreCheckedOnTheDetailAndAgainOnTheTable) {
    std::vector<Game> games = kGames;
    // Without its free play game 1 costs 100 money, so 100 is just enough and 99 is one short.
    games[0].freeTimes = 0;
    for (const long long money : {100LL, 99LL}) {
        SCOPED_TRACE(money);
        setPurse(money, 0, 0);
        openPage(dashboardJson(games));
        const size_t before = gameRequests("startDiceGame").size();
        tapButton(detail()->getView()->getStartBtn());
        if (money == 99) {
            EXPECT_TRUE(messageShows("Short of money"));
            EXPECT_FALSE(tableOpen());
        } else {
            ASSERT_TRUE(tableOpen());
            ASSERT_TRUE(untilGameRequests("startDiceGame", before + 1));
            step();
            tapButton(table()->getView()->getReturnButton());
        }
        TMView::getInstance()->dismiss();
        step();
    }
    // The table's own check, of a game handed to it without the page's.
    setPurse(99, 0, 0);
    openPage(dashboardJson(games));
    // The config is handed over directly, without the start button, so the detail's check does not
    // run and the table's own is the one that must refuse.
    table()->setDiceGameConfig(detail()->getDGameConfig());
    const size_t before = gameRequests("startDiceGame").size();
    // Putting the view on the scene is what sets the table going; there is no separate call to
    // start it. The z order of 8 is the one the page uses.
    runningScene()->addChild(table()->getView(), 8);
    step();
    EXPECT_TRUE(messageShows("Table short of money"));
    EXPECT_TRUE(table()->canClose());
    stepFrames(4);
    EXPECT_EQ(gameRequests("startDiceGame").size(), before);
}

// ---- the table: starting -------------------------------------------------------------

TEST_F(DiceScreenTest, EveryFailedStartEndsClosableWithItsMessage) {
    // The table chooses its text for status 8022 by looking at the purse it knows: with 50 gold
    // the price of 5 is covered and the general failure shows, with 4 it names the missing gold.
    // The other failures do not depend on the purse.
    const struct {
        const char* what;
        long long gold;
        StandInReply reply;
        const char* message;
    } cases[] = {
        {"8022 with enough locally", 50, StandInReply::ok(gameReply(8022)), "Start failed"},
        {"8022 short locally", 50, StandInReply::ok(gameReply(8022)), "Table short of gold"},
        {"8043", 50, StandInReply::ok(gameReply(8043)), "Gold refused"},
        {"another status", 50, StandInReply::ok(gameReply(8002)), "Start failed"},
        {"a transport fault", 50, StandInReply::withStatus(500), "Start failed"},
        {"no result", 50, StandInReply::ok(gameReply(0)), "Start failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setPurse(0, c.gold, 0);
        openPage();
        tapRow(1);
        if (std::string(c.what) == "8022 short locally") {
            // The purse shrinks while the start is out.
            StandInReply held = c.reply;
            // The reply is held back so that the purse can change between the request and the
            // answer. With 4 gold from the beginning the start would be refused before any request
            // went out.
            replyGame("startDiceGame", held.heldUntilReleased());
            const size_t before = gameRequests("startDiceGame").size();
            tapButton(detail()->getView()->getStartBtn());
            // Waits for the request to reach the server, not for its answer, which is still held.
            ASSERT_TRUE(testing_support::runFramesUntilReply(
                [&] { return gameRequests("startDiceGame").size() > before; }, flow_test::kMaxFrames));
            actor()->setGold(4);
            server_.releaseHeld();
            ASSERT_TRUE(untilGameRequests("startDiceGame", before + 1));
            step();
        } else {
            start(c.reply);
        }
        EXPECT_TRUE(messageShows(c.message)) << testing_support::shownMessage();
        EXPECT_TRUE(table()->canClose());
        // The price is taken on a good start reply and not on the tap, so a failed start leaves
        // the 50 gold as it was, or the 4 the test itself set.
        EXPECT_EQ(actor()->getGold(), std::string(c.what) == "8022 short locally" ? 4 : 50) << "nothing paid";
        EXPECT_TRUE(gameRequests("playDiceGame").empty());
        tapButton(table()->getView()->getReturnButton());
        EXPECT_FALSE(tableOpen()) << "closed";
        EXPECT_NE(options()->getView()->getParent(), nullptr) << "the page stays";
        TMView::getInstance()->dismiss();
        step();
    }
}

// ---- the table: the rounds -----------------------------------------------------------

// A manual game of game 1 (free once, then 100 money) on a fresh page.
class DiceRoundsTest : public DiceScreenTest {
protected:
    // The default reply takes 0 money, as a free play does, so a test that passes nothing keeps
    // its purse unchanged by the start.
    void startGame(const std::string& startReply = gameReply(0, resultJson(1, 1, 0))) {
        openPage();
        start(StandInReply::ok(startReply));
        ASSERT_TRUE(tableOpen());
    }
    // Through the shaking to the bet buttons.
    void shake() {
        // Must be called when a round has just begun, since the bet buttons are expected to be
        // hidden at first and to appear when the shaking time is over.
        EXPECT_FALSE(shown(table()->getView()->getLargeBtn())) << "no bet while the cup shakes";
        advance(DiceGameController::kShakeSeconds);
        ASSERT_TRUE(shown(table()->getView()->getLargeBtn()));
        EXPECT_TRUE(shown(table()->getView()->getTipTL()));
    }
};

TEST_F(DiceRoundsTest, ThreeWonRoundsPayTheirRewardsAndEndTheGameWithoutAFourthShake) {
    // The server takes 100 although the page counts this play as free: the purse follows the
    // amount in the reply, 1000 - 100 = 900, and not a price worked out locally.
    startGame(gameReply(0, resultJson(1, 1, 100)));
    EXPECT_EQ(actor()->getMoney(), 900) << "the start's price";
    EXPECT_EQ(detail()->getDGameConfig()->getCount(), 1);
    // The used play is entered in two places, the game's config and the dashboard's counts, where
    // it is kept as a string. Both must agree, or the page would show a free play that is gone.
    EXPECT_EQ(options()->getDiceGameDashboard()->getCounts()->valueForKey("1")->str(), "1");
    DiceGameView* view = table()->getView();
    EXPECT_NE(view->getOneRTL()->getString().find("10 </font>"), std::string::npos);
    EXPECT_NE(view->getThrRTL()->getString().find("40 </font>"), std::string::npos);
    const int rewards[] = {10, 20, 40};
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(table()->getRound(), round);
        shake();
        tapButton(view->getOneBtn());  // markers are no buttons to bet with
        EXPECT_EQ(table()->getRound(), round);
        // Round 2 bets small on 6 + 5 + 4 = 15, which is big, and still wins, because the reply
        // says so. The table shows the faces but leaves the outcome to the server.
        bet(round != 2, played(true, 5, rewards[round - 1], 6, 5, 4));
        EXPECT_EQ(gameRequests("playDiceGame").back().field("round"), std::to_string(round));
        // The choice is sent as 1 for big and -1 for small.
        EXPECT_EQ(gameRequests("playDiceGame").back().field("choice"), round != 2 ? "1" : "-1");
        EXPECT_EQ(view->getSelectTL()->getString(), round != 2 ? "Big" : "Small");
        EXPECT_NE(result().find("6+5+4=15 big"), std::string::npos);
        EXPECT_TRUE(shown(view->getSe3Sprite()));
        EXPECT_FALSE(table()->canClose());
        // The throw shows first, then the outcome. Closing stays refused from the bet on, and the
        // next round or the end comes only after both times have passed.
        advance(DiceGameController::kRevealSeconds);
        EXPECT_NE(result().find("Won </font>"), std::string::npos) << result();
        EXPECT_NE(result().find("x" + std::to_string(rewards[round - 1])), std::string::npos);
        advance(DiceGameController::kOutcomeSeconds);
    }
    // Brew started at 7 and grew by 10 + 20 + 40.
    EXPECT_EQ(actor()->getBrew(), 7 + 70);
    EXPECT_EQ(view->getBrewIL()->getLabel()->getString(), "77");
    EXPECT_EQ(result(), "<html><font size='16'>Game over</font></html>");
    EXPECT_TRUE(table()->canClose());
    EXPECT_EQ(table()->getRound(), 1);
    // One second more than a whole shake: had a fourth round begun, its bet buttons would be
    // showing by now.
    advance(DiceGameController::kShakeSeconds + 1);
    EXPECT_FALSE(shown(view->getLargeBtn())) << "no fourth round";
    EXPECT_EQ(gameRequests("playDiceGame").size(), 3u);
    EXPECT_EQ(options()->getView()->getBrewIL()->getLabel()->getString(), "77") << "the page's purse follows";
}

// The three amounts are what the purse holds after the loss, not what is given back.
struct LossCase {
    const char* what;
    std::string reply;
    const char* icon;
    long long money, gold, token;
};

TEST_F(DiceRoundsTest, ALossInRoundOneCreditsItsCurrencyAndEndsTheGame) {
    // Each pass starts from 1000, 50 and 20. Code 3 adds its 4 to the token alone, giving 24,
    // although as a price it may draw on gold too. Code 5 is brew when won, but as the currency of
    // a loss it adds nothing to the three amounts and shows the money icon.
    const LossCase cases[] = {
        {"money back", played(false, 1, 30, 1, 2, 3), "icon_money.png", 1030, 50, 20},
        {"token back for code 3", played(false, 3, 4, 1, 2, 3), "icon_token.png", 1000, 50, 24},
        {"gold back", played(false, 2, 2, 1, 2, 3), "icon_gold.png", 1000, 52, 20},
        {"currency 5 changes nothing", played(false, 5, 9, 1, 2, 3), "icon_money.png", 1000, 50, 20},
    };
    for (const LossCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again in each pass, since the one before added to the purse.
        setPurse(1000, 50, 20);
        startGame();
        shake();
        bet(true, c.reply);
        EXPECT_NE(result().find("1+2+3=6 small"), std::string::npos);
        advance(DiceGameController::kRevealSeconds);
        EXPECT_NE(result().find("<font color='0xFF6668' size='16'>Lost </font>"), std::string::npos) << result();
        EXPECT_NE(result().find(c.icon), std::string::npos);
        EXPECT_EQ(actor()->getMoney(), c.money);
        EXPECT_EQ(actor()->getGold(), c.gold);
        EXPECT_EQ(actor()->getToken(), c.token);
        EXPECT_FALSE(table()->canClose());
        advance(DiceGameController::kOutcomeSeconds);
        EXPECT_TRUE(table()->canClose());
        EXPECT_EQ(result(), "<html><font size='16'>Game over</font></html>");
        tapButton(table()->getView()->getReturnButton());
        TMView::getInstance()->dismiss();
        step();
    }
}

// The boundary lies between 4 + 4 + 2 and 5 + 5 + 1. Both throws are answered as lost with an
// amount of 0 although the bet is big, so the word after the sum can only come from the faces.
TEST_F(DiceRoundsTest, TenIsSmallAndElevenIsBig) {
    for (const auto& [faces, text] : std::vector<std::pair<std::vector<int>, std::string>>{
             {{4, 4, 2}, "4+4+2=10 small"}, {{5, 5, 1}, "5+5+1=11 big"}}) {
        SCOPED_TRACE(text);
        startGame();
        shake();
        bet(true, played(false, 1, 0, faces[0], faces[1], faces[2]));
        EXPECT_NE(result().find(text), std::string::npos) << result();
        advance(DiceGameController::kRevealSeconds + DiceGameController::kOutcomeSeconds);
        tapButton(table()->getView()->getReturnButton());
        TMView::getInstance()->dismiss();
        step();
    }
}

// The three failures speak in different ways: a refusal shows its status above the general text, a
// reply without a result uses the start's failure text, and a transport fault the connection text.
TEST_F(DiceRoundsTest, AFailedPlayEndsClosable) {
    const flow_test::FailedReply cases[] = {
        {"refused", StandInReply::ok(gameReply(8002)), "8002\nFailed"},
        {"no result", StandInReply::ok(gameReply(0)), "Start failed"},
        {"a transport fault", StandInReply::withStatus(500), "Connection lost"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startGame();
        shake();
        // The bet helper wraps its text in a good HTTP reply and so cannot express a status of
        // 500; the steps are written out here instead.
        replyGame("playDiceGame", c.reply);
        const size_t before = gameRequests("playDiceGame").size();
        tapButton(table()->getView()->getSmallBtn());
        ASSERT_TRUE(untilGameRequests("playDiceGame", before + 1));
        step();
        EXPECT_TRUE(table()->canClose());
        // A failure may appear as a passing message or as an alert, and either will do. Alerts are
        // removed afterwards, or they would lie over the return button tapped next.
        EXPECT_TRUE(messageShows(c.message) || alertShows(c.message)) << testing_support::shownMessage();
        while (alert()) ce::removeAlert();
        tapButton(table()->getView()->getReturnButton());
        EXPECT_FALSE(tableOpen());
        TMView::getInstance()->dismiss();
        step();
    }
}

TEST_F(DiceRoundsTest, ClosingIsRefusedWhileTheGameRuns) {
    // Holding the reply keeps the table in its starting state for as long as the test needs to try
    // the return button.
    replyGame("startDiceGame", StandInReply::ok(gameReply(0, resultJson(1, 1, 0))).heldUntilReleased());
    openPage();
    tapButton(detail()->getView()->getStartBtn());
    ASSERT_TRUE(testing_support::runFramesUntilReply([&] { return gameRequests("startDiceGame").size() == 1; },
                                                     flow_test::kMaxFrames));
    tapButton(table()->getView()->getReturnButton());
    EXPECT_TRUE(tableOpen()) << "while starting";
    server_.releaseHeld();
    ASSERT_TRUE(untilGameRequests("startDiceGame", 1));
    step();
    advance(1);
    tapButton(table()->getView()->getReturnButton());
    EXPECT_TRUE(messageShows("Not now"));
    EXPECT_TRUE(tableOpen()) << "while shaking";
    // A whole shake on top of the second already passed. The bet buttons must come up, which shows
    // that the refused closing did not stop the round.
    advance(DiceGameController::kShakeSeconds);
    EXPECT_TRUE(shown(table()->getView()->getLargeBtn())) << "the game goes on";
}

// ---- auto-dice ------------------------------------------------------------------------

TEST_F(DiceRoundsTest, AutoDicePlaysFiveGamesOrStopsAtTheFirstItCannotPay) {
    // Game 4 now costs 100 money with no free plays, so the purse alone decides how many games can
    // be paid: all five with 10000, but two with 250, where 50 is left over.
    std::vector<Game> games = kGames;
    games[3].freeTimes = 0;
    games[3].cost = 100;
    for (const long long money : {10000LL, 250LL}) {
        SCOPED_TRACE(money);
        setPurse(money, 0, 0, 1);
        openPage(dashboardJson(games));
        tapRow(4);
        // A loss in round one ends each game after a single play, and currency 5 with amount 0
        // gives nothing back, so the money changes by the starts alone. This reply and the start's
        // stay set for all the games that follow.
        replyGame("playDiceGame", StandInReply::ok(played(false, 5, 0, 1, 1, 1)));
        const size_t starts = gameRequests("startDiceGame").size();
        const size_t plays = gameRequests("playDiceGame").size();
        start(StandInReply::ok(gameReply(0, resultJson(4, 1, 100))));
        EXPECT_EQ(result(), "<html><font color='0xFFFF00' size='16'>Game 1</font></html>");
        // From here to the end of the pass this name means the number of games expected and hides
        // the list above.
        const size_t games = money == 10000 ? 5 : 2;
        for (size_t game = 1; game <= games; ++game) {
            SCOPED_TRACE(game);
            advance(DiceGameController::kShakeSeconds);
            EXPECT_FALSE(shown(table()->getView()->getLargeBtn())) << "the table bets by itself";
            ASSERT_TRUE(untilGameRequests("playDiceGame", plays + game));
            EXPECT_EQ(gameRequests("playDiceGame").size(), plays + game);
            EXPECT_EQ(table()->getAutoGameNumber(), static_cast<int>(game));
            advance(DiceGameController::kRevealSeconds + DiceGameController::kOutcomeSeconds);
            // The next start goes out when the outcome is over, except after the last game. With
            // 250 money there are 2 starts after game 1, and still 2 after game 2.
            const size_t startsNow = starts + std::min(game + 1, games);
            EXPECT_TRUE(untilGameRequests("startDiceGame", startsNow));
            EXPECT_EQ(gameRequests("startDiceGame").size(), startsNow);
            step();
        }
        // Long enough for another game to shake and bet, so the unchanged counts below show that
        // none was begun.
        advance(DiceGameController::kShakeSeconds + 1);
        EXPECT_EQ(gameRequests("playDiceGame").size(), plays + games);
        EXPECT_EQ(gameRequests("startDiceGame").size(), starts + games);
        EXPECT_TRUE(table()->canClose());
        EXPECT_FALSE(table()->getAutoDice());
        // Five games leave 9500 of 10000, two leave 50 of 250.
        EXPECT_EQ(actor()->getMoney(), money - 100 * static_cast<long long>(games));
        EXPECT_EQ(result(), "<html><font size='16'>Game over</font></html>");
        // Game 4 has no entry in the default counts and each pass loads a fresh dashboard, so the
        // count starts from 0 again and equals the games of this pass.
        EXPECT_EQ(detail()->getDGameConfig()->getCount(), static_cast<int>(games));
        tapButton(table()->getView()->getReturnButton());
        TMView::getInstance()->dismiss();
        step();
    }
}

// ---- the page and the table drawn -----------------------------------------------------

using engine::Rgba;
using picture_test::picture;

// Adds drawing to the fixture for started games, so the same helpers for taps and time run here,
// but the screen is read back as pixels.
class DicePictureTest : public picture_test::Drawing<DiceRoundsTest> {
protected:
    // Each face and each cup of its own colour, so that a sample tells them apart.
    static constexpr Rgba kClosedCup = Rgba(120, 60, 30, 255);
    static constexpr Rgba kOpenCup = Rgba(40, 120, 170, 255);
    // Green rises and blue falls by 40 a face: 1 is (240, 60, 210) and 5 is (240, 220, 50). For 6
    // the green of 260 wraps to 4 in a byte, giving (240, 4, 10), which still differs from the
    // other five.
    static Rgba face(int n) { return Rgba(240, static_cast<uint8_t>(20 + 40 * n), static_cast<uint8_t>(250 - 40 * n), 255); }

    // The frame is twice the design size.
    static Rgba at(const testing_support::PngPixels& pixels, const engine::Point& design) {
        // Design point (240, 160) is read at pixel (480, 320).
        return picture_test::at(pixels, design * 2);
    }

    // The order matters: the base set-up comes first, then the design size, then the reset of
    // VisibleRect so that it does not keep values for the former size. All of this precedes the
    // first view, which is laid out from them.
    void SetUp() override {
        Drawing::SetUp();
        // The table's pictures are made for the game's design size.
        engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
        VisibleRect::reset();
        std::filesystem::create_directories(writablePath() + "diceGame.bundle");
        // The first colour fills the picture and the second draws its border. The samples below
        // look for the fill, so a changed fill must be changed in the expectations too, as with
        // the lit row's (110, 90, 40).
        frame("bg_rect_001_9scale.png", picture(30, 30, Rgba(40, 34, 30, 255), Rgba(120, 100, 70, 255), 2));
        frame("item_bg_005_normal.png", picture(40, 20, Rgba(60, 52, 44, 255), Rgba(100, 90, 70, 255), 1));
        frame("item_bg_005_hl.png", picture(40, 20, Rgba(110, 90, 40, 255), Rgba(200, 170, 80, 255), 1));
        frame("item_bg_002_normal.png", picture(40, 20, Rgba(50, 50, 60, 255), Rgba(90, 90, 110, 255), 2));
        frame("item_bg_002_hl.png", picture(40, 20, Rgba(150, 110, 40, 255), Rgba(230, 190, 90, 255), 2));
        frame("button_001_normal.png", picture(60, 24, Rgba(30, 110, 60, 255), Rgba(20, 70, 40, 255), 2));
        frame("tm_return_btn.png", picture(40, 30, Rgba(150, 40, 40, 255), Rgba(90, 20, 20, 255), 2));
        const Rgba icons[] = {Rgba(230, 200, 60, 255), Rgba(250, 220, 0, 255), Rgba(80, 200, 240, 255),
                              Rgba(160, 90, 40, 255), Rgba(220, 90, 200, 255)};
        // The colours are matched to the icon names by position, so both lists must keep the same
        // order and length.
        int i = 0;
        for (const char* icon : {"icon_money.png", "icon_gold.png", "icon_token.png", "icon_brew.png",
                                 "icon_nectar.png"}) {
            frame(icon, picture(14, 14, icons[i++], Rgba(0, 0, 0, 255), 1));
        }
        frame("diceGameBG.jpg", picture(480, 320, Rgba(20, 60, 40, 255), Rgba(60, 30, 20, 255), 6));
        frame("diceGame.bundle/close_shaizhong.png", picture(70, 80, kClosedCup, Rgba(60, 30, 10, 255), 3));
        frame("diceGame.bundle/open_shaizhong.png", picture(90, 40, kOpenCup, Rgba(60, 30, 10, 255), 3));
        for (int n = 1; n <= 3; ++n) {
            frame("diceGame.bundle/zq_sz_0" + std::to_string(n) + ".png",
                  picture(70, 80, Rgba(100 + 40 * n, 60, 30, 255), Rgba(60, 30, 10, 255), 3));
        }
        frame("diceGame.bundle/zq_byjs_boos.png", picture(60, 90, Rgba(90, 40, 120, 255), Rgba(40, 20, 60, 255), 2));
        frame("diceGame.bundle/role1.png", picture(60, 90, Rgba(40, 90, 160, 255), Rgba(20, 40, 80, 255), 2));
        frame("diceGame.bundle/zq_byjs_xz.png", picture(90, 28, Rgba(70, 50, 30, 255), Rgba(140, 110, 60, 255), 2));
        for (int n = 1; n <= 6; ++n) {
            frame("diceGame.bundle/shaizi_" + std::to_string(n) + ".png",
                  picture(18, 18, face(n), Rgba(200, 30, 30, 255), 2));
        }
        // Added before the page and the table, so it lies behind them as a plain backdrop.
        runningScene()->addChild(engine::ColorLayer::create(Rgba(20, 24, 32, 255)));
    }
};

TEST_F(DicePictureTest, ThePageShowsTheRowsThePurseAndTheChosenGame) {
    openPage();
    tapRow(1);
    stepFrames(60);
    const testing_support::PngPixels page = shot("dice_page.png");
    // The gold game's row is lit; the start button stands below the price line.
    const engine::Point start = testing_support::worldCentre(detail()->getView()->getStartBtn()->getItem());
    const engine::Point price = testing_support::worldCentre(detail()->getView()->getCostIL());
    // The y axis points up, so the smaller value is lower. The 8 points on either side keep the
    // two centres more than 16 apart, so that the button and the line do not run into each other.
    EXPECT_LT(start.y + 8, price.y - 8);
    const engine::Point row = testing_support::worldCentre(options()->getView()->getTableView()->cellAtIndex(1));
    // Sampled 60 points left of the row's centre, where the row's fill shows.
    EXPECT_EQ(at(page, row + engine::Point(-60, 0)), Rgba(110, 90, 40, 255));
    tapRow(4);
    stepFrames(2);
    const testing_support::PngPixels automatic = shot("dice_auto.png");
    const engine::Point autoRow = testing_support::worldCentre(options()->getView()->getTableView()->cellAtIndex(4));
    EXPECT_EQ(at(automatic, autoRow + engine::Point(-60, 0)), Rgba(110, 90, 40, 255)) << "the auto-dice row lit";
    // The same point as in the first picture, which now has the unlit fill: choosing one row must
    // put out the other.
    EXPECT_EQ(at(automatic, row + engine::Point(-60, 0)), Rgba(60, 52, 44, 255)) << "the gold row no longer";
}

TEST_F(DicePictureTest, TheTableShowsTheRoundsTheCupAndTheThrow) {
    startGame();
    advance(DiceGameController::kShakeSeconds);
    DiceGameView* view = table()->getView();
    engine::Sprite* const dice[] = {view->getSe1Sprite(), view->getSe2Sprite(), view->getSe3Sprite()};
    const engine::Point cup = testing_support::worldCentre(view->getDiceSprite());
    // Waiting for the bet: the closed cup, no dice.
    const testing_support::PngPixels waiting = shot("dice_bet.png");
    EXPECT_EQ(at(waiting, cup), kClosedCup);
    // Compared with all six faces, because a die that showed by mistake could carry any of them.
    for (int n = 1; n <= 6; ++n) {
        EXPECT_NE(at(waiting, testing_support::worldCentre(dice[0])), face(n)) << "no die shows";
    }
    // Thrown 6, 5 and 4: each die shows its own face, on the open cup.
    bet(true, played(true, 5, 10, 6, 5, 4));
    const testing_support::PngPixels drawn = shot("dice_table.png");
    const int thrown[] = {6, 5, 4};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(at(drawn, testing_support::worldCentre(dice[i])), face(thrown[i])) << "die " << i + 1;
    }
    // The open cup is 90 points wide, so 30 from its centre is still inside its 3 point border.
    EXPECT_EQ(at(drawn, cup + engine::Point(30, 0)), kOpenCup) << "the open cup beside the dice";
    const engine::Point marker = testing_support::worldCentre(view->getOneBtn());
    // This is the fill of the highlighted item_bg_002 picture; the plain one would give (50, 50,
    // 60).
    EXPECT_EQ(at(drawn, marker + engine::Point(-40, 0)), Rgba(150, 110, 40, 255))
        << "round 1 marked";
}

}  // namespace
