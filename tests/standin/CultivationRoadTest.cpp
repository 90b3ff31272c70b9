// The cultivation page as a player meets it, against the stand-in game server: the
// list (role bar, four rows, the cooldown line) on the left and the detail (costs
// beside the balances, the cultivate button) on the right. The role and its
// mercenary start at the first row of every attribute (100 money, 10 honour and 5
// nectar the next step); a raise starts the party's cooldown of 3,725,000 ms and
// ending it costs 10 in token, then gold.

#include <gtest/gtest.h>

#include <string>

#include "Models/model/ActorInfoVO.h"
#include "Models/model/CultivationVO.h"
#include "Models/model/FigureCultivationVO.h"
#include "Models/model/GameServiceVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "engine/render/Renderer.h"
#include "engine/text/TtfLabel.h"
#include "game/JsonText.h"
#include "game/controller/CultivationController.h"
#include "game/controller/CultivationDetailController.h"
#include "game/util/GameUtil.h"
#include "game/view/CultivationViewCell.h"
#include "game/view/control/ItemLabel.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/RoleBar.h"
#include "platform/GameLocalize.h"
#include "standin/GrowthRoadFixture.h"
#include "support/PngFiles.h"

using namespace growth_testing;

namespace {

CultivationController* list() { return screens()->getCultivationController(); }
CultivationDetailController* detail() { return screens()->getCultivationDetailController(); }
CultivationView* listView() { return viewOf(list()); }
CultivationDetailView* detailView() { return viewOf(detail()); }

// A missing record or attribute gives -1, not 0, because 0 is the level everyone starts at; a
// check for "still 0" thus fails if the record was lost.
int attackLevel(FigureCultivationVO* record) { return record && record->getAttack() ? record->getAttack()->getLevel() : -1; }

// Most tests run one loop: serverRole() or setMeans() changes the role at the server, reload()
// brings it to the client, openPage() shows it, a tap sends the request, and after
// waitForReplies() both ends are compared. Values set straight on actor() change the client alone,
// which is how the tests make the two disagree or avoid a request.
class CultivationRoadTest : public GrowthRoadFixture {
protected:
    const char* clientMac() const override { return "02:00:00:00:00:82"; }

