// The mercenary inn and its two result pages as a player meets them on the town
// map, against the stand-in world: the options painted by their draw records,
// the count-downs on the game timer, free and paid draws with the local balance
// check, the replies the world never gives, the result pages with their card
// order and flips, continue and return. Drawn with the resources of a run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/InnMercenaryDrawResult.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/MonsterVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "game/JsonText.h"
#include "game/controller/MainUIController.h"
#include "game/controller/MercenaryDrawController.h"
#include "game/controller/MercenaryInnController.h"
#include "game/controller/MercenaryMultiDrawController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/MercenaryCard.h"
#include "game/view/MercenaryDrawView.h"
#include "game/view/MercenaryInnView.h"
#include "game/view/MercenaryMultiDrawView.h"
#include "game/view/control/RTLabel.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "platform/VisibleRect.h"
#include "scenes/map/MultiLayerScene.h"
#include "services/GameService.h"
#include "session/ZQAI.h"
#include "standin/StandinTesting.h"
#include "support/FrameSteps.h"
#include "support/PngFiles.h"
#include "support/ScreenMessages.h"

using standin_testing::ClientRoadFixture;
using testing_support::worldCentre;

namespace {

const char* const kClientMac = "02:00:00:00:00:52";

ViewManager* screens() { return ViewManager::getInstance(); }
MercenaryInnController* inn() { return screens()->getMercenaryInnController(); }
MercenaryInnView* innView() { return viewOf(inn()); }
MercenaryDrawController* single() { return screens()->getMercenaryDrawController(); }
MercenaryMultiDrawController* multi() { return screens()->getMercenaryMultiDrawController(); }
LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }

// A draw record of the given draw with its configuration's counts, as JSON.
std::string record(int drawId, long long cdRemains, int dailyLimit, int dailyCount, int intervalTimes,
                   int intervalCount, long long cost = 100, const std::string& mercenaries = "[]") {
    // The record's own id is 50 more than the draw's, so draw 2 has record 52 and a mix-up of the
    // two ids shows. The daily and interval counts are free draws already used, while the limit
    // and the times are how many there are. `mercenaries` is pasted in as it stands and must be
    // the text of a JSON array.
    return R"({"id":)" + std::to_string(50 + drawId) + R"(,"cdRemains":)" + std::to_string(cdRemains) +
           R"(,"dailyFreeCount":)" + std::to_string(dailyCount) + R"(,"intervalFreeCount":)" +
           std::to_string(intervalCount) + R"(,"drawConfig":{"id":)" + std::to_string(drawId) +
           R"(,"name":"Draw )" + std::to_string(drawId) + R"(","description":"Test","dailyFreeLimit":)" +
           std::to_string(dailyLimit) + R"(,"intervalFreeTimes":)" + std::to_string(intervalTimes) +
           R"(,"drawCost":)" + std::to_string(cost) + R"(,"mercenaries":)" + mercenaries + "}}";
}

// A MercenaryVO of that id and name.
std::string definition(int id, const std::string& name, int grade = 1) {
    // The name goes into the text without escaping, so it must not hold quotes or backslashes.
    // Element, attack type and level are the same for each definition, as the tests tell
    // mercenaries apart by id, name and grade.
    return R"({"id":)" + std::to_string(id) + R"(,"monster":{"name":")" + name + R"(","grade":)" +
           std::to_string(grade) + R"(,"feCode":"FIR","attackType":1,"level":3}})";
}

// An ActorMercenaryVO of a definition.
std::string owned(int id, int status, const std::string& definitionJson) {
    // Status 1 is a mercenary that joins the party, status 2 one that does not; the test of draw 5
    // counts on this difference.
    return R"({"id":)" + std::to_string(id) + R"(,"status":)" + std::to_string(status) + R"(,"mercenary":)" +
           definitionJson + "}";
}

// Only the status is read from JSON. The result is attached as a finished object and may be null,
// which stands for a reply without a result.
GameServiceVO* envelope(int status, engine::Object* result) {
    GameServiceVO* reply = GameServiceVO::createWithJsonValue(
        game_test::parsed(R"({"status":)" + std::to_string(status) + "}"));
    reply->setResultData(result);
    return reply;
}

GameServiceVO* dashboardReply(const std::vector<std::string>& records) {
    std::string list;
    // The comma is put before each record but the first. Without records the text is an empty
    // array, which is still a valid dashboard.
    for (const std::string& r : records) list += (list.empty() ? "" : ",") + r;
    return envelope(0, ActorInnMercenaryDrawDashboard::createWithJsonValue(
                           game_test::parsed(R"({"records":[)" + list + "]}")));
}

GameServiceVO* drawReply(const std::string& resultJson) {
    return envelope(0, InnMercenaryDrawResult::createWithJsonValue(game_test::parsed(resultJson)));
}

