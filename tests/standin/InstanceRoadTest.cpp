// The instances tab of the activity screen as a player meets it on the town map,
// against the stand-in world: the transmission points sorted and coloured by the
// player's level, the filter of the auto-play step, the detail with its mercenary
// and drop grids, the fitness purchase with its refusals, and the transmit button
// walking to the city's instance NPC, whose dialog then enters the instance.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Models/model/ActorLevel.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/MercenaryBasicVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/Rank.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "game/JsonText.h"
#include "game/controller/InstanceController.h"
#include "game/controller/InstanceDetailController.h"
#include "game/controller/MainUIController.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "game/view/MainUIBtn.h"
#include "game/view/MainUIView.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/SingleLineInfoCell.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "platform/VisibleRect.h"
#include "scenes/map/MultiLayerScene.h"
#include "session/ZQAI.h"
#include "session/ZQDialogView.h"
#include "standin/StandinTesting.h"
#include "support/FrameSteps.h"
#include "support/PngFiles.h"
#include "support/ScreenMessages.h"

using standin_testing::ClientRoadFixture;
using testing_support::worldCentre;

namespace {

const char* const kClientMac = "02:00:00:00:00:51";
// A point's colour follows its kind and the player's level: purple for an open point of the first
// kind, orange for an open one of the second, grey for one whose minimum level is not reached.
const engine::Rgb kPurple{255, 0, 255};
const engine::Rgb kOrange{255, 97, 0};
const engine::Rgb kGrey{166, 166, 166};

ViewManager* screens() { return ViewManager::getInstance(); }
InstanceController* list() { return screens()->getInstanceController(); }
InstanceDetailController* detail() { return screens()->getInstanceDetailController(); }
MainUIController* main() { return screens()->cachedMainUIController(); }
LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }

bool sameColour(const engine::Rgb& a, const engine::Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The guest is already in the town when a test begins, so main() can be used at once. The screens
// are reached through ViewManager and keep their data between openings within a test; close()
// takes them off the screen but does not empty them.
class InstanceRoadTest : public ClientRoadFixture {
protected:
    void SetUp() override {
        ClientRoadFixture::SetUp();
        role = enterTheTownAsNewGuest(kClientMac, "Maren");
        ASSERT_NE(role, 0);
        // Messages left from entering the town would otherwise be found by the tests that expect
        // none, or a certain one.
        clearMessages();
    }
    // Transmitting sets the nonstop flag and may leave a walk behind, and open screens sit in the
    // TMView singleton. All of it outlives the test, so it is put back before the scene is
    // replaced.
    void TearDown() override {
        ZQAI::getAI()->ai_doStartByCode("");
        GameData::getInstance()->setNonstopFB(false);
        TMView::getInstance()->dismiss();
        runScene(engine::Scene::create());
        ClientRoadFixture::TearDown();
    }

    // The main screen's activity button: a level-1 player of realm 1 with no event
    // counting down lands on the instances tab.
    void openInstances() {
        tap(testing_support::worldCentre(main()->getView()->getActivityBtn()));
        // The view runs before its data is there, so the request is waited for next and a frame is
        // stepped for the table to take the rows.
        ASSERT_TRUE(waitFor([] { return viewOf(list())->isRunning(); }));
        wait();
        step();
    }
    void close() {
        TMView::getInstance()->dismiss();
        // The frames let the dismissed screens leave, so that the activity button can be touched
        // again.
        stepFrames(10);
    }
    // Sets the client's level alone. The list is not sorted or coloured anew by this; it has to be
    // asked for again.
    void ofLevel(int level) { actor()->getLevel()->setLevel(level); }
    ce::CETableView* table() { return viewOf(list())->getTableView(); }
    // Gives null when the row has no cell or one of another type.
    SingleLineInfoCell* cell(unsigned row) { return dynamic_cast<SingleLineInfoCell*>(table()->cellAtIndex(row)); }
    // Lists the points shown at the moment, in row order, which may be fewer than the kept
    // getAllPoints() when a filter is on.
    std::vector<std::string> codes() {
        std::vector<std::string> shown;
        for (MapTransmissionPointVO* p : engine::each<MapTransmissionPointVO>(list()->getMtPoints())) {
            shown.push_back(p->getMapSerialCode());
        }
        return shown;
    }
    void tapRow(unsigned index) {
        engine::TableViewCell* c = table()->cellAtIndex(index);
        ASSERT_NE(c, nullptr);
        tap(worldCentre(c));
        step();
    }
    ce::CEButton* transmit() { return viewOf(detail())->getButton(); }
    // Looks for the whole text between its quotes, so a longer message that merely begins with the
    // same words does not match.
    static bool said(const char* key) {
        return testing_support::shownMessage().find("text=\"" + LOC_TEXT(key) + "\"") != std::string::npos;
    }
    ce::CEAlertPrompt* alert() const {
        return dynamic_cast<ce::CEAlertPrompt*>(runningScene()->getChildByTag(ce::kAlertTag));
    }
    void tapAlertButton(const char* key) {
        // The button is found by its caption in the running language. Without an alert the result
        // is null and the assertion fails with the key, not with a crash.
        engine::Node* button = alert() ? testing_support::findByText(alert(), LOC_TEXT(key)) : nullptr;
        ASSERT_NE(button, nullptr) << key;
        tap(worldCentre(button));
        step();
    }
    // Sets the purse and fitness on both sides, as a reply would have left them.
    void purse(long long gold, long long token, int fitness) {
        // A test that wants the two sides to disagree calls this first and then overwrites the
        // server's part, since a later call would make them equal again.
        actor()->setGold(gold);
        actor()->setToken(token);
        actor()->setFitness(fitness);
        server->inspect([&](standin::State& state) {
            standin::Role& r = *state.role(role);
            r.gold = gold;
            r.token = token;
            r.fitness = fitness;
        });
    }
    static GameServiceVO* reply(const std::string& json, engine::Object* result) {
        GameServiceVO* envelope = GameServiceVO::createWithJsonValue(game_test::parsed(json));
        envelope->setResultData(result);
        return envelope;
    }

    int role = 0;
};

}  // namespace