    void SetUp() override {
        GrowthRoadFixture::SetUp();
        // The chosen head is kept in GameUtil, outside the page, and so outlives a test. Without
        // the reset a test that ended on the mercenary would make the next page open there.
        GameUtil::setRoleBarIndex(0);
    }
    // The page for that figure's party, the list on the left and the detail on the right.
    void openPage(FigureVO* figure) {
        // The list is fetched for the given figure, while the detail is the one shared controller,
        // which follows the list's choice. The frames let the page come in before anything is
        // tapped.
        TMView::getInstance()->showView(screens()->createTabbar(kTabbarActor),
                                        viewOf(screens()->actorCultivationController(figure)), detailView());
        stepFrames(30);
    }
    // The balances and the party's cooldown at both ends.
    void setMeans(long long money, long long honour, long long nectar) {
        // Token, gold and cooldown are zeroed as well, so a test that needs them sets them
        // afterwards and reloads again. Attribute levels are left alone; a test that has raised
        // one must give the record anew.
        serverRole([=](standin::Role& r) {
            r.money = money;
            r.honor = honour;
            r.nectar = nectar;
            r.token = 0;
            r.gold = 0;
            r.cultivation["cooldown"] = 0;
        });
        reload();
    }
    // Sets the bar's choice directly, without a touch; 0 is the player and 1 the mercenary.
    void selectHead(int index) {
        listView()->getRoleBar()->setSelectedIndex(index, true);
        step();
    }
    // A real touch on the cell, so the list must have rows at that moment. Row 0 is attack and row
    // 1 defence.
    void touchRow(unsigned row) {
        tapNode(listView()->getTableView()->cellAtIndex(row));
    }
    std::string remain() { return listView()->getRemainLabel()->getString(); }
    // Returns a copy of the record taken while the server's role is at hand, so it can be compared
    // later without reaching into the server's state.
    Json::Value serverCultivation() {
        Json::Value record;
        serverRole([&](standin::Role& r) { record = r.cultivation; });
        return record;
    }
};

TEST_F(CultivationRoadTest, TheRowsFollowTheFigureAndTheTouchedRowStaysAcrossFigures) {
    // All three balances are well above the first step's costs, and each differs from its cost, so
    // a label that showed a cost in place of a balance would be noticed.
    setMeans(1000, 100, 50);
    openPage(actor());
    ce::CETableView* table = listView()->getTableView();
    ASSERT_EQ(list()->numberOfCellsInTableView(table), 4u);
    const char* titles[] = {"VC_CULTIVATION_004", "VC_CULTIVATION_005", "VC_CULTIVATION_006", "VC_CULTIVATION_007"};
    for (unsigned row = 0; row < 4; ++row) {
        auto* cell = dynamic_cast<CultivationViewCell*>(table->cellAtIndex(row));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getCultivationTL()->getString(), LOC_TEXT(titles[row]));
        EXPECT_EQ(cell->getLevelTL()->getString(), LOC_FORMAT("VC_CULTIVATION_008", 0));
    }
    // Before any touch the first row, attack, is shown.
    ASSERT_NE(detail()->getCultivation(), nullptr);
    EXPECT_EQ(detail()->getCultivation()->getType(), "ATTACK");
    EXPECT_EQ(detail()->getFigure(), actor());
    EXPECT_EQ(detailView()->getCost1IL()->getLabel()->getString(), "100");
    EXPECT_EQ(detailView()->getCost2IL()->getLabel()->getString(), "10");
    EXPECT_EQ(detailView()->getCost3IL()->getLabel()->getString(), "5");
    EXPECT_EQ(detailView()->getCurrency1IL()->getLabel()->getString(), "1000");
    EXPECT_EQ(detailView()->getCurrency3IL()->getLabel()->getString(), "50");
    // The two arguments are the level and the value, both 0 before the first raise; the other
    // player's page below gives 2 and 30.
    EXPECT_EQ(detailView()->getUpDescribeTL()->getString(), LOC_FORMAT("VC_CULTIVATIONDETAIL_001", 0, 0));

    touchRow(1);
    EXPECT_EQ(detail()->getCultivation()->getType(), "DEFENCE");
    selectHead(1);
    EXPECT_EQ(detail()->getFigure(), mercenary());
    EXPECT_EQ(detail()->getCultivation()->getType(), "DEFENCE") << "the attribute row stays";
    // Compares the objects, not just the type: both figures have a DEFENCE row, and the detail
    // must now hold the mercenary's.
    EXPECT_EQ(detail()->getCultivation(), mercenary()->getCultivation()->getDefence());
    EXPECT_EQ(GameUtil::getRoleBarIndex(), 1) << "the page keeps the choice";
    EXPECT_TRUE(detailView()->getCultivationBtn()->isVisible()) << "an own mercenary may be raised";

    // A figure without a record lists no rows; the detail keeps what it showed.
    CultivationVO* shown = detail()->getCultivation();
    // The detail still holds the mercenary's row here. Head 0 moves it to the player's DEFENCE;
    // head 1 then finds no record and leaves it there. So the type is unchanged, while the row and
    // the figure are the player's.
    mercenary()->setCultivation(nullptr);
    selectHead(0);
    selectHead(1);
    EXPECT_EQ(list()->numberOfCellsInTableView(table), 0u);
    EXPECT_EQ(detail()->getCultivation()->getType(), "DEFENCE");
    EXPECT_NE(detail()->getCultivation(), shown) << "the player's row, the last one a row was touched for";
    EXPECT_EQ(detail()->getFigure(), actor());
}