// The names come in the order of the array, and the tests compare whole vectors, so a wrong order
// fails as much as a wrong name.
std::vector<std::string> cardNames(engine::Array* cards) {
    std::vector<std::string> names;
    for (MercenaryCard* card : engine::each<MercenaryCard>(cards)) names.push_back(card->getMercenaryName()->getString());
    return names;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class MercenaryInnRoadTest : public ClientRoadFixture {
protected:
    // The role's id is kept for looking into the server's state later. If no role was made, the
    // fatal failure here makes gtest skip the test's body. The messages of entering the town are
    // cleared, so that a test reads only those it caused itself.
    void SetUp() override {
        ClientRoadFixture::SetUp();
        role = enterTheTownAsNewGuest(kClientMac, "Hester");
        ASSERT_NE(role, 0);
        clearMessages();
    }
    // The open pages are dismissed and the town is replaced by an empty scene first, while what
    // the base class set up is still there; its own TearDown has to come last.
    void TearDown() override {
        TMView::getInstance()->dismiss();
        runScene(engine::Scene::create());
        ClientRoadFixture::TearDown();
    }

    // The main screen's mercenary button, and the dashboard's reply.
    void openInn() {
        // The button's handler is called directly instead of tapping the main screen. The page
        // runs before its dashboard has arrived, so two waits are needed: one for the page, one
        // for the reply that paints the options.
        screens()->cachedMainUIController()->onMercenaryButtonTouched(nullptr);
        ASSERT_TRUE(waitFor([] { return innView()->isRunning(); }));
        wait();
    }
    // Both sides' purse of gold and token.
    void purse(long long gold, long long token) {
        // Both sides need the same amounts: the client checks its own balance before it sends a
        // draw, and the server pays from its own. Set on one side only, a draw could be refused
        // locally or leave the two sums apart.
        actor()->setGold(gold);
        actor()->setToken(token);
        server->inspect([&](standin::State& state) {
            state.role(role)->gold = gold;
            state.role(role)->token = token;
        });
    }
    Json::Value serverDraw(int drawId) {
        Json::Value kept;
        // The entry is copied out, so the caller reads it without touching the server's state. A
        // draw that was not made yet gives a null value, and a count read from null is 0, which is
        // why tests can compare with 0 without looking for the entry first.
        server->inspect([&](standin::State& state) { kept = state.role(role)->innDraws[std::to_string(drawId)]; });
        return kept;
    }
    int serverMercenaryCount() {
        int count = 0;
        server->inspect([&](standin::State& state) {
            const standin::Role* held = state.role(role);
            // Party and stock are added up, so the difference before and after a draw is the
            // number drawn, wherever the server put them.
            count = static_cast<int>(held->mercenaries.size() + held->stockedMercenaries.size());
        });
        return count;
    }
    unsigned partyCount() {
        // An actor without a list of mercenaries counts as a party of 0, as a new guest may have
        // none.
        engine::Array* party = actor()->getMercenaries();
        return party ? party->count() : 0;
    }
    void tapAndWait(engine::Node* button) {
        tap(worldCentre(button));
        wait();
    }
    // The message need only contain the text of the key, so other text around it does not matter.
    static bool said(const char* key) { return contains(testing_support::shownMessage(), LOC_TEXT(key)); }
    static std::string priceOf(MercenaryInnViewItem* item) { return item->getDrawPrice()->getString(); }
    static std::string remainOf(MercenaryInnViewItem* item) { return item->getFreeDrawRemainTime()->getString(); }
    // The exact markup of the free line in the price label. `count` is the number alone for
    // interval draws, such as "5", and left over limit for daily ones, such as "2/3".
    static std::string freeText(const std::string& count) {
        return "<font color='0x00ff00' size='10.000000'>" + LOC_TEXT("VC_MERCENARYINN_002") + " " + count + " " +
               LOC_TEXT("VC_MERCENARYINN_003") + "</font>";
    }
    static std::string countDown(const std::string& clock) { return clock + " " + LOC_TEXT("VC_MERCENARYINN_001"); }

    // Set in SetUp; 0 means that no role was made.
    int role = 0;
};

}  // namespace

// ---- the inn's options

TEST_F(MercenaryInnRoadTest, TheWorldsDrawsPaintTheirOptionsAndTheCardsByDescendingId) {
    openInn();
    MercenaryInnView* view = innView();
    EXPECT_EQ(view->getNormalDrawItem()->getDrawName()->getString(), "Tavern Call");
    EXPECT_EQ(view->getNormalDrawItem()->getDrawInfo()->getString(), "Common hands");
    // Five free draws per interval, two of today's three, the royal call counting down.
    EXPECT_TRUE(contains(priceOf(view->getNormalDrawItem()), freeText("5")));
    EXPECT_TRUE(contains(priceOf(view->getExcellentDrawItem()), freeText("2/3")));
    EXPECT_EQ(view->getPerfectDrawItem()->getRefreshInnType(), MercenaryInnViewItem::kPaidDraw);
    // Two clock readings are accepted, because one second of the game timer may pass between the
    // dashboard's arrival and this line.
    const std::string perfectLine = remainOf(view->getPerfectDrawItem());
    EXPECT_TRUE(perfectLine == countDown("01:02:05") || perfectLine == countDown("01:02:04")) << perfectLine;
    EXPECT_TRUE(contains(view->getMultiDrawPrice()->getString(), " 900</font>"));
    EXPECT_EQ(cardNames(view->getMercenaryCards()),
              (std::vector<std::string>{"Lynx", "Owl", "Drake", "Bear", "Grey Pup"}));
    // Static cards show their faces at once.
    for (MercenaryCard* card : engine::each<MercenaryCard>(view->getMercenaryCards())) {
        EXPECT_TRUE(card->getFrontSprite()->isVisible());
        EXPECT_FALSE(card->getBackSprite()->isVisible());
    }
}