// ---- the list and the detail

TEST_F(InstanceRoadTest, PointsAreSortedOpenFirstAndColouredByTheLevelAgainstTheirMinimum) {
    openInstances();
    struct Case {
        int level;
        std::vector<std::string> order;
        engine::Rgb tombColour;
    };
    // "fb_wolf" is a prefix of "fb_wolf2"; the tomb needs level 30; the golem's map
    // is of the second kind.
    const Case cases[] = {
        {1, {"fb_wolf", "fb_wolf2", "fb_golem", "fb_tomb"}, kGrey},
        {30, {"fb_wolf", "fb_wolf2", "fb_tomb", "fb_golem"}, kPurple},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The level must be set before the points are asked for, because the sorting and the
        // colours are worked out from it.
        ofLevel(c.level);
        list()->getFBPoints();
        wait();
        step();
        // Fatal on purpose: the rows read below are matched to codes by this order.
        ASSERT_EQ(codes(), c.order);
        const engine::Rgb colours[] = {kPurple, kPurple, kOrange, c.tombColour};
        const char* colouredCodes[] = {"fb_wolf", "fb_wolf2", "fb_golem", "fb_tomb"};
        // A point changes its row with the level, so its colour is found by code and not by row.
        // At level 30 row 2 is "fb_tomb", the fourth code, and must be purple.
        for (unsigned i = 0; i < c.order.size(); ++i) {
            for (unsigned k = 0; k < 4; ++k) {
                if (c.order[i] != colouredCodes[k]) continue;
                EXPECT_TRUE(sameColour(cell(i)->getLeftTL()->getColor(), colours[k])) << c.order[i];
                EXPECT_TRUE(sameColour(cell(i)->getRightTL()->getColor(), colours[k])) << c.order[i];
            }
        }
        EXPECT_EQ(cell(0)->getLeftTL()->getString(), "Wolf Den");
        EXPECT_EQ(cell(0)->getRightTL()->getString(), "Lv 1-10");
        EXPECT_EQ(detail()->getMTPoint()->getMapSerialCode(), "fb_wolf") << "the first row is shown";
    }
}

