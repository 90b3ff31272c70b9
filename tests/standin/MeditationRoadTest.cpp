// The meditation ground as a player meets it on the town map, against the
// stand-in world: the bracket the level chooses with its seats and push topic, the
// seat grid, taking a seat, the occupant panel, the seats other players change
// from a second device, the one-second tick, a seat fight played back, and leaving
// the seat, which lets a pending game entry go on to the map.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Models/model/ActorLevel.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MSGameUserInitDataVO.h"
#include "Models/model/MSPlayerVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CEMenu.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Values.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "game/JsonText.h"
#include "game/controller/MeditationController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/MeditationRoleInfo.h"
#include "game/view/MeditationView.h"
#include "game/view/MeditationViewItem.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "platform/VisibleRect.h"
#include "scenes/login/ZQLoadingScene.h"
#include "scenes/map/MultiLayerScene.h"
#include "server/GameCommand.h"
#include "services/GameService.h"
#include "services/MasterService.h"
#include "services/MessageManager.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"
#include "standin/StandinTesting.h"
#include "support/FrameSteps.h"
#include "support/PngFiles.h"
#include "support/ScreenMessages.h"

using standin_testing::ClientRoadFixture;
using standin_testing::ScriptedPlayer;
using testing_support::worldCentre;

namespace {

// The guest's device. chooseOwnRole() names it again, so the account it asks for is the one
// SetUp() signed in with and its last player is `role`.
const char* const kClientMac = "02:00:00:00:00:51";
constexpr int kDorian = standin_testing::kWorldBystanderRole;
constexpr int kCato = standin_testing::kWorldGuestRole;
// The world's first place: from level 3, 7 seats, 12 experience a step; Dorian
// holds its seat 2. The second: from level 10, 5 seats.
constexpr int kFirstPlaceLevel = 5;
// Ten ticks pay one step, so a seat held for a minute pays 6 steps: 6 * 12 = 72.
constexpr int kExpStep = 12;

// These four look their object up at each call, so a lambda without captures can use them inside
// waitFor(), and a test need not hold a pointer across closing and opening the ground.
ViewManager* screens() { return ViewManager::getInstance(); }
MeditationController* ground() { return screens()->getMeditationController(); }
MeditationView* page() { return viewOf(ground()); }
LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }

// Each test acts through the client's own page and then compares up to three places: what the page
// shows, the client's record in actor(), and the server's state read through inspect(). The usual
// order is ofLevel(), open(), the act, then wait() after a request of the client or settle() after
// a push.
class MeditationRoadTest : public ClientRoadFixture {
public:
    // The base comes first because the entry into the town needs what it sets up. Messages from
    // the entry are cleared, or said() could find a text that the test itself did not cause.
    void SetUp() override {
        ClientRoadFixture::SetUp();
        role = enterTheTownAsNewGuest(kClientMac, "Sanna");
        ASSERT_NE(role, 0);
        clearMessages();
    }
    // The screens are singletons that outlive a test, so the stack is dismissed and an empty scene
    // is run before the base fixture goes. Otherwise the next test would start with this one's
    // page.
    void TearDown() override {
        ZQAI::getAI()->ai_doStartByCode("");
        TMView::getInstance()->dismiss();
        runScene(engine::Scene::create());
        ClientRoadFixture::TearDown();
    }