TEST_F(MercenaryInnRoadTest, AnOptionIsPaidWhileItsCountDownRunsElseFreeOrUsedUpByItsCounts) {
    openInn();
    struct Case {
        const char* what;
        long long cdRemains;
        // The limits and counts go into the record in this order. A `type` of 1 goes with the
        // price and 0 with the free text.
        int dailyLimit, dailyCount, intervalTimes, intervalCount;
        int type;
        std::string remain;  // the remain line, "" when hidden
        std::string free;    // the count in the free text, "" for the price
    };
    // The clock drops the milliseconds: 3725000 is 3725 s, or 1 h 2 min 5 s, and 90000000 is 90000
    // s, or 25 h. 999 ms gives 0 s, so the counts decide: 3 - 1 leaves "2/3". With a daily limit
    // of 0 the interval decides: 5 - 2 leaves "3", and 1 - 1 leaves "0" but the option stays free.
    // The 9 daily draws used do not matter there. A running count-down comes before the counts, as
    // the last row shows with 5 free draws left.
    const Case cases[] = {
        {"a count-down of 3,725 s", 3725000, 3, 0, 0, 0, 1, countDown("01:02:05"), ""},
        {"hours do not wrap", 90000000, 3, 0, 0, 0, 1, countDown("25:00:00"), ""},
        {"999 ms is no count-down", 999, 3, 1, 0, 0, 0, "", "2/3"},
        {"a negative count-down", -5000, 0, 0, 5, 2, 0, "", "3"},
        {"daily 3 with 1 used", 0, 3, 1, 0, 0, 0, "", "2/3"},
        {"daily 3 with 3 used", 0, 3, 3, 0, 0, 1, LOC_TEXT("VC_MERCENARYINN_004"), ""},
        {"limit 0: free whatever the interval", 0, 0, 9, 1, 1, 0, "", "0"},
        {"free counts left under a count-down", 60000, 3, 0, 5, 0, 1, countDown("00:01:00"), ""},
    };
    // The same item is repainted by each reply, so one pointer serves for the whole table. A row
    // therefore also checks that nothing of the row before is left, such as a visible remain line.
    MercenaryInnViewItem* item = innView()->getExcellentDrawItem();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reply holds the record of draw 2 alone, and that number picks the excellent option;
        // 1 goes to the normal and 3 to the perfect one.
        inn()->getInnMercenaryResult(dashboardReply(
            {record(2, c.cdRemains, c.dailyLimit, c.dailyCount, c.intervalTimes, c.intervalCount, 250)}));
        EXPECT_EQ(item->getRefreshInnType(), c.type);
        EXPECT_EQ(item->getFreeDrawRemainTime()->isVisible(), !c.remain.empty());
        if (!c.remain.empty()) EXPECT_EQ(remainOf(item), c.remain);
        if (c.free.empty()) {
            EXPECT_TRUE(contains(priceOf(item), "<img src='icon_token.png' type='2' /><font>  250</font>"))
                << priceOf(item);
        } else {
            EXPECT_TRUE(contains(priceOf(item), freeText(c.free))) << priceOf(item);
        }
    }
}

TEST_F(MercenaryInnRoadTest, TheGameTimerCountsDownWhileShownAndTurnsTheOptionFree) {
    openInn();
    MercenaryInnViewItem* item = innView()->getNormalDrawItem();
    MercenaryInnViewItem* other = innView()->getPerfectDrawItem();
    // 2000 ms start the first option at 2 s and 7000 ms the other at 7 s, so the first runs out
    // during the test while the second still has time left.
    inn()->getInnMercenaryResult(dashboardReply({record(1, 2000, 3, 0, 0, 0), record(3, 7000, 1, 1, 0, 0)}));
    const std::vector<std::string> remains = {countDown("00:00:01"), ""};
    for (const std::string& remain : remains) {
        // The timer is called by hand with one second, and no frame is stepped between the calls,
        // so the number of ticks is exact: 2 becomes 1, then 0, where the line is hidden.
        GameUtil::getInstance()->timerHandler(1);
        EXPECT_EQ(item->getFreeDrawRemainTime()->isVisible(), !remain.empty());
        if (!remain.empty()) EXPECT_EQ(remainOf(item), remain);
    }
    EXPECT_EQ(item->getRefreshInnType(), MercenaryInnViewItem::kFreeDraw);
    // None of the three daily draws was used, so the option turns free with the full count. No new
    // dashboard was asked for; the item works this out from the record it holds.
    EXPECT_TRUE(contains(priceOf(item), freeText("3/3")));
    // At 0 the tick leaves it alone; the other option went on counting.
    GameUtil::getInstance()->timerHandler(1);
    EXPECT_EQ(item->getCdRemainsSecond(), 0);
    // Three ticks so far: 7 - 3 = 4.
    EXPECT_EQ(other->getCdRemainsSecond(), 4);
    // Away from the page nothing counts.
    TMView::getInstance()->dismiss();
    // The frames let the dismissed page leave the scene before the next tick; the 4 then has to
    // stay.
    stepFrames(5);
    GameUtil::getInstance()->timerHandler(1);
    EXPECT_EQ(other->getCdRemainsSecond(), 4);
}

// ---- draws against the world

TEST_F(MercenaryInnRoadTest, AFreeDrawSendsTypeZeroAndAddsThePartyMercenaryWithoutPaying) {
    // With an empty purse on both sides a paid draw could not go through, so the draw below
    // succeeds only as a free one.
    purse(0, 0);
    openInn();
    const unsigned party = partyCount();
    tapAndWait(innView()->getNormalDrawItem()->getDrawBtn());
    // The server's own count tells how it took the draw: a paid one would not raise the free
    // count.
    EXPECT_EQ(serverDraw(1)["intervalFreeCount"].asInt(), 1) << "counted as a free draw";
    EXPECT_EQ(partyCount(), party + 1);
    EXPECT_EQ(actor()->getGold(), 0);
    ASSERT_TRUE(viewOf(single())->isRunning()) << "the result page is pushed";
    EXPECT_TRUE(contains(viewOf(single())->getNameLabel()->getString(), "Grey Pup"));
    // One of five is used: 5 - 1 = 4. The option under the result page was repainted from the
    // draw's reply.
    EXPECT_TRUE(contains(priceOf(innView()->getNormalDrawItem()), freeText("4")));
}