TEST_F(InstanceRoadTest, TheDetailShowsTheCostTheBossAndBothGridsInTheirOrder) {
    openInstances();
    InstanceDetailView* page = viewOf(detail());
    EXPECT_EQ(page->getConsumeLabel()->getString(), "Fitness 5");
    EXPECT_NE(testing_support::findByText(page, "Grey Wolf King"), nullptr);
    // Collects the ids of mercenaries and articles in grid order. An object of any other type adds
    // nothing, so it would show up as a missing id.
    auto ids = [](GridTile* grid) {
        std::vector<int> seen;
        for (engine::Object* o : *grid->getData()) {
            if (auto* m = dynamic_cast<MercenaryBasicVO*>(o)) seen.push_back(m->getId());
            if (auto* a = dynamic_cast<ArticleBasicVO*>(o)) seen.push_back(a->getId());
        }
        return seen;
    };
    // The grid exists only for a point that has mercenaries, so it is checked before its data is
    // read.
    ASSERT_NE(page->getFallMercenaryGTL(), nullptr);
    EXPECT_EQ(ids(page->getFallMercenaryGTL()), (std::vector<int>{12, 11})) << "higher mercenary id first";
    EXPECT_EQ(ids(page->getFallObjGTL()), (std::vector<int>{1001, 2001, 2003})) << "lower article id first";
    EXPECT_TRUE(transmit()->isEnabled());

    // A point without mercenaries hides their row.
    tapRow(1);
    EXPECT_EQ(detail()->getMTPoint()->getMapSerialCode(), "fb_wolf2");
    // Asked of the page again and not kept from before, because the grid belongs to the point that
    // is shown.
    EXPECT_EQ(page->getFallMercenaryGTL(), nullptr);
    EXPECT_EQ(ids(page->getFallObjGTL()), (std::vector<int>{2002}));
}

TEST_F(InstanceRoadTest, AnEmptyOrMissingListClearsTheDetailAndDisablesTransmit) {
    openInstances();
    // Shows that the button was enabled, so that finding it disabled below means something.
    ASSERT_TRUE(transmit()->isEnabled());
    // The casts give both entries one type, which the braced list needs. The handler is called
    // directly, first with an empty array and then with none at all; both must end in the same
    // cleared page.
    for (engine::Object* result : {static_cast<engine::Object*>(engine::Array::create()),
                                   static_cast<engine::Object*>(nullptr)}) {
        list()->getFBPointsResult(reply(R"({"status":0})", result));
        step();
        EXPECT_EQ(table()->numberOfCells(), 0u);
        EXPECT_EQ(detail()->getMTPoint(), nullptr);
        EXPECT_EQ(viewOf(detail())->getConsumeLabel()->getString(), "");
        EXPECT_EQ(viewOf(detail())->getFallMercenaryGTL(), nullptr) << "the last point's mercenaries go";
        EXPECT_FALSE(transmit()->isEnabled());
    }
}

TEST_F(InstanceRoadTest, TheAutoPlayStepFiltersTheListAndTheNextOpeningShowsTheKeptListWhole) {
    openInstances();
    // The address of the kept array. Finding the same one after the second opening shows that the
    // list was not fetched and built again.
    engine::Array* kept = list()->getAllPoints();
    ASSERT_EQ(codes().size(), 4u);
    // The step pushes the list alone on the right side of the open page.
    TMView::getInstance()->topComplexView()->getTabbar()->getControl()->setBtnTag(1004, true);
    ASSERT_TRUE(waitFor([] { return !viewOf(list())->isRunning(); }));
    ZQAI::getAI()->ai_doStartByCode("fuben");
    ASSERT_TRUE(waitFor([] { return viewOf(list())->isRunning(); }));
    step();
    // The golem's point is of the second kind and drops out. The tomb stays, though closed to a
    // level-1 player: the step filters by kind and not by level.
    EXPECT_EQ(codes(), (std::vector<std::string>{"fb_wolf", "fb_wolf2", "fb_tomb"})) << "the first kind alone";
    close();

    openInstances();
    EXPECT_EQ(list()->getAllPoints(), kept) << "no second request";
    EXPECT_EQ(codes().size(), 4u);
    // The filter belongs to the step and must not last into an opening by the button.
    EXPECT_EQ(list()->getState(), InstanceController::kAllKinds);
}

// ---- fitness