    // The player's level, on both sides.
    void ofLevel(int level) {
        // The client names its bracket from its own copy of the level, and the server admits a
        // session to a topic by the role's level. Changing only one would leave the two sides in
        // different brackets. Call it before open().
        server->inspect([&](standin::State& state) { state.role(role)->level = level; });
        actor()->getLevel()->setLevel(level);
    }
    // The ground as the game entry or the main screen opens it, with its seats.
    void open() {
        // Returns once the page runs, the seats have been answered and the server holds the topic.
        // At level 5 the lowest level of the bracket is 3, so the topic waited for is
        // "meditation.3". A push sent before that would be lost to the page.
        TMView::getInstance()->showView(screens()->createTabbar(kTabbarMeditation), page());
        ASSERT_TRUE(waitFor([] { return page()->isRunning(); }));
        wait();
        // Pushes reach the page once the servers have its topic.
        ASSERT_TRUE(waitFor([this] { return listening("meditation." + std::to_string(ground()->getMinLevel())); }));
    }
    // The frames after the dismissal matter: callers go on to check that the page is off the stage
    // and that its topic is gone.
    void close() {
        TMView::getInstance()->dismiss();
        stepFrames(4);
    }
    // Whether the servers hold `topic` for the client's session.
    bool listening(const std::string& topic) {
        bool held = false;
        const std::string token = GameService::getInstance()->getToken();
        server->inspect([&](standin::State& state) {
            const standin::GameSession* session = state.findSession(token);
            held = session && session->topics.count(topic);
        });
        return held;
    }
    // A copy taken inside inspect(), so it stays valid while the server goes on. Null means the
    // role has no record, status 1 is a seat being held, and status 0 is an ended one whose
    // experience is still to be collected.
    Json::Value serverRecord(int id) {
        Json::Value record;
        server->inspect([&](standin::State& state) { record = state.role(id)->meditation; });
        return record;
    }
    // The names on the seats in grid order, "" for a blank seat.
    std::vector<std::string> seats() {
        std::vector<std::string> names;
        for (int i = 0; i < page()->seatCount(); ++i) {
            MeditationViewItem* seat = page()->seatAt(i);
            names.push_back(seat->isBlank() ? "" : seat->getName());
        }
        return names;
    }
    // Takes a grid index and only delivers the touch. A caller whose touch sends a request has to
    // wait() for the reply itself.
    void tapSeat(int index) {
        MeditationViewItem* seat = page()->seatAt(index);
        ASSERT_NE(seat, nullptr);
        tap(worldCentre(seat));
        step();
    }
    std::string line1() { return page()->getLine1InfoTL()->getString(); }
    std::string line2() { return page()->getLine2InfoTL()->getString(); }
    // The closing quotes are part of the search, so a text that is merely the beginning or the
    // middle of the shown message does not count as said.
    static bool said(const std::string& text) {
        return testing_support::shownMessage().find("text=\"" + text + "\"") != std::string::npos;
    }
    // The player takes the first free seat by touching a blank seat.
    void sitDown() {
        const std::vector<std::string> names = seats();
        int blank = -1;
        for (size_t i = 0; i < names.size() && blank < 0; ++i) {
            if (names[i].empty()) blank = static_cast<int>(i);
        }
        ASSERT_GE(blank, 0);
        tapSeat(blank);
        wait();
        ASSERT_EQ(ground()->getInfoState(), MeditationController::kInfoSeated) << testing_support::shownMessage();
        // Drops the notice about the seat just taken, so later checks for a text, or for no
        // message at all, see only what follows.
        clearMessages();
    }
    // Cato, the world's guest, in the first place on a second device.
    void catoEnters() {
        cato.reset(new ScriptedPlayer(*server));
        ASSERT_TRUE(cato->enterGame(standin_testing::kWorldGuestMac, kCato));
    }
    // Cato fights the player for the player's seat and wins it: the player's
    // figure is worn down to one hit point first.
    void catoTakesTheSeat() {
        server->inspect([&](standin::State& state) { state.role(role)->hp = 1; });
        const Json::Value reply = cato->command("grabberMeditationPosition", "targetId=" + std::to_string(role));
        ASSERT_EQ(reply["status"].asInt(), 0);
        ASSERT_TRUE(reply["resultData"]["fightReport"]["victory"].asBool());
        // The battle id arrives as a number and goes back as a text field. Clearing the fight by
        // that id is part of winning the seat here, so Cato is not left in a fight for the rest of
        // the test.
        const std::string fight = std::to_string(reply["resultData"]["fightReport"]["battleId"].asInt());
        ASSERT_EQ(cato->command("removeActorFightStatus", "fightId=" + fight)["status"].asInt(), 0);
    }
    // The account screens' choice of the player's role, as role selection leaves
    // it before a game entry.
    void chooseOwnRole() {
        GameData* data = GameData::getInstance();
        MasterService* master = MasterService::getInstance();
        // A reply of another type casts to null and stops the helper at the assertion below,
        // before anything is stored in GameData.
        auto* account = dynamic_cast<MSGameUserInitDataVO*>(exchangeOk(master, [&] {
            master->initGameData(data->getLoginToken(), 1, data->getGameId(), data->getChannelSource(), kClientMac,
                                 "desktop");
        }));
        ASSERT_NE(account, nullptr);
        ASSERT_EQ(account->getLastPlayerId(), role);
        data->setGameUserData(account);
        // The loading scene enters with the current player, so the one with this test's role has
        // to be picked out of the account's list.
        for (MSPlayerVO* player : engine::each<MSPlayerVO>(account->getPlayers())) {
            if (player->getId() == role) data->setCurrentPlayer(player);
        }
        ASSERT_NE(data->getCurrentPlayer(), nullptr);
    }
    // Until the client has handled what was pushed to it: its queue polled, and a
    // later poll come, which the client sends only after handing the messages on.
    void settle() {
        const std::string token = GameService::getInstance()->getToken();
        unsigned long poll = 0;
        // Runs a test on the client's session inside inspect(). No session counts as not held,
        // which keeps waitFor() waiting instead of reading through null.
        const auto session = [&](const std::function<bool(const standin::GameSession&)>& test) {
            bool held = false;
            server->inspect([&](standin::State& state) {
                const standin::GameSession* s = state.findSession(token);
                held = s && test(*s);
            });
            return held;
        };
        ASSERT_TRUE(waitFor([&] {
            return session([&](const standin::GameSession& s) {
                // The poll number is noted in the same look that finds the queue empty. If that is
                // poll 8, only poll 9 or later ends the second wait, and by then the messages of
                // poll 8 have been handed on.
                poll = s.poll;
                return s.queued.empty();
            });
        }));
        ASSERT_TRUE(waitFor([&] { return session([&](const standin::GameSession& s) { return s.poll > poll; }); }));
        stepFrames(2);
    }
    // A seat record pushed to the first place's topic by the server.
    void push(const Json::Value& record) {
        // Only the message is sent and no role's record changes, so what the page shows afterwards
        // comes from the push alone and may differ from the server's own seats. The ground must be
        // open on the first place, as the topic is fixed.
        server->inspect([&](standin::State& state) { state.publish("meditation.3", record, {0, kCato, 0}); });
        ASSERT_NO_FATAL_FAILURE(settle());
    }