TEST_F(MercenaryInnRoadTest, APaidDrawChecksTheBalanceFirstAndSpendsTokenThenGold) {
    struct Case {
        const char* what;
        long long gold, token;
        bool sent;
        long long goldAfter, tokenAfter;
    };
    // The price is 100. With 60 gold and 40 token the sum just reaches it and both go to 0. With
    // 500 and 30, the 30 token go first and gold pays the other 70, which leaves 430. With 59 and
    // 40 the sum is 99, so nothing is sent and nothing taken.
    const Case cases[] = {
        {"a balance equal to the price", 60, 40, true, 0, 0},
        {"token first, then gold", 500, 30, true, 430, 0},
        {"one short", 59, 40, false, 59, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The excellent draw's three free draws of today are used up: it is paid.
        server->inspect([&](standin::State& state) {
            // A round that drew leaves its counts on the server; they are wiped so that each round
            // starts from the same state.
            state.role(role)->innDraws = Json::Value();
        });
        openInn();
        server->inspect([&](standin::State& state) { state.role(role)->innDraws["2"]["dailyFreeCount"] = 3; });
        clearMessages();
        // The inn was opened while the option was still free, so the changed count reaches the
        // screen only with a second dashboard. Without it the draw would go out as a free one.
        inn()->doGetActorInnMercenaryDrawDashboard();
        wait();
        purse(c.gold, c.token);
        const int before = serverMercenaryCount();
        tapAndWait(innView()->getExcellentDrawItem()->getDrawBtn());
        // The server's count shows whether the draw arrived, not just what the client displays.
        // The alert must appear in exactly those cases where nothing was sent.
        EXPECT_EQ(serverMercenaryCount(), before + (c.sent ? 1 : 0));
        EXPECT_EQ(said("U_GAME_014"), !c.sent) << testing_support::shownMessage();
        EXPECT_EQ(viewOf(single())->isRunning(), c.sent);
        EXPECT_EQ(actor()->getGold(), c.goldAfter);
        EXPECT_EQ(actor()->getToken(), c.tokenAfter);
        clearMessages();
        // The next round opens the inn anew from the town, so the pages of this one have to be
        // gone by then.
        TMView::getInstance()->dismiss();
        stepFrames(5);
    }
}

// The option may turn free while the reply is on its way (its count-down ends):
// the draw was paid, and the local balance pays it.
TEST_F(MercenaryInnRoadTest, APaidDrawSpendsThePriceItWasSentAtWhateverTheOptionTurnedTo) {
    openInn();
    server->inspect([&](standin::State& state) { state.role(role)->innDraws["2"]["dailyFreeCount"] = 3; });
    inn()->doGetActorInnMercenaryDrawDashboard();
    wait();
    purse(100, 0);
    MercenaryInnViewItem* item = innView()->getExcellentDrawItem();
    ASSERT_EQ(item->getRefreshInnType(), MercenaryInnViewItem::kPaidDraw);
    // The handler is called directly and the type is changed on the next line, before the wait
    // lets the reply in. That order puts the change between sending and reply. If the reply's
    // handler went by the item's type at that time, the 100 gold would stay on the client.
    inn()->onDrawButtonTouched(item->getDrawBtn());
    item->setRefreshInnType(MercenaryInnViewItem::kFreeDraw);
    wait();
    ASSERT_TRUE(viewOf(single())->isRunning());
    EXPECT_EQ(actor()->getGold(), 0);
    // The start value of -1 cannot be mistaken for the expected 0 if the look into the server's
    // state did not fill it in.
    long long serverGold = -1;
    server->inspect([&](standin::State& state) { serverGold = state.role(role)->gold; });
    EXPECT_EQ(serverGold, 0);
}

// Two paid draws in flight at once, two fingers lifted from two options before
// either reply is in: each reply pays the price its own draw was sent at.
TEST_F(MercenaryInnRoadTest, TwoPaidDrawsInFlightEachPayTheirOwnPrice) {
    // The guild call's free draws of today are used up (100 a draw); the royal
    // call counts down (300).
    server->inspect([&](standin::State& state) { state.role(role)->innDraws["2"]["dailyFreeCount"] = 3; });
    // 1000 gold covers both draws, 100 + 300, so neither is held back by the balance check.
    purse(1000, 0);
    openInn();
    MercenaryInnViewItem* guild = innView()->getExcellentDrawItem();
    MercenaryInnViewItem* royal = innView()->getPerfectDrawItem();
    ASSERT_EQ(guild->getRefreshInnType(), MercenaryInnViewItem::kPaidDraw);
    ASSERT_EQ(royal->getRefreshInnType(), MercenaryInnViewItem::kPaidDraw);
    const int before = serverMercenaryCount();
    // Each finger has its own number, 0 and 1. Both go down before the step and both are lifted
    // before the wait, so the second draw is sent while the first is still unanswered.
    touchDown(worldCentre(guild->getDrawBtn()), 0);
    touchDown(worldCentre(royal->getDrawBtn()), 1);
    step();
    touchUp(worldCentre(guild->getDrawBtn()), 0);
    touchUp(worldCentre(royal->getDrawBtn()), 1);
    wait();
    EXPECT_EQ(serverMercenaryCount(), before + 2) << "both draws went";
    long long serverGold = -1;
    server->inspect([&](standin::State& state) { serverGold = state.role(role)->gold; });
    EXPECT_EQ(serverGold, 600);
    // 1000 - 100 - 300 = 600, the same as on the server. One price kept for both draws and
    // overwritten by the later one would take 300 twice and leave 400.
    EXPECT_EQ(actor()->getGold(), 600);
}

TEST_F(MercenaryInnRoadTest, TheMultiDrawGoesAsDrawFourPaidWithTheCostOfTheTouchedButtonsRecord) {
    openInn();
    // 900 is just the world's price of the multi-draw, so one more in the record on the button
    // decides the local check.
    purse(900, 0);
    const int before = serverMercenaryCount();
    // The record on the button names a lower cost than the world's: the local check
    // goes by it.
    innView()->getMultiDrawBtn()->setUserObject(ActorInnMercenaryDrawRecordVO::createWithJsonValue(
        game_test::parsed(record(4, 0, 0, 0, 0, 0, 901))));
    // The record put on the button asks 901 against a purse of 900, so the draw stops at the local
    // check and the server's count stays, although the world's own price could have been paid.
    tapAndWait(innView()->getMultiDrawBtn());
    EXPECT_TRUE(said("U_GAME_014"));
    EXPECT_EQ(serverMercenaryCount(), before);
    clearMessages();

    // A new dashboard puts the world's record back on the button. Its cost of 900 equals the
    // purse, so the next touch goes through and leaves 0.
    inn()->doGetActorInnMercenaryDrawDashboard();
    wait();
    tapAndWait(innView()->getMultiDrawBtn());
    EXPECT_EQ(serverDraw(4)["drawn"].asInt(), 10) << "ten drawn on draw 4";
    EXPECT_EQ(serverMercenaryCount(), before + 10);
    EXPECT_EQ(actor()->getGold(), 0);
    ASSERT_TRUE(viewOf(multi())->isRunning());
    // Three join the party, the rest go to stock.
    EXPECT_EQ(partyCount(), 3u);
    EXPECT_EQ(viewOf(multi())->getDrawNameTL()->getString(), "Grand Call");
    EXPECT_NE(viewOf(multi())->getContinueDrawBtn()->getUserObject(), nullptr);
    // Both buttons hold the very same record object, so a continue from the result page is checked
    // against the same cost as a touch in the inn.
    EXPECT_EQ(innView()->getMultiDrawBtn()->getUserObject(), viewOf(multi())->getContinueDrawBtn()->getUserObject());
}

TEST_F(MercenaryInnRoadTest, ContinueFromAResultOfDrawTwoDrawsOnTheExcellentOptionAsItStandsNow) {
    // 100 gold is enough for one paid draw, which gives the three touches below three outcomes:
    // free, paid, refused.
    purse(100, 0);
    openInn();
    tapAndWait(innView()->getExcellentDrawItem()->getDrawBtn());
    ASSERT_TRUE(viewOf(single())->isRunning());
    EXPECT_EQ(actor()->getGold(), 100) << "free";
    EXPECT_EQ(viewOf(single())->getDrawNameTL()->getString(), "Guild Call");
    // The free draw started the count-down: the option is paid now.
    EXPECT_EQ(innView()->getExcellentDrawItem()->getRefreshInnType(), MercenaryInnViewItem::kPaidDraw);
    // The pointer is kept only to be compared with a later one; the result behind it may be gone
    // by then, so it must not be read.
    InnMercenaryDrawResult* first = single()->getMercenaryDrawResult();
    // Continue takes the option's present state and not that of the draw which opened the page:
    // the first draw was free, this one costs 100.
    tapAndWait(viewOf(single())->getContinueDrawBtn());
    EXPECT_EQ(actor()->getGold(), 0) << "paid at the option's price";
    EXPECT_NE(single()->getMercenaryDrawResult(), first) << "refreshed in place";
    EXPECT_TRUE(viewOf(single())->isRunning());
    // Short of money now: the gold alert, the page as it was.
    InnMercenaryDrawResult* second = single()->getMercenaryDrawResult();
    tapAndWait(viewOf(single())->getContinueDrawBtn());
    EXPECT_TRUE(said("U_GAME_014"));
    EXPECT_EQ(single()->getMercenaryDrawResult(), second);
    clearMessages();
    // Return shows the inn again; the page forgets its result.
    tapAndWait(viewOf(single())->getReturnBtn());
    // The page needs these frames to leave; its result is dropped on leaving, not on the touch.
    stepFrames(60);
    EXPECT_FALSE(viewOf(single())->isRunning());
    EXPECT_EQ(single()->getMercenaryDrawResult(), nullptr);
    EXPECT_TRUE(innView()->isRunning());
}

// ---- replies the world never gives

TEST_F(MercenaryInnRoadTest, RepliesOfOtherDrawsRefusalsAndMissingMercenariesChangeWhatTheySay) {
    openInn();
    const std::string pup = definition(3101, "Grey Pup");
    const unsigned party = partyCount();
    // Draw 5: the party mercenaries join, no page opens.
    inn()->getRefreshInnMercenaryResult({}, drawReply(R"({"record":)" + record(5, 0, 0, 0, 0, 0) + R"(,"mercenary":)" +
                                                  owned(901, 1, pup) + R"(,"mercenaries":[)" + owned(902, 2, pup) +
                                                  "," + owned(903, 1, pup) + "]}"));
    // 901 and 903 have status 1 and join, 902 has status 2 and does not: two more. This shows that
    // both the single `mercenary` and the `mercenaries` list are gone through.
    EXPECT_EQ(partyCount(), party + 2);
    EXPECT_FALSE(viewOf(single())->isRunning());
    EXPECT_FALSE(viewOf(multi())->isRunning());

    struct Case {
        const char* what;
        GameServiceVO* reply;
        std::string said;
    };
    // Two of these replies have status 0 and still count as failed, since no mercenary came with
    // them. 8020 and 8016 have texts of their own; another status shows its number in the message.
    const Case cases[] = {
        {"no mercenary", drawReply(R"({"record":)" + record(1, 0, 0, 0, 5, 0) + "}"), LOC_TEXT("U_GAME_OPERATE_FAIL")},
        {"no result", envelope(0, nullptr), LOC_TEXT("U_GAME_OPERATE_FAIL")},
        {"8020", envelope(8020, nullptr), LOC_TEXT("VC_MERCENARYINN_005")},
        {"8016", envelope(8016, nullptr), LOC_TEXT("VC_MERCENARYINN_006")},
        {"another status", envelope(8043, nullptr), "8043"},
    };
    const std::string normalPrice = priceOf(innView()->getNormalDrawItem());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The test's own reference keeps the reply alive while the handler runs, whatever the
        // handler lets go of. It is given back straight after.
        c.reply->retain();
        inn()->getRefreshInnMercenaryResult({}, c.reply);
        c.reply->release();
        EXPECT_TRUE(contains(testing_support::shownMessage(), c.said)) << testing_support::shownMessage();
        // The two that joined with draw 5 above remain the last change to the party: a refused
        // reply adds none.
        EXPECT_EQ(partyCount(), party + 2);
        EXPECT_FALSE(viewOf(single())->isRunning());
        EXPECT_EQ(priceOf(innView()->getNormalDrawItem()), normalPrice);
        clearMessages();
    }
    // The fault's own text is "refused", but the player is told of the aborted connection.
    inn()->getInnMercenaryFault(engine::String::create("refused"));
    EXPECT_TRUE(said("S_ABORTED_CONNECTION"));
}