TEST_F(InstanceRoadTest, BuyingFitnessAsksThenPaysTokenFirstOrIsRefused) {
    // The level's fitness is 120 and the first purchase costs 10.
    struct Case {
        const char* what;
        long long gold, token;
        int fitness;
        int purchasesAllowed;   // the client's count
        int serverPurchases;    // made already by the server's count
        long long serverGold;
        const char* message;    // after the alert's confirmation, or instead of it
        bool asks;
        long long goldAfter, tokenAfter;
        int fitnessAfter;
    };
    // In the first case the price of 10 takes all 4 tokens and then 6 gold, which leaves 0 of
    // both. In the last two the client believes that it can pay and the server refuses, so the
    // client's amounts must stay as they were.
    const Case cases[] = {
        {"token and gold exactly the price", 6, 4, 100, 1, 0, 6, "VC_ROLEINFO_004", true, 0, 0, 120},
        {"full fitness", 50, 0, 120, 1, 0, 50, "VC_ROLEINFO_002", false, 50, 0, 120},
        {"no purchase left", 50, 0, 100, 0, 0, 50, nullptr, false, 50, 0, 100},
        {"the server counts none left", 50, 0, 100, 1, 1, 50, "VC_ROLEINFO_005", true, 50, 0, 100},
        {"the server finds too little gold", 50, 0, 100, 1, 0, 5, "S_NOTENOUGH_GOLD", true, 50, 0, 100},
    };
    openInstances();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        purse(c.gold, c.token, c.fitness);
        actor()->getRank()->setFitnessPurchaseTimes(c.purchasesAllowed);
        // Comes after purse(), which made both sides equal, so that the server's gold and count
        // can differ from what the client believes.
        server->inspect([&](standin::State& state) {
            state.role(role)->fitnessPurchases = c.serverPurchases;
            state.role(role)->gold = c.serverGold;
        });
        clearMessages();
        tap(worldCentre(viewOf(list())->getBuyFitnessButton()));
        step();
        // Full fitness and no purchase left are settled by the client before it asks; in the other
        // cases the question must appear.
        EXPECT_EQ(alert() != nullptr, c.asks);
        if (c.asks) {
            EXPECT_NE(testing_support::findByText(alert(), LOC_FORMAT("VC_ROLEINFO_003", 10LL, c.purchasesAllowed)),
                      nullptr);
            tapAlertButton("BTN_006");
            wait();
            step();
        }
        if (c.message) {
            // With a message given, its whole text must be shown; without one, nothing may be
            // shown at all, so a silent refusal is told apart from a spoken one.
            EXPECT_TRUE(said(c.message)) << testing_support::shownMessage();
        } else {
            EXPECT_EQ(testing_support::shownMessage(), "");
        }
        EXPECT_EQ(actor()->getGold(), c.goldAfter);
        EXPECT_EQ(actor()->getToken(), c.tokenAfter);
        EXPECT_EQ(actor()->getFitness(), c.fitnessAfter);
        // After the purchase the bar must read "120/120"; in the other cases the fitness stays and
        // its title is not looked at.
        if (c.fitnessAfter != c.fitness) {
            EXPECT_EQ(viewOf(list())->getFitnessBar()->getTitle(), std::to_string(c.fitnessAfter) + "/120");
        }
    }
}

TEST_F(InstanceRoadTest, TooLittleTokenAndGoldSendsNoPurchase) {
    openInstances();
    // 9 gold and no token is one short of the price of 10.
    purse(9, 0, 100);
    // The server is given enough gold, so a purchase that was sent after all would succeed and
    // raise its count. A count of 0 then proves that the client did not send one.
    server->inspect([&](standin::State& state) { state.role(role)->gold = 50; });
    tap(worldCentre(viewOf(list())->getBuyFitnessButton()));
    step();
    tapAlertButton("BTN_006");
    wait();
    // Starts at -1, so that 0 can only come from the server's state.
    int purchases = -1;
    server->inspect([&](standin::State& state) { purchases = state.role(role)->fitnessPurchases; });
    EXPECT_EQ(purchases, 0);
    EXPECT_EQ(actor()->getFitness(), 100);
    // The first alert was confirmed, so the one found here is the second, about the gold.
    EXPECT_NE(alert(), nullptr) << "the gold alert";
}

// ---- transmit