    std::unique_ptr<ScriptedPlayer> cato;
    // The new guest's id, which differs from the world's own roles. Zero means that the entry
    // failed, and SetUp() stops the test then.
    int role = 0;
};

}  // namespace

// ---- the bracket and the grid

TEST_F(MeditationRoadTest, TheLevelChoosesTheBracketItsSeatsAndItsTopic) {
    // Level 1 is the failing case: the request for seats is refused, yet the page still opens,
    // names its bracket and subscribes to its topic. The other two levels get their seats.
    struct Case {
        int level;
        const char* bracket;
        const char* topic;
        int seats;
        // Rows of five, 94 points a row and 4 more: 7 seats make 2 rows, 2 * 94 + 4 = 192, and 5
        // seats make one row, 94 + 4 = 98. Without seats the content has no height.
        float contentHeight;
        std::vector<std::string> names;
        const char* message;  // the failure message, none when the seats came
    } cases[] = {
        {1, "0-60", "meditation.0", 0, 0, {}, "VC_MEDITATION_009"},
        {kFirstPlaceLevel, "3-12", "meditation.3", 7, 192, {"Dorian", "", "", "", "", "", ""}, nullptr},
        {12, "10-19", "meditation.10", 5, 98, {"", "", "", "", ""}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ofLevel(c.level);
        open();
        EXPECT_EQ(page()->getSeatInfoTL()->getString(), std::string(c.bracket) + " " + LOC_TEXT("VC_MEDITATION_001"));
        EXPECT_TRUE(MessageManager::getInstance()->isSubscribe(c.topic));
        // The client's own list was checked just before; this is the server's side of the same
        // subscription.
        EXPECT_TRUE(waitFor([&] { return listening(c.topic); }));
        EXPECT_EQ(ground()->getSeatCount(), c.seats);
        EXPECT_EQ(seats(), c.names);
        EXPECT_FLOAT_EQ(page()->getScrollView()->getContentSize().height, c.contentHeight);
        if (c.message) {
            EXPECT_TRUE(said(LOC_TEXT(c.message))) << testing_support::shownMessage();
        } else {
            EXPECT_EQ(ground()->getInfoState(), MeditationController::kInfoNoRecord);
            // The line counts the free seats. In the first place Dorian's name is the only one, so
            // it says 7 - 1 = 6, and in the second 5 - 0 = 5.
            const auto taken =
                std::count_if(c.names.begin(), c.names.end(), [](const std::string& n) { return !n.empty(); });
            EXPECT_EQ(line1(), LOC_FORMAT("VC_MEDITATION_007", c.seats - static_cast<int>(taken)));
            EXPECT_TRUE(TMView::getInstance()->getReturnButton()->isVisible());
        }
        // Both steps prepare the next round: an old message could satisfy its check, and the page
        // has to be opened anew to choose its bracket from the new level.
        clearMessages();
        close();
        EXPECT_FALSE(MessageManager::getInstance()->isSubscribe(c.topic)) << "the topic goes with the page";
    }
}

TEST_F(MeditationRoadTest, SeatsStandFiveToARowFromTheTopWithFourPointGaps) {
    ofLevel(kFirstPlaceLevel);
    open();
    ASSERT_EQ(page()->seatCount(), 7);
    // A seat's centre is at x = 41.5 + 79 * column and y = 143 - 94 * row. The steps are a 75 by
    // 90 point seat with a 4 point gap. Seat 6 is row 1, column 1: 41.5 + 79 = 120.5 and 143 - 94
    // = 49.
    const engine::Point expected[] = {{41.5f, 143},  {120.5f, 143}, {199.5f, 143}, {278.5f, 143},
                                      {357.5f, 143}, {41.5f, 49},   {120.5f, 49}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(page()->seatAt(i)->getPosition(), expected[i]) << "seat " << i;
        // The tag repeats the grid index, counted from 0 along the rows.
        EXPECT_EQ(page()->seatAt(i)->getTag(), i);
    }
}

// Only the server's rule is tried here, so the client never opens its page. The bracket shown at
// level 1 is 0-60, which also spans level 5, and still its topic is refused to Cato: a player has
// exactly one bracket.
TEST_F(MeditationRoadTest, APlayerHearsOnlyTheTopicOfItsOwnBracket) {
    catoEnters();
    // Cato is of level 5: the first place's.
    EXPECT_TRUE(cato->listen("meditation.3"));
    EXPECT_FALSE(cato->listen("meditation.10"));
    EXPECT_FALSE(cato->listen("meditation.0"));
}

// ---- seats and the occupant panel

TEST_F(MeditationRoadTest, TakingASeatSeatsThePlayerAndNamesTheMeditationTime) {
    ofLevel(kFirstPlaceLevel);
    open();
    // The touched cell does not decide the seat. Index 3 is touched, and the checks below find the
    // player at position 0 on both sides.
    tapSeat(3);
    wait();
    // The seat was taken a moment ago, so both the notice and the line of the page name a time of
    // zero.
    EXPECT_TRUE(said(LOC_FORMAT("VC_MEDITATION_011", MyUtilities::toTimeCNString(0))))
        << testing_support::shownMessage();
    EXPECT_EQ(ground()->getInfoState(), MeditationController::kInfoSeated);
    EXPECT_EQ(seats(), (std::vector<std::string>{"Sanna", "Dorian", "", "", "", "", ""}));
    EXPECT_EQ(line1(), LOC_FORMAT("VC_MEDITATION_004", MyUtilities::toTimeCNString(0)));
    EXPECT_TRUE(page()->getDrawExpBtn()->isVisible());
    EXPECT_TRUE(page()->getChangeRoleBtn()->isVisible());
    EXPECT_FALSE(page()->getEnterSeatBtn()->isVisible());
    EXPECT_FALSE(TMView::getInstance()->getReturnButton()->isVisible()) << "a seated player cannot leave by it";
    // An assertion and not an expectation, because the position is read through this pointer at
    // the end.
    ASSERT_NE(actor()->getMeditation(), nullptr);
    // The server seats the player on its first free seat (Dorian holds seat 2).
    const Json::Value own = serverRecord(role);
    EXPECT_EQ(own["status"].asInt(), 1);
    EXPECT_EQ(own["position"].asInt(), 0);
    EXPECT_EQ(actor()->getMeditation()->getPosition(), 0);
}

// The two cases share one opened page and must keep their order, since sitting down is not undone
// between them.
TEST_F(MeditationRoadTest, TheOccupantPanelOffersTheGrabButtonOnlyToAPlayerWithoutASeat) {
    ofLevel(kFirstPlaceLevel);
    open();
    MeditationRoleInfo* panel = page()->getRoleInfo();
    struct Case {
        const char* what;
        bool seated;
        float height;
    } cases[] = {{"no seat", false, MeditationRoleInfo::kHeightWithButton},
                 {"seated", true, MeditationRoleInfo::kHeightWithoutButton}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.seated) ASSERT_NO_FATAL_FAILURE(sitDown());
        // Dorian moves from index 0 to index 1 when the player sits down, because the own seat is
        // listed first.
        const int dorian = c.seated ? 1 : 0;
        tapSeat(dorian);
        MeditationViewItem* seat = page()->seatAt(dorian);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_TRUE(seat->isSelected());
        EXPECT_EQ(panel->getGrabSeatBtn()->isVisible(), !c.seated);
        EXPECT_FLOAT_EQ(panel->getContentSize().height, c.height);
        // 45 points is half the height of a seat, so the panel hangs from the seat's lower edge
        // and follows whichever seat was touched.
        EXPECT_EQ(panel->getPosition(), seat->getPosition() - engine::Point(0, 45));
        EXPECT_EQ(panel->getNameTL()->getString(), "Dorian");
        EXPECT_EQ(panel->getInfoTL()->getString(), LOC_FORMAT("VC_MEDITATION_015", 6) + " Warrior");
        EXPECT_EQ(seat->getAureoleSprite()->getOpacity(), MeditationViewItem::kSelectedOpacity);
        // Looking at another player's seat must leave the player's own state as it was.
        EXPECT_EQ(ground()->getInfoState(),
                  c.seated ? MeditationController::kInfoSeated : MeditationController::kInfoNoRecord);
        EXPECT_EQ(testing_support::shownMessage(), "") << "an occupied seat sends nothing";
    }
    // A blank seat while seated: the panel goes and nothing is sent.
    tapSeat(4);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(testing_support::shownMessage(), "");
}