TEST_F(CultivationRoadTest, AnotherPlayersPartyIsShownReadOnly) {
    // The levels and values differ from the own party's zeros, so text taken from the wrong figure
    // would be seen. The hp and mp rows come without a value.
    auto* other = ActorInfoVO::createWithJsonValue(game_test::parsed(R"({
        "id": 7001, "name": "Orla",
        "cultivation": {"figureId": 7001, "cooldown": 5000,
            "attack": {"level": 2, "value": 30, "type": "ATTACK"}, "defence": {"level": 1, "value": 12, "type": "DEFENCE"},
            "hp": {"level": 0, "type": "HP"}, "mp": {"level": 0, "type": "MP"}}})"));
    ASSERT_NE(other, nullptr);
    GameData::getInstance()->setActorInfo(other);
    // The own cooldown is made to run on purpose: a line that took it by mistake would read
    // 01:02:05 and enable the button, instead of the dashes.
    actor()->getCultivation()->setCooldown(3725000);
    openPage(other);
    EXPECT_FALSE(list()->isOwnParty());
    EXPECT_EQ(remain(), "--:--:--");
    EXPECT_FALSE(listView()->getCDButton()->isEnabled());
    // The tick is called by hand, because it rewrites the line for the own party and could undo
    // what opening the page had set.
    list()->timerHandler();
    EXPECT_EQ(remain(), "--:--:--") << "the tick leaves another party's line alone";
    EXPECT_FALSE(listView()->getCDButton()->isEnabled());
    EXPECT_EQ(detailView()->getUpDescribeTL()->getString(), LOC_FORMAT("VC_CULTIVATIONDETAIL_001", 2, 30));
    EXPECT_TRUE(detailView()->getUpDescribeTL()->isVisible());
    // The casts give the list one element type, as the nodes are of different classes. What is
    // hidden belongs to raising: the button, the second description, the costs and the balances.
    for (engine::Node* hidden : {static_cast<engine::Node*>(detailView()->getCultivationBtn()),
                                 static_cast<engine::Node*>(detailView()->getDownDescribeTL()),
                                 static_cast<engine::Node*>(detailView()->getCostTL()),
                                 static_cast<engine::Node*>(detailView()->getCost1IL()),
                                 static_cast<engine::Node*>(detailView()->getCurrency3IL())}) {
        EXPECT_FALSE(hidden->isVisible());
    }
}

TEST_F(CultivationRoadTest, TheCooldownLineCountsDownTheOwnPartysCooldown) {
    // The cooldown is in milliseconds: 3,725,000 is 3,725 seconds, or 1 hour, 2 minutes and 5
    // seconds. Hours do not wrap at a day, so 90,000,000 reads 25:00:00. A negative rest counts as
    // finished, like zero, and leaves the button off.
    const struct {
        long long cooldown;
        std::string line;
        bool enabled;
    } cases[] = {
        {0, LOC_TEXT("VC_CULTIVATION_002"), false},
        {-500, LOC_TEXT("VC_CULTIVATION_002"), false},
        {3725000, LOC_TEXT("VC_CULTIVATION_003") + " 01:02:05", true},
        {90000000, LOC_TEXT("VC_CULTIVATION_003") + " 25:00:00", true},
    };
    openPage(actor());
    EXPECT_TRUE(list()->isOwnParty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cooldown);
        // Set on the client after the page is open, then ticked at once, so no time passes between
        // the value and the line that is read.
        actor()->getCultivation()->setCooldown(c.cooldown);
        list()->timerHandler();
        EXPECT_EQ(remain(), c.line);
        EXPECT_EQ(listView()->getCDButton()->isEnabled(), c.enabled);
    }
}