TEST_F(InstanceRoadTest, TransmitBelowTheLevelStaysAndAboveWalksToTheNpcWhoseDialogEntersTheInstance) {
    openInstances();
    // At level 1 the closed tomb is in the last row, as the sorting test shows.
    tapRow(3);
    ASSERT_EQ(detail()->getMTPoint()->getMapSerialCode(), "fb_tomb");
    tap(worldCentre(transmit()));
    step();
    EXPECT_TRUE(said("VC_INSTANCE_DETAIL_001"));
    EXPECT_TRUE(viewOf(list())->isRunning()) << "the screens stay open";
    // The flag must stay off after a refusal, since it goes with a walk that did not start.
    EXPECT_FALSE(GameData::getInstance()->getNonstopFB());

    tapRow(0);
    tap(worldCentre(transmit()));
    step();
    EXPECT_EQ(viewOf(list())->getParent(), nullptr) << "the stack is closed";
    EXPECT_TRUE(GameData::getInstance()->getNonstopFB());
    // The step names the NPC and the action to take there: 35 is the NPC's id and 18 its action.
    // The dialog below is built with the same two numbers.
    EXPECT_EQ(ZQAI::getAI()->getStartedSteps(), "map:chaoge|npc:35,18");
    ZQAI::getAI()->ai_doStartByCode("");

    // At the NPC: its dialog's action asks about the kept point and enters it.
    MultiLayerScene* scene = MultiLayerScene::instance();
    // Opens the dialog as if the player had arrived, so the walk itself need not be played.
    scene->doShowDialogsView(nullptr, MapNPCVO::createWithJsonValue(game_test::parsed(R"({"npc":{"id":35}})")), 1);
    ASSERT_NE(scene->ai_doGetDialogView(), nullptr);
    stepFrames(30);
    scene->ai_doGetDialogView()->doAction(18);
    ASSERT_NE(alert(), nullptr);
    EXPECT_NE(testing_support::findByText(alert(), "Go on to Hunting Grounds?"), nullptr);
    tapAlertButton("BTN_006");
    wait();
    std::string map;
    // Read from the server, because the role's map there shows that the instance was really
    // entered.
    server->inspect([&](standin::State& state) { map = state.role(role)->map; });
    EXPECT_EQ(map, "zby_entry");
}

// ---- pictures

// With ZELK_SCREENSHOT_DIR set, the list with its detail is written there, with a
// point of mercenaries and drops and one without mercenaries.
TEST_F(InstanceRoadTest, TheListAndDetailPagesDraw) {
    // The kept pictures need drawn frames, so drawing is turned on before the screens open.
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    openInstances();
    stepFrames(60);
    EXPECT_EQ(testing_support::shownMessage(), "");
    testing_support::keepFrame("instances-wolf-den.png");
    // The list must end where the detail begins; one point of overlap is allowed for.
    EXPECT_LE(viewOf(list())->boundingBox().getMaxX(), viewOf(detail())->boundingBox().getMinX() + 1);
    for (unsigned i = 0; i < table()->numberOfCells(); ++i) {
        SingleLineInfoCell* c = cell(i);
        // The name on the left must end before the level range on the right begins, in every row.
        EXPECT_LE(c->getLeftTL()->boundingBox().getMaxX(), c->getRightTL()->boundingBox().getMinX())
            << c->getLeftTL()->getString();
    }
    ce::CENodeScrollView* column = viewOf(detail())->getScrollView();
    EXPECT_EQ(column->getViewSize().width, 180);
    // At level 1 row 2 is the golem's point.
    tapRow(2);
    stepFrames(30);
    testing_support::keepFrame("instances-golem.png");
}

TEST_F(InstanceRoadTest, ATransportFaultOfTheListOrAFitnessPurchaseShowsTheNetworkErrorAndChangesNothing) {
    // The list's fault comes first because a list once received is kept and not asked for again;
    // after a good opening the request would not be sent. The last argument closes the screens, so
    // that the next opening finds the activity button free.
    expectEachTransportFault({
        {"the instances", "fbMapTransmissionPoints", nullptr, [] { main()->onActivityButtonTouched(nullptr); },
         [this] {
             EXPECT_TRUE(codes().empty());
             EXPECT_EQ(table()->numberOfCells(), 0u);
         }},
        {"buying fitness", "buyFitness",
         [this] {
             // The screen is opened before the fault so that the purchase alone is hit. 50 gold
             // against a price of 10, fitness 100 of 120 and one purchase left take the client
             // past its own refusals to the sending.
             openInstances();
             purse(50, 0, 100);
             actor()->getRank()->setFitnessPurchaseTimes(1);
         },
         [this] {
             tap(worldCentre(viewOf(list())->getBuyFitnessButton()));
             step();
             tapAlertButton("BTN_006");
         },
         [this] {
             EXPECT_EQ(actor()->getGold(), 50);
             EXPECT_EQ(actor()->getFitness(), 100);
             // The server's fitness is checked as well, so a purchase that was carried out there
             // with its answer lost would be noticed.
             server->inspect([this](standin::State& state) { EXPECT_EQ(state.role(role)->fitness, 100); });
         }},
    }, [this] { close(); });
}