// An ended record, status 0, still holds experience. As long as it is there, a touch on a blank
// seat gives only the reminder and no request.
TEST_F(MeditationRoadTest, ABlankSeatAfterTheRecordEndedAsksToCollectFirst) {
    ofLevel(kFirstPlaceLevel);
    open();
    ASSERT_NO_FATAL_FAILURE(sitDown());
    catoEnters();
    ASSERT_NO_FATAL_FAILURE(catoTakesTheSeat());
    // Cato's win reaches the client as a push. Touching a seat before it is handled would meet a
    // client that still believes the player is seated.
    ASSERT_NO_FATAL_FAILURE(settle());
    ASSERT_EQ(ground()->getInfoState(), MeditationController::kInfoEnded);
    tapSeat(5);
    EXPECT_TRUE(said(LOC_TEXT("VC_MEDITATION_016"))) << testing_support::shownMessage();
    // Gives a request sent by mistake the time to reach the server; without these frames the check
    // below could pass too early.
    stepFrames(4);
    EXPECT_EQ(serverRecord(role)["status"].asInt(), 0) << "no new seat was asked for";
    EXPECT_EQ(GameService::getInstance()->getParkedCount(), 0u);
}

TEST_F(MeditationRoadTest, ASeatFreedBeforeTheFightIsRefusedWithTheGroundsOwnText) {
    ofLevel(kFirstPlaceLevel);
    open();
    // The panel has to be open before the server's change. No push is published for it, so the
    // client still shows Dorian and still offers the fight.
    tapSeat(0);
    // Dorian leaves before the player's fight reaches the server.
    server->inspect([&](standin::State& state) { state.role(kDorian)->meditation = Json::Value(); });
    tap(worldCentre(page()->getRoleInfo()->getGrabSeatBtn()));
    wait();
    EXPECT_TRUE(said(LOC_TEXT("VC_MEDITATION_012"))) << testing_support::shownMessage();
    EXPECT_TRUE(page()->isRunning()) << "no battle";
    // The refusal does not seat the player on the freed seat instead: neither side has a record.
    EXPECT_EQ(actor()->getMeditation(), nullptr);
    EXPECT_TRUE(serverRecord(role).isNull());
}