TEST_F(CultivationRoadTest, ARaiseIsCheckedAgainstEachBalanceInTurn) {
    // The checks run money, honour, nectar and stop at the first shortage: with nothing at all the
    // message is about money. The next three rows are one short in a single balance, and the last
    // has exactly the cost, which is enough. It comes last because it raises the level, and with
    // it the next step.
    const struct {
        long long money, honour, nectar;
        const char* refusal;  // nullptr: the raise goes out
    } cases[] = {
        {0, 0, 0, "S_NOTENOUGH_MONEY"},
        {99, 10, 5, "S_NOTENOUGH_MONEY"},
        {100, 9, 5, "S_NOTENOUGH_HONOUR"},
        {100, 10, 4, "S_NOTENOUGH_NECTAR"},
        {100, 10, 5, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal ? c.refusal : "exactly enough");
        setMeans(c.money, c.honour, c.nectar);
        openPage(actor());
        clearMessages();
        tapNode(detailView()->getCultivationBtn());
        if (c.refusal) {
            // The refusal is the client's own: no request leaves, so the message cannot have come
            // from the server.
            EXPECT_FALSE(sent());
            EXPECT_TRUE(shows(LOC_TEXT(c.refusal)));
            EXPECT_EQ(attackLevel(actor()->getCultivation()), 0);
        } else {
            waitForReplies();
            EXPECT_EQ(serverCultivation()["attack"]["level"].asInt(), 1) << "amid 0 raises the player";
            EXPECT_EQ(attackLevel(actor()->getCultivation()), 1);
            EXPECT_EQ(actor()->getMoney(), 0);
            EXPECT_EQ(actor()->getHonor(), 0);
            EXPECT_EQ(actor()->getNectar(), 0);
            EXPECT_EQ(actor()->getCultivation()->getCooldown(), 3725000);
            // The detail has to hold the row that the actor has after the reply; keeping the one
            // from before the raise would leave the old level and costs on the page.
            EXPECT_EQ(detail()->getCultivation(), actor()->getCultivation()->getAttack()) << "the new row is shown";
            // The list is a separate view and has to be redrawn too, so its first row is read
            // again.
            EXPECT_EQ(dynamic_cast<CultivationViewCell*>(listView()->getTableView()->cellAtIndex(0))
                          ->getLevelTL()
                          ->getString(),
                      LOC_FORMAT("VC_CULTIVATION_008", 1));
        }
        // The page is closed before the next case changes the balances, and that case opens a new
        // one.
        TMView::getInstance()->dismiss();
        stepFrames(30);
    }
}

TEST_F(CultivationRoadTest, AMercenarysRaiseSendsItsIdAndBringsThePartysCooldown) {
    setMeans(1000, 100, 50);
    openPage(actor());
    selectHead(1);
    // The attribute is touched after the head is chosen, so the detail holds the mercenary's
    // attack row when the button is tapped.
    touchRow(0);
    tapNode(detailView()->getCultivationBtn());
    waitForReplies();
    const int id = mercenary()->getId();
    Json::Value served;
    // The mercenary is looked up by id in the server's list. If none matched, served would stay
    // null and its level would read as 0, so the check for 1 would fail.
    serverRole([&](standin::Role& r) {
        for (const Json::Value& m : r.mercenaries) {
            if (m["id"].asInt() == id) served = m["cultivation"];
        }
    });
    EXPECT_EQ(served["attack"]["level"].asInt(), 1);
    EXPECT_EQ(serverCultivation()["attack"]["level"].asInt(), 0) << "the player's own stays";
    EXPECT_EQ(attackLevel(mercenary()->getCultivation()), 1);
    EXPECT_EQ(attackLevel(actor()->getCultivation()), 0);
    // The cooldown belongs to the party and is kept in the player's record, although the raise and
    // its reply were about the mercenary.
    EXPECT_EQ(actor()->getCultivation()->getCooldown(), 3725000) << "from the mercenary's reply";
    // The player pays for the mercenary's raise: 1000 less the 100 of the first step.
    EXPECT_EQ(actor()->getMoney(), 900);
}