TEST_F(MercenaryInnRoadTest, ATransportFaultOfTheDashboardOrADrawShowsTheAbortedConnectionAndTakesNothing) {
    purse(0, 0);
    // The first entry needs no preparation, as opening the inn is itself the step that fails. The
    // second opens the inn in its preparation, because a fault there has to hit the draw and not
    // the dashboard. The last string of an entry is the key of the expected message.
    expectEachTransportFault({
        {"the dashboard", "innMercenaryList", nullptr,
         [] { screens()->cachedMainUIController()->onMercenaryButtonTouched(nullptr); },
         [] { EXPECT_EQ(priceOf(innView()->getNormalDrawItem()), "<html></html>") << "no option painted"; },
         "S_ABORTED_CONNECTION"},
        {"a free draw", "refreshInnMercenary", [this] { openInn(); },
         [this] { tap(worldCentre(innView()->getNormalDrawItem()->getDrawBtn())); },
         [this] {
             EXPECT_EQ(serverDraw(1)["intervalFreeCount"].asInt(), 0) << "no draw counted";
             EXPECT_EQ(serverMercenaryCount(), 0);
             EXPECT_EQ(partyCount(), 0u);
             EXPECT_FALSE(viewOf(single())->isRunning()) << "no result page";
         },
         "S_ABORTED_CONNECTION"},
    }, [this] {
        // The pages are closed after a fault and given time to leave, so the next one starts from
        // the town.
        TMView::getInstance()->dismiss();
        stepFrames(30);
    });
}