// The ground's accepted replies without their records are failures that change
// nothing shown: the seats, the player's record and the buttons stay.
TEST_F(MeditationRoadTest, AcceptedRepliesWithoutTheirRecordsAreFailures) {
    ofLevel(kFirstPlaceLevel);
    open();
    const std::vector<std::string> shown = seats();
    const int state = ground()->getInfoState();
    // The handlers are called directly with a reply of status 0 and no result, so neither a
    // request nor the server takes part.
    const struct {
        const char* what;
        void (MeditationController::*handler)(engine::Object*);
    } cases[] = {
        {"the place without its seats", &MeditationController::doMeditationPlaceResult},
        {"a seat taken without its record", &MeditationController::doStartMeditationResult},
        {"a seat fight without its result", &MeditationController::doGrabberMeditationResult},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All the cases expect the same text, so one left from the case before would hide a
        // handler that says nothing.
        clearMessages();
        (ground()->*c.handler)(GameServiceVO::createWithJsonValue(game_test::parsed(R"({"status":0})")));
        EXPECT_TRUE(said(LOC_TEXT("U_GAME_OPERATE_FAIL"))) << testing_support::shownMessage();
        EXPECT_EQ(seats(), shown);
        EXPECT_EQ(ground()->getInfoState(), state);
        EXPECT_EQ(actor()->getMeditation(), nullptr);
        EXPECT_FALSE(page()->getDrawExpBtn()->isVisible());
        // The failure path must leave no loading node on the scene.
        EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
    }
}

TEST_F(MeditationRoadTest, ACheckoutCountsOnlyAWholeNumberOfExperience) {
    // The result arrives as JSON text with its line end. A quoted whole number counts like a bare
    // one, but 7.5 is not cut to 7 and true is not taken as 1: such a reply pays nothing and keeps
    // the record, so the experience can still be collected.
    struct Case {
        const char* what;
        const char* text;  // the reply's result as its styled JSON text; none for no result
        bool collected;
        long long gained;
    } cases[] = {
        {"a number", "72\n", true, 72},        {"a quoted number", "\"72\"\n", true, 72},
        {"a word", "\"seventy\"\n", false, 0}, {"a fraction", "7.5\n", false, 0},
        {"a flag", "true\n", false, 0},        {"nothing", nullptr, false, 0},
    };
    ofLevel(kFirstPlaceLevel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opened in each round because an accepted checkout closes the stack.
        open();
        ASSERT_NO_FATAL_FAILURE(sitDown());
        const long long exp = actor()->getExp();
        GameServiceVO* reply = GameServiceVO::createWithJsonValue(game_test::parsed(R"({"status":0})"));
        // Left out for the last case, so that reply keeps no result at all, which differs from an
        // empty or malformed text.
        if (c.text) reply->setResultData(engine::String::create(c.text));
        // The handler gets the reply without a request, so the server still holds the seat
        // whatever the client decides. That is why the end of the loop clears the record on both
        // sides.
        ground()->doCheckoutMeditationResult(reply);
        EXPECT_EQ(actor()->getExp(), exp + c.gained);
        EXPECT_EQ(actor()->getMeditation() == nullptr, c.collected);
        EXPECT_EQ(page()->isRunning(), !c.collected) << "the stack closes only after a checkout";
        if (!c.collected) EXPECT_TRUE(said(LOC_TEXT("U_GAME_OPERATE_FAIL"))) << testing_support::shownMessage();
        clearMessages();
        close();
        // The next case sits down anew.
        server->inspect([&](standin::State& state) { state.role(role)->meditation = Json::Value(); });
        actor()->setMeditation(nullptr);
    }
}