TEST_F(CultivationRoadTest, EachRefusalOfARaiseHasItsMessageAndChangesNothing) {
    // In each row the client believes that the raise is possible, and just the server knows
    // better. That takes the request past the client's own checks and tests how a refusal in the
    // reply is shown.
    const struct {
        const char* what;
        std::function<void(standin::Role&)> serverSide;
        std::string shown;
    } cases[] = {
        {"the cooldown runs on the server", [](standin::Role& r) { r.cultivation["cooldown"] = 60000; },
         LOC_TEXT("VC_CULTIVATIONDETAIL_009")},
        {"the last row", [](standin::Role& r) { r.cultivation["attack"]["level"] = 3; },
         LOC_TEXT("VC_CULTIVATIONDETAIL_010")},
        {"money short on the server", [](standin::Role& r) { r.money = 1; }, LOC_TEXT("S_NOTENOUGH_MONEY")},
        {"nectar short on the server", [](standin::Role& r) { r.nectar = 1; }, LOC_TEXT("S_NOTENOUGH_NECTAR")},
        {"honour short on the server: the generic failure", [](standin::Role& r) { r.honor = 1; }, "8060"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The record is given anew for each case, since one case sets the attack level to 3 and
        // setMeans() resets the cooldown but no level.
        server->inspect([this](standin::State& state) { standin::giveCultivation(state, *state.role(role)); });
        setMeans(1000, 100, 50);
        openPage(actor());
        // After setMeans() has reloaded and the page is open, with no reload following: the client
        // keeps its 1000, 100 and 50. A reload here would let the client refuse first, or show the
        // changed level.
        serverRole(c.serverSide);
        clearMessages();
        tapNode(detailView()->getCultivationBtn());
        waitForReplies();
        EXPECT_TRUE(shows(c.shown)) << testing_support::shownMessage();
        // The client's level and money must be as before the tap, so nothing may be taken in
        // advance of the reply.
        EXPECT_EQ(attackLevel(actor()->getCultivation()), 0);
        EXPECT_EQ(actor()->getMoney(), 1000);
        clearMessages();
        TMView::getInstance()->dismiss();
        stepFrames(30);
    }
}

TEST_F(CultivationRoadTest, ATransportFaultOfARaiseOrTheCooldownsEndShowsTheNetworkErrorAndChangesNothing) {
    // Each entry gives a name, the request to disturb, the preparation, the tap that sends it and
    // the checks; the last argument closes the page afterwards. The preparation builds the whole
    // state again, so an entry does not rely on what an earlier fault left.
    expectEachTransportFault({
        {"a raise", "upgradeCultivation",
         [this] {
             server->inspect([this](standin::State& state) { standin::giveCultivation(state, *state.role(role)); });
             setMeans(1000, 100, 50);
             openPage(actor());
         },
         [this] { tapNode(detailView()->getCultivationBtn()); },
         [this] {
             EXPECT_EQ(attackLevel(actor()->getCultivation()), 0);
             EXPECT_EQ(actor()->getMoney(), 1000);
             EXPECT_EQ(serverCultivation()["attack"]["level"].asInt(), 0);
         }},
        {"ending the cooldown", "finishCultivationCD",
         [this] {
             setMeans(1000, 100, 50);
             // A gold of 20 covers the price of 10, so the button leads to the confirmation and
             // not to the top-up alert. The second reload is needed because setMeans() has just
             // brought a gold of 0 to the client.
             serverRole([](standin::Role& r) {
                 r.cultivation["cooldown"] = 600000;
                 r.gold = 20;
             });
             reload();
             openPage(actor());
             // The tick enables the cooldown button, which the next step taps.
             list()->timerHandler();
         },
         [this] {
             tapNode(listView()->getCDButton());
             tapNode(testing_support::findByText(alert(), LOC_TEXT("BTN_006")));
         },
         [this] {
             // Compared with zero and not with 600,000, as the cooldown may have counted down
             // meanwhile.
             EXPECT_GT(actor()->getCultivation()->getCooldown(), 0) << "the cooldown runs on";
             EXPECT_EQ(actor()->getGold(), 20);
             EXPECT_GT(serverCultivation()["cooldown"].asInt64(), 0);
         }},
    }, [this] {
        TMView::getInstance()->dismiss();
        stepFrames(30);
    });
}

// An accepted raise without the cultivation is a failure: the row and the purse stay.
TEST_F(CultivationRoadTest, AnAcceptedRaiseWithoutItsCultivationChangesNothing) {
    setMeans(1000, 100, 50);
    openPage(actor());
    // Kept to show that the very same record is still in place, not an equal or empty one put
    // there by the reply.
    ActorCultivationVO* before = actor()->getCultivation();
    clearMessages();
    // The result handler is called directly with a made-up reply, so no request is sent and the
    // server's state plays no part.
    detail()->upgradeCultivationResult(actor(), detail()->getCultivation(), acceptedWithoutRecord());
    EXPECT_TRUE(shows(recordMissingText())) << testing_support::shownMessage();
    EXPECT_EQ(actor()->getCultivation(), before);
    EXPECT_EQ(attackLevel(actor()->getCultivation()), 0);
    EXPECT_EQ(actor()->getMoney(), 1000);
}

TEST_F(CultivationRoadTest, TheCooldownEndsForGoldAfterTheAlert) {
    setMeans(1000, 100, 50);
    // The price of 10 is split over both purses: the 4 in token go first and the remaining 6 come
    // from gold, which leaves 20 - 6 = 14.
    serverRole([](standin::Role& r) {
        r.cultivation["cooldown"] = 600000;
        r.token = 4;
        r.gold = 20;
    });
    reload();
    openPage(actor());
    // The button is off until a tick has seen the running cooldown; without this call the tap
    // below would meet a disabled button.
    list()->timerHandler();
    ASSERT_TRUE(listView()->getCDButton()->isEnabled());
    tapNode(listView()->getCDButton());
    ASSERT_NE(alert(), nullptr);
    EXPECT_TRUE(shows(LOC_FORMAT("VC_CULTIVATION_001", 10)));
    tapNode(testing_support::findByText(alert(), LOC_TEXT("BTN_006")));
    waitForReplies();
    EXPECT_EQ(actor()->getCultivation()->getCooldown(), 0);
    EXPECT_EQ(actor()->getToken(), 0) << "token first";
    EXPECT_EQ(actor()->getGold(), 14);
    // Another tick, since the line and the button follow the record when the timer runs.
    list()->timerHandler();
    EXPECT_EQ(remain(), LOC_TEXT("VC_CULTIVATION_002"));
    EXPECT_FALSE(listView()->getCDButton()->isEnabled());
}

TEST_F(CultivationRoadTest, EndingTheCooldownWantsGoldAndAReplyThatNamesIt) {
    setMeans(1000, 100, 50);
    openPage(actor());
    // Too little token and gold: the top-up alert, nothing sent.
    actor()->setGold(9);
    // Called directly, without the button. The token is 0 from setMeans(), so the gold of 9 is one
    // short of the price.
    detail()->finishCultivationCD();
    EXPECT_FALSE(sent());
    EXPECT_TRUE(shows(LOC_TEXT("U_GAME_014")));
    ce::removeAlert();
    // A success whose gold is no number takes nothing and keeps the cooldown.
    actor()->getCultivation()->setCooldown(5000);
    // The amount taken is the one the reply names, not the known price: "4" leaves 9 - 4 = 5. The
    // rows share one actor, so the two replies without a number must come first and leave 9 and
    // 5000 untouched for the last.
    const struct {
        const char* reply;
        long long gold;
        long long cooldown;
    } cases[] = {
        {R"({"status": 0, "resultData": "ten"})", 9, 5000},
        {R"({"status": 0})", 9, 5000},
        {R"({"status": 0, "resultData": "4"})", 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // The text goes through the service's own conversion, so the handler gets the same kind of
        // envelope as from a real reply.
        engine::Object* envelope = GameService::getInstance()->basicTypeResultConvertor(c.reply);
        ASSERT_NE(envelope, nullptr);
        detail()->finishCultivationCDResult(envelope);
        EXPECT_EQ(actor()->getGold(), c.gold);
        EXPECT_EQ(actor()->getCultivation()->getCooldown(), c.cooldown);
        clearMessages();
    }
}

// With ZELK_SCREENSHOT_DIR set, the list and the detail of the own party.
TEST_F(CultivationRoadTest, PicturesOfThePage) {
    // Drawing has to be on for this test, because both the kept picture and the comparison of rows
    // read what was drawn.
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    setMeans(1000, 100, 50);
    actor()->getCultivation()->setCooldown(3725000);
    openPage(actor());
    list()->timerHandler();
    touchRow(1);
    stepFrames(5);
    testing_support::keepFrame("cultivation.png");
    // The touched row stands out; the others look alike (below their texts).
    ce::CETableView* table = listView()->getTableView();
    // Takes the first entry of what was drawn over a cell, which lies under the texts; the titles
    // differ from row to row and would make any two rows unequal.
    const auto below = [this, table](unsigned row) { return drawnOver(table->cellAtIndex(row))[0]; };
    EXPECT_NE(below(1), below(0));
    // Rows 0 and 2 were not touched. Their being equal shows that the difference above comes from
    // the touch and not from the row's place.
    EXPECT_EQ(below(0), below(2));
}

}  // namespace