TEST_F(MercenaryInnRoadTest, AMultiDrawConfigurationOfOtherThanFiveLeavesTheCards) {
    openInn();
    const std::vector<std::string> shown = cardNames(innView()->getMercenaryCards());
    // The count is reset here, so that the 0 expected at the end speaks of this reply alone.
    engine::AssertState::reset();
    // Two definitions arrive for five card places. The cards are filled from a full set or not at
    // all: with two of five replaced, old and new would be mixed.
    inn()->getInnMercenaryResult(dashboardReply(
        {record(4, 0, 0, 0, 0, 0, 900, "[" + definition(1, "A") + "," + definition(2, "B") + "]")}));
    EXPECT_EQ(cardNames(innView()->getMercenaryCards()), shown);
    EXPECT_TRUE(engine::LogSink::contains("2 mercenaries for 5 cards; the cards stay"));
    EXPECT_EQ(engine::AssertState::count(), 0) << "the server's data is checked, not asserted";
}

// The reply's text as the service reads it: a dashboard of any count, or none.
TEST_F(MercenaryInnRoadTest, ADashboardOfAnotherCountOrAnArrayIsLoggedAndPaintsTheDrawsItHolds) {
    openInn();
    // One of three interval draws is used; the name in the record is "Draw 1", which is looked for
    // on the page below.
    const std::string one = record(1, 0, 0, 0, 3, 1);
    struct Case {
        const char* what;
        std::string resultData;
        unsigned records;
    };
    // An array in place of an object is read as a dashboard without records, so the first two
    // cases expect the same log line.
    const Case cases[] = {
        {"an array", "[1,2]", 0},
        {"no records", R"({"records":[]})", 0},
        {"one record", R"({"records":[)" + one + "]}", 1},
        {"five records", R"({"records":[)" + one + "," + one + "," + one + "," + one + "," + one + "]}", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::AssertState::reset();
        // Without this the second case would pass on the line the first one logged, as both speak
        // of 0 records.
        engine::LogSink::clear();
        // The text goes through the service's own conversion instead of a ready-made object, so a
        // result of the wrong shape is met where a server's reply would bring it.
        const std::string text = R"({"status":0,"resultData":)" + c.resultData + "}";
        inn()->getInnMercenaryResult(
            GameService::getInstance()->objectDataConvertor<ActorInnMercenaryDrawDashboard>(text.c_str()));
        EXPECT_TRUE(engine::LogSink::contains("the dashboard holds " + std::to_string(c.records) +
                                              " draw records, not 4"));
        EXPECT_EQ(engine::AssertState::count(), 0) << "the server's data is checked, not asserted";
        // A wrong number of records is logged but does not stop the painting: what is there is
        // still shown, even when the same draw comes five times.
        if (c.records > 0) {
            EXPECT_NE(testing_support::findByText(innView(), "Draw 1"), nullptr);
        }
    }
}

// ---- the result pages

class MercenaryResultPagesTest : public MercenaryInnRoadTest {
protected:
    // A multi-draw result of `count` mercenaries: M0 first, then M1 ...
    static InnMercenaryDrawResult* multiResult(int count, bool withRecord = true) {
        // The first mercenary has a field of its own and the others go in the list, so `count` 10
        // means one and nine. A count of 1 leaves the list empty.
        std::string rest;
        for (int i = 1; i < count; ++i) {
            // Ids rise with i, from 701 and 601, so they do not meet those of M0. The grade runs
            // round from 1 to 4: M1 has 2, M3 has 4, M4 has 1 again.
            rest += (i > 1 ? "," : "") + owned(700 + i, 2, definition(600 + i, "M" + std::to_string(i), 1 + i % 4));
        }
        const std::string json = std::string("{") + (withRecord ? R"("record":)" + record(4, 0, 0, 0, 0, 0) + "," : "") +
                                 R"("mercenary":)" + owned(700, 2, definition(600, "M0")) + R"(,"mercenaries":[)" +
                                 rest + "]}";
        return InnMercenaryDrawResult::createWithJsonValue(game_test::parsed(json));
    }
    void showMulti(InnMercenaryDrawResult* result) {
        // The result is handed over before the page is pushed, so the page has its cards' data
        // when it enters; the step then lets it start.
        multi()->setMercenaryDrawResult(result);
        TMView::getInstance()->pushView(viewOf(multi()), DialogView::kAlignCenter);
        step();
    }
    static std::vector<std::string> cards() { return cardNames(viewOf(multi())->getMercenaryCards()); }
};

TEST_F(MercenaryResultPagesTest, TheCardsTakeEachFurtherMercenaryBeforeOrAfterByTheRandomSource) {
    openInn();
    // A fixed seed makes the order foreseeable. The loop repeats the page's rule: an odd number
    // puts the card in front, an even one at the back. With odd, then even, M1 and M2 give M1, M0,
    // M2. M0 takes no number, so ten cards use nine.
    engine::Random::seed(77);
    std::vector<std::string> expected = {"M0"};
    for (int i = 1; i < 10; ++i) {
        const std::string name = "M" + std::to_string(i);
        if (engine::Random::next() % 2 == 1) {
            expected.insert(expected.begin(), name);
        } else {
            expected.push_back(name);
        }
    }
    // The loop above has used up the numbers, so the source is set back and the page draws the
    // same nine.
    engine::Random::seed(77);
    showMulti(multiResult(10));
    EXPECT_EQ(cards(), expected);
    // The source goes on: a second refresh within the same second takes new numbers.
    std::vector<std::string> again = {"M0"};
    // This goes on from where the page left the source, with the tenth number as its first. It
    // holds only if the page took nine and nothing else took one in between.
    for (int i = 1; i < 10; ++i) {
        const std::string name = "M" + std::to_string(i);
        if (engine::Random::next() % 2 == 1) again.insert(again.begin(), name); else again.push_back(name);
    }
    engine::Random::seed(77);
    // The nine numbers of the first order are passed over, so that the refresh starts at the
    // tenth, as the forecast above did.
    for (int i = 0; i < 9; ++i) engine::Random::next();
    multi()->refreshView();
    EXPECT_EQ(cards(), again);
    EXPECT_NE(again, expected);
    // Not ten: the cards stay as they were.
    multi()->setMercenaryDrawResult(multiResult(9));
    EXPECT_EQ(cards(), again);
}

TEST_F(MercenaryResultPagesTest, TenCardsFlipSixHundredFiftyMillisecondsApart) {
    openInn();
    showMulti(multiResult(10));
    engine::Array* all = viewOf(multi())->getMercenaryCards();
    auto facesShown = [all] {
        unsigned shown = 0;
        for (MercenaryCard* card : engine::each<MercenaryCard>(all)) {
            // At each moment a card shows one side: with both visible, or neither, the two values
            // would be equal.
            EXPECT_NE(card->getFrontSprite()->isVisible(), card->getBackSprite()->isVisible());
            if (card->getFrontSprite()->isVisible()) ++shown;
        }
        return shown;
    };
    // Card i turns its back away from i × 0.65 s, shows its face half a second later
    // and has turned fully a second after its start.
    struct Case {
        float at;
        unsigned faces;
    };
    // Card i shows its face at i × 0.65 + 0.5 s: the first at 0.50, the second at 1.15, the ninth
    // at 5.70 and the tenth at 6.35. The times lie just before and after these points, so 1.10
    // still gives 1 and 1.20 gives 2. The last card has turned fully at 9 × 0.65 + 1 = 6.85 s,
    // which 6.90 is past.
    const Case cases[] = {{0.45f, 0}, {0.55f, 1}, {1.10f, 1}, {1.20f, 2}, {5.80f, 9}, {6.40f, 10}, {6.90f, 10}};
    float now = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        // The time runs on from case to case, so the cases must be in rising order. The margin of
        // half a step keeps the rounding of many added hundredths from causing one step too many.
        while (now + 0.005f < c.at) {
            step(0.01f);
            now += 0.01f;
        }
        EXPECT_EQ(facesShown(), c.faces);
    }
    // Every card reads right at the end: the mirrored front turned by half a turn.
    auto* last = static_cast<MercenaryCard*>(all->lastObject());
    EXPECT_EQ(last->getFrontSprite()->getScaleX(), -1);
    EXPECT_NEAR(last->getFrontSprite()->getCamera()->zAngle, -180, 0.01);
}