TEST_F(MeditationRoadTest, ATransportFaultOfEachRequestShowsTheAbortedConnectionAndKeepsTheSeats) {
    ofLevel(kFirstPlaceLevel);
    // A row holds a label, the command that fails, a preparation or none, the act that sends the
    // command, the checks afterwards and the key of the text shown. The first row shows the page
    // itself instead of using open(), because the request made by opening is the one that fails.
    expectEachTransportFault({
        {"the seats", "meditationPlace", nullptr,
         [] { TMView::getInstance()->showView(screens()->createTabbar(kTabbarMeditation), page()); },
         [] {
             // Nobody is seated, so the way out has to appear even though no seats came.
             EXPECT_TRUE(TMView::getInstance()->getReturnButton()->isVisible()) << "the player can leave";
         },
         "S_ABORTED_CONNECTION"},
        {"taking a seat", "startMeditation", [this] { open(); }, [this] { tapSeat(3); },
         [this] {
             EXPECT_NE(ground()->getInfoState(), MeditationController::kInfoSeated);
             EXPECT_EQ(actor()->getMeditation(), nullptr);
             EXPECT_TRUE(serverRecord(role).isNull() || serverRecord(role)["status"].asInt() != 1);
             EXPECT_EQ(seats(), (std::vector<std::string>{"Dorian", "", "", "", "", "", ""})) << "as before";
         },
         "S_ABORTED_CONNECTION"},
        {"collecting the experience", "checkoutMeditation",
         [this] {
             // The preparation uses the same ground requests and has to finish in full, so that
             // only the checkout meets the fault.
             open();
             ASSERT_NO_FATAL_FAILURE(sitDown());
         },
         [this] { tap(worldCentre(page()->getDrawExpBtn())); },
         [this] {
             // Both sides still hold the seat after the failed checkout, so no experience is lost
             // and the player can collect again.
             EXPECT_NE(actor()->getMeditation(), nullptr) << "still seated";
             EXPECT_TRUE(page()->isRunning());
             EXPECT_EQ(serverRecord(role)["status"].asInt(), 1);
         },
         "S_ABORTED_CONNECTION"},
    }, [this] { close(); });
}

// ---- pushes from the bracket