TEST_F(MercenaryResultPagesTest, ASingleResultWithoutARecordShowsTheMercenaryAndItsContinueDoesNothing) {
    openInn();
    const std::string bear = definition(3201, "Bear", 2);
    // The page is first shown with a record, so that it has a draw name and a record on its
    // button. Only then can the second showing tell what is cleared on leaving and what stays.
    single()->setMercenaryDrawResult(InnMercenaryDrawResult::createWithJsonValue(game_test::parsed(
        R"({"record":)" + record(2, 0, 3, 1, 0, 0) + R"(,"mercenary":)" + owned(801, 1, bear) + "}")));
    TMView::getInstance()->pushView(viewOf(single()), DialogView::kAlignCenter);
    step();
    EXPECT_EQ(viewOf(single())->getDrawNameTL()->getString(), "Draw 2");
    // Left, the page forgets the result and its continue button's record.
    TMView::getInstance()->popView(DialogView::kAlignCenter, false);
    step();
    EXPECT_EQ(single()->getMercenaryDrawResult(), nullptr);
    TMView::getInstance()->pushView(viewOf(single()), DialogView::kAlignCenter);
    step();
    // This result is set while the page is already on show, and the labels are read without a
    // further step, so the setter itself has to repaint the page.
    single()->setMercenaryDrawResult(InnMercenaryDrawResult::createWithJsonValue(
        game_test::parsed(R"({"mercenary":)" + owned(802, 1, definition(3101, "Grey Pup")) + "}")));
    EXPECT_TRUE(contains(viewOf(single())->getNameLabel()->getString(), "Grey Pup"));
    EXPECT_TRUE(contains(viewOf(single())->getProLabel()->getString(), LOC_TEXT("VC_MERCENARYDRAW_001")));
    EXPECT_EQ(viewOf(single())->getDrawNameTL()->getString(), "Draw 2") << "the old name stays";
    EXPECT_EQ(viewOf(single())->getContinueDrawBtn()->getUserObject(), nullptr);
    const int before = serverMercenaryCount();
    // Without a record on the button there is no draw to continue: no request goes out and no
    // message comes up either.
    tapAndWait(viewOf(single())->getContinueDrawBtn());
    EXPECT_EQ(serverMercenaryCount(), before);
    EXPECT_EQ(testing_support::shownMessage(), "");
}