TEST_F(MeditationRoadTest, EachPushRuleChangesTheSeatsAsTheBracketChanged) {
    // Each case makes one change while the page is open and compares the grid and the own state
    // afterwards. `taken` is read only for seated cases, where it chooses between the text that
    // names the taker and the one that does not.
    struct Case {
        const char* what;
        bool seated;
        // What happens in the bracket meanwhile.
        std::function<void(MeditationRoadTest&)> change;
        std::vector<std::string> names;
        int infoState;
        bool taken;  // the own line names the taker
    };
    // Builds a seat record as the topic carries it: status 1 puts the actor on the position and
    // status 0 frees it.
    const auto record = [](int position, int status, int actorId, const char* name) {
        Json::Value r;
        r["id"] = 900 + position;
        r["actorId"] = actorId;
        r["actorName"] = name;
        r["actorImage"] = "2";
        r["actorLevel"] = 5;
        r["position"] = position;
        r["status"] = status;
        r["startTime"] = Json::Int64(1700000000000);
        return r;
    };
    // A newcomer is added after the seats already listed, hence Dorian before Cato. Seven seats
    // have positions 0 to 6, so 7 is the first one outside and must change nothing, like the
    // freeing of a seat that was never listed.
    const Case cases[] = {
        {"another player sits on a seat not listed",
         false,
         [](MeditationRoadTest& t) { ASSERT_EQ(t.cato->command("startMeditation")["status"].asInt(), 0); },
         {"Dorian", "Cato", "", "", "", "", ""},
         MeditationController::kInfoNoRecord,
         false},
        {"another player's seat is freed",
         false,
         [&record](MeditationRoadTest& t) { t.push(record(2, 0, kDorian, "Dorian")); },
         {"", "", "", "", "", "", ""},
         MeditationController::kInfoNoRecord,
         false},
        {"the player's seat is taken",
         true,
         [](MeditationRoadTest& t) { t.catoTakesTheSeat(); },
         {"Cato", "Dorian", "", "", "", "", ""},
         MeditationController::kInfoEnded,
         true},
        {"the player's seat is freed",
         true,
         [&record](MeditationRoadTest& t) {
             // The position is read when the change runs, because the server chose it only when
             // the player sat down.
             t.push(record(actor()->getMeditation()->getPosition(), 0, t.role, "Sanna"));
         },
         {"Dorian", "", "", "", "", "", ""},
         MeditationController::kInfoEnded,
         false},
        {"a seat beyond the bracket's seats",
         false,
         [&record](MeditationRoadTest& t) { t.push(record(7, 1, kCato, "Cato")); },
         {"Dorian", "", "", "", "", "", ""},
         MeditationController::kInfoNoRecord,
         false},
        {"a freed seat that was not listed",
         false,
         [&record](MeditationRoadTest& t) { t.push(record(5, 0, kCato, "Cato")); },
         {"Dorian", "", "", "", "", "", ""},
         MeditationController::kInfoNoRecord,
         false},
    };
    ofLevel(kFirstPlaceLevel);
    catoEnters();
    ASSERT_TRUE(cato->listen("meditation.3"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the world's seats: Dorian on seat 2, nobody else.
        server->inspect([&](standin::State& state) {
            state.role(kCato)->meditation = Json::Value();
            state.role(role)->meditation = Json::Value();
            standin::seedMeditation(state);
        });
        actor()->setMeditation(nullptr);
        open();
        if (c.seated) ASSERT_NO_FATAL_FAILURE(sitDown());
        ASSERT_NO_FATAL_FAILURE(c.change(*this));
        ASSERT_NO_FATAL_FAILURE(settle());
        EXPECT_EQ(seats(), c.names);
        EXPECT_EQ(ground()->getInfoState(), c.infoState);
        if (c.seated) {
            // Losing the seat ends the record but does not remove it; it stays with the actor
            // until the experience is collected.
            ActorMeditationRecordVO* own = actor()->getMeditation();
            ASSERT_NE(own, nullptr);
            EXPECT_EQ(own->getStatus(), 0);
            // The record keeps milliseconds and the text takes seconds, hence the division.
            const std::string time = MyUtilities::toTimeCNString((own->getEndTime() - own->getStartTime()) / 1000);
            EXPECT_EQ(line1(),
                      c.taken ? LOC_FORMAT("VC_MEDITATION_002", time, "Cato") : LOC_FORMAT("VC_MEDITATION_003", time));
            // The tick no longer moves an ended record on.
            const std::string before = line1();
            // Goes through the shared timer instead of calling doUpdateTime() directly, so the
            // path of the real tick is covered too.
            GameUtil::getInstance()->timerHandler(1.0f);
            EXPECT_EQ(line1(), before);
        }
        clearMessages();
        close();
    }
}

// ---- the tick

TEST_F(MeditationRoadTest, TenTicksAddOneStepOfExperience) {
    ofLevel(kFirstPlaceLevel);
    open();
    ASSERT_NO_FATAL_FAILURE(sitDown());
    ActorMeditationRecordVO* own = actor()->getMeditation();
    const int exp = own->getExp();
    const int64_t span = own->getSpanTime();
    for (int tick = 1; tick <= 10; ++tick) {
        ground()->doUpdateTime();
        EXPECT_EQ(own->getExp(), tick < 10 ? exp : exp + kExpStep) << "tick " << tick;
    }
    EXPECT_EQ(own->getSpanTime(), span + 10000);
    EXPECT_EQ(line2(), LOC_FORMAT("VC_MEDITATION_014", exp + kExpStep));
    EXPECT_EQ(line1(), LOC_FORMAT("VC_MEDITATION_004", MyUtilities::toTimeCNString((span + 10000) / 1000)));
    // Off the stage, the tick leaves the record alone.
    close();
    // The record still belongs to the actor and is still running, so only the closed page keeps
    // this tick from counting.
    ground()->doUpdateTime();
    EXPECT_EQ(own->getSpanTime(), span + 10000);
}

TEST_F(MeditationRoadTest, SeatTimesAndExperienceAtTheirLimitsSaturate) {
    ofLevel(kFirstPlaceLevel);
    open();
    ASSERT_NO_FATAL_FAILURE(sitDown());
    ActorMeditationRecordVO* own = actor()->getMeditation();
    const int64_t latest = std::numeric_limits<int64_t>::max();
    const int most = std::numeric_limits<int>::max();
    // The ticks of a seat whose span and experience stand at their limits.
    own->setSpanTime(latest);
    own->setExpStep(most);
    own->setExp(most);
    for (int tick = 1; tick <= 10; ++tick) ground()->doUpdateTime();
    EXPECT_EQ(own->getSpanTime(), latest);
    EXPECT_EQ(own->getExp(), most);

    // The server frees the seat at 2^63 of a record that started at the earliest time.
    own->setStartTime(std::numeric_limits<int64_t>::min());
    own->setExpStep(1000);
    Json::Value freed;
    freed["id"] = 900;
    freed["actorId"] = role;
    freed["position"] = own->getPosition();
    freed["status"] = 0;
    // 2^63 is one more than the largest signed value, so it is built unsigned. The client has to
    // store it as that largest value, not as a negative end.
    freed["endTime"] = Json::UInt64(1) << 63;
    ASSERT_NO_FATAL_FAILURE(push(freed));
    EXPECT_EQ(own->getStatus(), 0);
    EXPECT_EQ(own->getEndTime(), latest);
    EXPECT_EQ(own->getSpanTime(), latest);
    EXPECT_EQ(own->getExp(), most);
    EXPECT_EQ(line1(), LOC_FORMAT("VC_MEDITATION_003", MyUtilities::toTimeCNString(latest / 1000)));
}

// ---- the seat fight

TEST_F(MeditationRoadTest, AWonSeatFightGivesThePlayerTheSeatAndOpensTheGroundAgain) {
    ofLevel(kFirstPlaceLevel);
    open();
    tapSeat(0);
    MeditationRoleInfo* panel = page()->getRoleInfo();
    ASSERT_TRUE(panel->getGrabSeatBtn()->isVisible());
    tap(worldCentre(panel->getGrabSeatBtn()));
    // The close is waited for first. The page is still running when the button is touched, so
    // waiting only for a running page would succeed before the battle had begun.
    ASSERT_TRUE(waitFor([] { return TMView::getInstance()->getParent() == nullptr; })) << "the stack closes";
    // The battle plays, and the ground opens again with its seats from the server.
    ASSERT_TRUE(waitFor([] { return page()->isRunning(); }));
    wait();
    // The winner takes over the loser's position 2 and not the first free one. The loser keeps an
    // ended record that names the grabber, and so no longer appears on the grid.
    const Json::Value won = serverRecord(role);
    EXPECT_EQ(won["status"].asInt(), 1);
    EXPECT_EQ(won["position"].asInt(), 2) << "Dorian's seat";
    const Json::Value lost = serverRecord(kDorian);
    EXPECT_EQ(lost["status"].asInt(), 0);
    EXPECT_EQ(lost["grabberName"].asString(), "Sanna");
    EXPECT_EQ(seats(), (std::vector<std::string>{"Sanna", "", "", "", "", "", ""}));
    EXPECT_EQ(ground()->getInfoState(), MeditationController::kInfoSeated);
}

// ---- leaving the seat

TEST_F(MeditationRoadTest, CollectingTheExperienceLetsThePendingEntryEnterTheMap) {
    ofLevel(kFirstPlaceLevel);
    // A seat held for a minute, from an earlier session.
    server->inspect([&](standin::State& state) {
        standin::Role& r = *state.role(role);
        // Dorian's record serves as a template for one the server accepts. Position 4 keeps clear
        // of his own seat 2, as he stays where he is.
        r.meditation = state.role(kDorian)->meditation;
        r.meditation["actorId"] = role;
        r.meditation["actorName"] = "Sanna";
        r.meditation["position"] = 4;
        // 60000 ms back is 60 ticks, which is 6 whole steps of experience. The few moments the
        // test takes add no further step before the checkout.
        r.meditation["startTime"] = Json::Int64(state.epochMillis() - 60000);
    });
    // Comes after the record is in place and before the loading scene, which needs a current
    // player to enter with.
    ASSERT_NO_FATAL_FAILURE(chooseOwnRole());
    const long long exp = actor()->getExp();
    runScene(ZQLoadingScene::ZQscene(0, "Default"));
    ASSERT_TRUE(waitFor([] { return page()->isRunning(); })) << "the entry waits on the ground";
    wait();
    EXPECT_EQ(ground()->getInfoState(), MeditationController::kInfoSeated);
    // The entry is held, not finished: the ground is on the stage, but the map does not exist
    // until the experience is collected.
    EXPECT_EQ(MultiLayerScene::instance(), nullptr);
    tap(worldCentre(page()->getDrawExpBtn()));
    ASSERT_TRUE(waitFor([] { return MultiLayerScene::instance() != nullptr; }));
    EXPECT_EQ(actor()->getMeditation(), nullptr);
    // The minute is paid as 6 * 12 = 72, and the server drops the record with it, so the next
    // entry has nothing to wait for.
    EXPECT_EQ(actor()->getExp(), exp + 6 * kExpStep);
    EXPECT_TRUE(serverRecord(role).isNull());
    EXPECT_EQ(ZQPublicCtrl::getInstance()->getCurrentMapID(), "chaoge");
}

// ---- drawn

TEST_F(MeditationRoadTest, TheGroundDraws) {
    // Has to be on before the frames that keepFrame() stores are stepped.
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    ofLevel(kFirstPlaceLevel);
    open();
    MeditationRoleInfo* panel = page()->getRoleInfo();
    // Dorian's seat offered to a player without one, then touched while seated.
    tapSeat(0);
    stepFrames(30);
    testing_support::keepFrame("meditation-grab.png");
    ASSERT_NO_FATAL_FAILURE(sitDown());
    tapSeat(1);
    stepFrames(30);
    testing_support::keepFrame("meditation.png");
    // Measured limits next to the stored pictures: the name fits the panel's width, and the first
    // line ends before the button beside it begins.
    EXPECT_LE(panel->getNameTL()->getContentSize().width, MeditationRoleInfo::kWidth);
    EXPECT_LE(page()->getLine1InfoTL()->boundingBox().getMaxX(), page()->getChangeRoleBtn()->boundingBox().getMinX());
}