// With ZELK_SCREENSHOT_DIR set, the inn and both result pages (the multi-draw
// mid-flip) are written there.
TEST_F(MercenaryInnRoadTest, TheInnAndItsResultPagesDraw) {
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    // Plenty of gold for the multi-draw further down, which costs 900; the normal draw before it
    // is free.
    purse(5000, 0);
    openInn();
    stepFrames(30);
    EXPECT_EQ(testing_support::shownMessage(), "");
    testing_support::keepFrame("mercenary-inn.png");
    // The options lie side by side inside the page, the cards inside their panel.
    MercenaryInnView* view = innView();
    // Neighbouring edges may touch but not overlap, so the comparison allows equal values.
    EXPECT_LE(view->getNormalDrawItem()->boundingBox().getMaxX(), view->getExcellentDrawItem()->boundingBox().getMinX());
    EXPECT_LE(view->getExcellentDrawItem()->boundingBox().getMaxX(), view->getPerfectDrawItem()->boundingBox().getMinX());

    tapAndWait(view->getNormalDrawItem()->getDrawBtn());
    stepFrames(90);
    testing_support::keepFrame("mercenary-draw.png");
    tapAndWait(viewOf(single())->getReturnBtn());
    stepFrames(60);

    tapAndWait(view->getMultiDrawBtn());
    ASSERT_TRUE(viewOf(multi())->isRunning());
    // Mid-flip, from a refresh: the second card's back turned 45 degrees away.
    multi()->refreshView();
    // The refresh starts the flips anew, so the time is counted from there and not from when the
    // page was opened. The second card starts at 0.65 s and is still turning its back away at 1.1
    // s.
    step(1.1f);
    auto* second = static_cast<MercenaryCard*>(viewOf(multi())->getMercenaryCards()->objectAtIndex(1));
    EXPECT_NEAR(second->getBackSprite()->getCamera()->zAngle, -45, 5);
    testing_support::keepFrame("mercenary-multidraw-flip.png");
    // The tenth card has turned fully 6.85 s after the refresh. The frames stepped here have to
    // cover what is left of that, or the picture would show cards in mid-turn.
    stepFrames(420);
    testing_support::keepFrame("mercenary-multidraw.png");
}
