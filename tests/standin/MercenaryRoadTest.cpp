// The player's own mercenaries as a player meets them, against the stand-in game
// server: the list of tab 1002 of the mercenary screen (the party, then the sorted
// stock, rows with growth bar, marks and buttons, the summary, take and stock,
// the evolve buttons), and the mercenary feature page of the own character screen
// with follow and cancel, which change the follower on the town map. Each case
// gives the role its mercenaries at the server and the same party to the client.

#include <gtest/gtest.h>
#include <json/value.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Models/JsonObject.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/VIP.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CETabBar.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEScrollView/CETextScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "database/GameDB.h"
#include "engine/base/Array.h"
#include "engine/event/NotificationCenter.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"
#include "game/JsonText.h"
#include "game/controller/EquipmentController.h"
#include "game/controller/EvolveController.h"
#include "game/controller/EvolveHighGradeController.h"
#include "game/controller/MercenaryDetailController.h"
#include "game/controller/MercenaryFeatureController.h"
#include "game/controller/MyMercenaryController.h"
#include "game/controller/RolePackController.h"
#include "game/controller/RoleInfoController.h"
#include "game/controller/VIPController.h"
#include "game/controller/VIPDetailController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/DVButtonItem.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/DVButtons.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/RTLabel.h"
#include "game/view/control/RoleBar.h"
#include "game/view/RoleInfoView.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "platform/VisibleRect.h"
#include "scenes/map/GameLayer.h"
#include "scenes/map/MapMercenarySprite.h"
#include "scenes/map/MapRoleSprite.h"
#include "scenes/map/MultiLayerScene.h"
#include "server/GameCommand.h"
#include "services/GameService.h"
#include "standin/StandinTesting.h"
#include "support/FrameSteps.h"
#include "support/PngFiles.h"

using standin_testing::ClientRoadFixture;
using testing_support::worldCentre;

namespace {

const char* const kClientMac = "02:00:00:00:00:52";
constexpr int kOwnMercenariesTab = 1002;
constexpr int kCharacterInfoTab = 1003;

// These four ask the singletons anew at each call, so a case sees the controller or actor of that
// moment and not one kept from earlier.
ViewManager* screens() { return ViewManager::getInstance(); }
MyMercenaryController* list() { return screens()->getMyMercenaryController(); }
MercenaryFeatureController* feature() { return screens()->getMercenaryFeatureController(); }
LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }

// A mercenary as the server keeps it: its id, its monster's name, race and id,
// grade, growth and what the next grade needs, and the first slot's piece (0 for
// none) with its enhancement.
struct Mercenary {
    // The cases fill this struct by position, so the order of the fields matters: {802, "Honed",
    // 2, 0, 3, 0, 10, 1001, 2} is race 2, monster 0, grade 3, growth 0 of 10, article 1001 with
    // enhancement 2. A number inserted in between would shift the rest and still compile.
    int id;
    const char* name;
    int race = 2;
    // With 0, record() derives the monster's id from the mercenary's, so 602 gets 2602. Cases that
    // depend on the sort order set it themselves.
    int monster = 0;
    int grade = 3;
    int neidan = 0;
    // The cases use -1 for a mercenary that evolves by a recipe and not by growth.
    int upNeidan = 10;
    int articleId = 0;
    int enhancement = 0;
};

// Builds the one JSON form used on both sides: the server stores it, and the client parses it into
// an ActorMercenaryVO. hold() passes status 1 for the party and 2 for the stock. The related ids
// lie apart by fixed steps, so mercenary 501 has definition 1501, monster 2501 (unless given) and
// piece 3501, and a mix-up of two kinds of id cannot pass a comparison by chance.
Json::Value record(const Mercenary& m, int status) {
    Json::Value r;
    r["id"] = m.id;
    r["status"] = status;
    r["neidan"] = m.neidan;
    r["hp"] = 100;
    r["mp"] = 50;
    // Indexing inserts the member and returns a reference to it, so writing to definition, and to
    // monster below, fills r itself.
    Json::Value& definition = r["mercenary"];
    definition["id"] = m.id + 1000;
    definition["upNeidan"] = m.upNeidan;
    definition["tag"] = "Guard";
    definition["description"] = std::string(m.name) + " keeps watch.";
    Json::Value& monster = definition["monster"];
    monster["id"] = m.monster ? m.monster : m.id + 2000;
    monster["name"] = m.name;
    monster["grade"] = m.grade;
    monster["level"] = 5;
    monster["feCode"] = "FIR";
    monster["attackType"] = 1;
    // The map's figure is recognised by this text: followerOnMap() gives "res_Ember" for the
    // mercenary named "Ember".
    monster["resource"] = std::string("res_") + m.name;
    monster["race"]["id"] = m.race;
    Json::Value& worn = r["mountedEquipments"];
    // One that wears nothing still sends an empty object here, not null. The key "1" below is the
    // first slot.
    worn = Json::Value(Json::objectValue);
    if (m.articleId) {
        worn["1"]["id"] = m.id + 3000;
        worn["1"]["articleId"] = m.articleId;
        worn["1"]["enhancementLevel"] = m.enhancement;
    }
    return r;
}

// Each case gets a new guest role, logged in at the server, and leaves no screen, message or map
// behind for the next one.
class MercenaryRoadTest : public ClientRoadFixture {
protected:
    // The base class comes first, because the login below needs its server. A fatal failure here
    // makes the test framework skip the case, but TearDown() still runs.
    void SetUp() override {
        ClientRoadFixture::SetUp();
        engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
        VisibleRect::reset();
        articles_ = std::make_unique<standin_testing::BuiltDatabase<GameDB>>("game.db");
        role = enterAsNewGuest(kClientMac, "Vela");
        ASSERT_NE(role, 0);
        ASSERT_TRUE(useRunResources());
    }
    // Undoes the set-up from the outside in: messages, screens, then the scene, which an empty one
    // replaces, and only then the database that they may read. One case depends on the scene
    // change, as it asserts that no map instance is left.
    void TearDown() override {
        clearMessages();
        TMView::getInstance()->dismiss();
        stepFrames(10);
        runScene(engine::Scene::create());
        articles_.reset();
        ClientRoadFixture::TearDown();
    }

public:
    // The role's party and stock at the server, the party and follower also in the
    // client's session.
    void hold(const std::vector<Mercenary>& party, const std::vector<Mercenary>& stock, int following = 0) {
        // The server receives copies of these two arrays, so a later change made through inspect()
        // stays unknown to the client until it asks. The case of the refused take is built on that
        // difference.
        Json::Value taken(Json::arrayValue);
        Json::Value stocked(Json::arrayValue);
        for (const Mercenary& m : party) taken.append(record(m, 1));
        for (const Mercenary& m : stock) stocked.append(record(m, 2));
        server->inspect([&](standin::State& state) {
            standin::Role* held = state.role(role);
            held->mercenaries = taken;
            held->stockedMercenaries = stocked;
            held->showMercenary = following;
        });
        // Only the party and the follower go to the client directly. The stock is left to the
        // list's own request, so a list opened without an answer to it has no rows at all.
        actor()->setMercenaries(JsonObject::getJsonArrayWithJsonValues<ActorMercenaryVO>(taken));
        actor()->setShowMercenary(following);
    }
    int followingAtServer() {
        // The start value -1 is neither a mercenary's id nor 0 for nobody, so a callback that
        // never ran cannot look like a valid result.
        int id = -1;
        server->inspect([&](standin::State& state) { id = state.role(role)->showMercenary; });
        return id;
    }
    // Keeps the server's order, which the cases compare too: one taken into the party is expected
    // at its end.
    std::vector<int> partyAtServer() {
        std::vector<int> ids;
        server->inspect([&](standin::State& state) {
            for (const Json::Value& m : state.role(role)->mercenaries) ids.push_back(m["id"].asInt());
        });
        return ids;
    }
    // Waits until no request is parked, then until loading has ended, then 30 frames more for
    // pages to settle. If nothing was sent, the first wait ends at once, so it may follow any
    // action. A timeout is recorded as a failure, but the case goes on.
    void waitForReplies() {
        EXPECT_TRUE(waitFor([] { return GameService::getInstance()->getParkedCount() == 0; }));
        EXPECT_TRUE(testing_support::runWhileLoading());
        stepFrames(30);
    }
    // Tab 1002 of the mercenary screen, as its tab handler fills it.
    void openList() {
        MyTabbar* tabbar = screens()->createTabbar(kTabbarMercenaryManage, kOwnMercenariesTab);
        ASSERT_NE(tabbar, nullptr);
        TMView::getInstance()->showView(tabbar, viewOf(list()), viewOf(screens()->getMercenaryDetailController()));
        waitForReplies();
    }
    ce::CETableView* table() const { return list()->getView()->getTableView(); }
    // The row of that index as the table shows it, scrolled into view.
    MyMercenaryViewCell* row(unsigned idx) {
        // Scrolls without animation and runs one frame, so that the table can build the row before
        // it is asked for. The result is null if there is no such row. Fetch the row again after a
        // reload, because the table may then show another mercenary in the same cell.
        table()->scrollCellToTop(idx, false);
        step();
        return dynamic_cast<MyMercenaryViewCell*>(table()->cellAtIndex(idx));
    }
    // Reads the controller's array and not the cells, so the order can be checked for rows that
    // are scrolled out of view. An array not yet loaded counts as empty.
    std::vector<int> rowIds() const {
        std::vector<int> ids;
        engine::Array* rows = list()->getMercenaries();
        for (unsigned i = 0; rows && i < rows->count(); ++i) {
            ids.push_back(static_cast<ActorMercenaryVO*>(rows->objectAtIndex(i))->getId());
        }
        return ids;
    }
    // Cases look rows up by id because sorting moves them away from the order in which hold()
    // received them. An unknown id gives -1, which as unsigned is a very large index, so row()
    // finds no cell for it.
    int rowOf(int id) const {
        const std::vector<int> ids = rowIds();
        for (size_t i = 0; i < ids.size(); ++i) {
            if (ids[i] == id) return static_cast<int>(i);
        }
        return -1;
    }
    // Touches the screen at the button's centre and does not call its handler, so whatever lies on
    // top receives the touch instead. That is why cases clear a message before they tap again.
    void tapButton(ce::CEButton* button) {
        ASSERT_NE(button, nullptr);
        tap(worldCentre(button));
        step();
    }
    // The right side's top page.
    static bool showsOnTheRight(DialogView* view) { return view && view->getParent() && view->isRunning(); }

    // The own character screen on tab 1003 with the party mercenary at role-bar
    // index `index` selected, which puts the feature page on the right.
    void openOwnCharacterInfo(int index) {
        TMView::getInstance()->showView(screens()->createTabbar(kTabbarActor),
                                        viewOf(screens()->actorEquipmentController(actor(), 1)),
                                        viewOf(screens()->getRolePackController()));
        // The screen has to come to rest first, since the tab's position is taken once and then
        // touched.
        stepFrames(60);
        engine::Node* tab = TMView::getInstance()->topComplexView()->getTabbar()->getControl()->getChildByTag(
            kCharacterInfoTab);
        ASSERT_NE(tab, nullptr);
        tap(worldCentre(tab));
        stepFrames(30);
        waitForReplies();
        // The player touches the mercenary's head on the role bar.
        tapRoleBarHead(index);
    }
    // Index 0 is the player's own head and the party follows from 1. With 981 and 982 held, index
    // 2 selects 982.
    void tapRoleBarHead(int index) {
        RoleBar* bar = viewOf(screens()->getRoleInfoController())->getRoleBar();
        ASSERT_NE(bar, nullptr);
        tap(worldCentre(static_cast<engine::Node*>(bar->getHeaderItems()->objectAtIndex(index))));
        stepFrames(30);
    }
    // The feature page's button: its code, 0 without a row.
    int featureButton() const {
        // The items carry the codes of the buttons, while getButtons() on the same row gives the
        // nodes to touch, as tapFeatureButton() does.
        DVButtons* row = feature()->getView()->getButtons();
        if (!row || row->getItems()->count() == 0) return 0;
        return static_cast<DVButtonItem*>(row->getItems()->objectAtIndex(0))->getTag();
    }
    void tapFeatureButton() {
        DVButtons* row = feature()->getView()->getButtons();
        ASSERT_NE(row, nullptr);
        tapButton(static_cast<ce::CEButton*>(row->getButtons()->objectAtIndex(0)));
        waitForReplies();
    }
    // The town map running under the screens, entered as the game enters it.
    void enterTown() {
        // The order counts here: the role is placed on the map, the description is written and its
        // folder added to the search path, and only then is the scene created, which loads them.
        ASSERT_NE(standOnMap("chaoge"), nullptr);
        // The town's description, as its package puts it into the writable folder.
        std::ifstream description(std::string(STANDIN_WORLD_DIR) + "/maps/chaoge.plist");
        std::stringstream text;
        text << description.rdbuf();
        writeFile("chaoge.plist", text.str());
        engine::Files::getInstance()->addSearchPath(writablePath());
        // The map builds its follower from the id the client holds at this point, so hold() must
        // have been called before.
        runScene(MultiLayerScene::scene());
        ASSERT_TRUE(testing_support::runWhileLoading());
        stepFrames(10);
    }
    // The resource of the figure following the player on the map; "" for none.
    static std::string followerOnMap() {
        // Each link of the chain may be missing, and the result is then "", also when no map runs
        // at all. A case that expects "" therefore first checks that a figure was there.
        MultiLayerScene* map = MultiLayerScene::instance();
        MapRoleSprite* player = map && map->getGameLayer() ? map->getGameLayer()->getLeadingRole() : nullptr;
        MapMercenarySprite* follower = player ? player->getMercenary() : nullptr;
        return follower ? follower->doGetCutMercName() : std::string();
    }

    // The key of the role in the server's state; SetUp() refuses to go on with 0.
    int role = 0;

private:
    std::unique_ptr<standin_testing::BuiltDatabase<GameDB>> articles_;
};

// A counter of one notification, observing while it lives.
class Heard : public engine::Object {
public:
    explicit Heard(const char* name) : name_(name) {
        engine::NotificationCenter::getInstance()->addObserver(this, OBSERVER_FN(Heard::onHeard), name);
    }
    // The centre holds a plain pointer to this object, so it must be signed off before the object
    // goes, under the same name as it was added.
    ~Heard() override { engine::NotificationCenter::getInstance()->removeObserver(this, name_); }
    void onHeard(engine::Object*) { ++count; }
    int count = 0;

private:
    // Only the pointer is kept, so the text must outlive the observer. The case passes a string
    // literal.
    const char* name_;
};

}  // namespace

// ---- the list

TEST_F(MercenaryRoadTest, WithoutMercenariesTheListIsEmptyAndCountsNone) {
    // The first 0 is the number of mercenaries, the second the depot size, which is 0 here because
    // the new role was given no VIP record.
    hold({}, {});
    openList();
    EXPECT_EQ(table()->numberOfCells(), 0u);
    const std::string summary = list()->getView()->getTotalInfoRTL()->getString();
    EXPECT_NE(summary.find(LOC_TEXT("VC_MYMERCENARY_005") + "0/0"), std::string::npos) << summary;
}

TEST_F(MercenaryRoadTest, ThePartyComesFirstThenTheStockByRaceNameAndMonster) {
    // (race, name, monster id): (2, B, 7), (3, A, 4), (2, A, 9), (2, A, 12), and
    // "Ab" after its prefix "A".
    Mercenary party{501, "Zed", 1, 1};
    hold({party}, {{601, "B", 2, 7}, {602, "A", 3, 4}, {603, "A", 2, 9}, {604, "A", 2, 12}, {605, "Ab", 2, 1}});
    // Set up before the list opens, so that it hears the reload posted for the first answer.
    Heard reloads("NOTICE_RELOAD_MERCENARY");
    openList();
    // Party member 501 leads although its race 1 is the lowest. In the stock the higher race comes
    // first (602 with 3), then the name in ascending order ("A", "Ab", "B"), then the higher
    // monster id (604 with 12 before 603 with 9). 605 stands before 601 though its monster id is 1
    // against 7, so the name is compared before the monster.
    EXPECT_EQ(rowIds(), (std::vector<int>{501, 602, 604, 603, 605, 601}));
    EXPECT_EQ(table()->numberOfCells(), 6u);
    EXPECT_EQ(reloads.count, 1);
    // The summary counts party and stock against the VIP level's depot, the VIP
    // name escaped into the markup.
    actor()->setVipRecord(ActorVIPRecordVO::createWithJsonValue(
        game_test::parsed(R"({"vip": {"name": "Gold & <Silver>", "mercenaryDepotSize": 20}})")));
    // The record was set on the actor without the controller's part, so the view is told to build
    // its summary again.
    list()->updateView();
    const std::string summary = list()->getView()->getTotalInfoRTL()->getString();
    // One in the party and five in stock make 6, against the depot size 20 of the record.
    EXPECT_NE(summary.find(LOC_TEXT("VC_MYMERCENARY_005") + "6/20"), std::string::npos) << summary;
    EXPECT_NE(summary.find("Gold &amp; &lt;Silver&gt;"), std::string::npos) << summary;
    EXPECT_FALSE(list()->getView()->getTotalInfoRTL()->isPlain());

    // A refused list reply keeps the rows and posts nothing.
    auto* refused = JsonObject::createEmpty<GameServiceVO>();
    refused->setStatus(8002);
    // Hands the handler a made-up reply, so the refusal can be checked without a request. The
    // count of reloads below must still be the 1 from the opening.
    list()->getStockedMercenariesResult(refused);
    EXPECT_EQ(rowIds(), (std::vector<int>{501, 602, 604, 603, 605, 601}));
    EXPECT_NE(runningScene()->getChildByTag(ce::kResultMsgTag), nullptr) << "a failure message";
    EXPECT_EQ(reloads.count, 1);
}

// The bar is expected only when the growth lies above 0 and below upNeidan, and its fill is their
// quotient: 3 of 10 gives a scale of 0.3. The bounds 0 and 10 themselves hide it, and so does an
// upNeidan of -1, which is no maximum to divide by.
TEST_F(MercenaryRoadTest, RowsShowTheGrowthBarOnlyBelowItsMaximum) {
    struct Case {
        const char* what;
        int neidan;
        int upNeidan;
        bool shown;
        float fill;
    };
    const Case cases[] = {
        {"3 of 10", 3, 10, true, 0.3f},
        {"none yet", 0, 10, false, 0},
        {"full", 10, 10, false, 0},
        {"by a recipe", 0, -1, false, 0},
    };
    std::vector<Mercenary> stock;
    int id = 700;
    // A braced list is evaluated from left to right, so the second id already has the new value:
    // the first case becomes mercenary 701 with monster 701.
    for (const Case& c : cases) stock.push_back({++id, c.what, 2, id, 3, c.neidan, c.upNeidan});
    hold({}, stock);
    openList();
    // Starts the count again, so that the loop meets the same ids in the order of the cases,
    // whatever rows they were sorted into.
    id = 700;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MyMercenaryViewCell* cell = row(static_cast<unsigned>(rowOf(++id)));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getProgressBg()->isVisible(), c.shown);
        if (c.shown) EXPECT_FLOAT_EQ(cell->getProgressFg()->getScaleX(), c.fill);
    }
}

TEST_F(MercenaryRoadTest, RowsMarkThePartyTheCultivatedAndTheMountedOnly) {
    // Plain equipment (enhancement 0, level 1: 1001) does not count; an enhanced
    // piece or one of a higher level (1002) does.
    hold({{801, "Plain", 2, 0, 3, 0, 10, 1001, 0}},
         {{802, "Honed", 2, 0, 3, 0, 10, 1001, 2}, {803, "Steel", 2, 0, 3, 0, 10, 1002, 0}, {804, "Bare"}});
    openList();
    struct Case {
        int id;
        bool took;
        const char* mounted;
        const char* state;
    };
    // 801 and 803 both have enhancement 0 and differ in the article, so their marks show that the
    // piece's level counts by itself. 802 wears the same article as 801, so there the enhancement
    // of 2 alone makes the difference. Only 801 is in the party, which also changes the text on
    // its button.
    const Case cases[] = {
        {801, true, "icon_unmounted.png", "VC_MYMERCENARY_003"},
        {802, false, "icon_mounted.png", "VC_MYMERCENARY_004"},
        {803, false, "icon_mounted.png", "VC_MYMERCENARY_004"},
        {804, false, "icon_unmounted.png", "VC_MYMERCENARY_004"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        MyMercenaryViewCell* cell = row(static_cast<unsigned>(rowOf(c.id)));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getTookMark()->isVisible(), c.took);
        EXPECT_EQ(cell->getMountedMark()->getFrameName(), c.mounted);
        EXPECT_EQ(cell->getCultivatedMark()->getFrameName(), "icon_uncultivated.png");
        EXPECT_TRUE(testing_support::findByText(cell->getMercenaryStateBtn(), LOC_TEXT(c.state)));
    }
}

TEST_F(MercenaryRoadTest, TakingStopsAtThePartySizeAndStockingMakesRoom) {
    // The case rests on this size: with three held the party is exactly full. With another size
    // the first tap would not meet the limit.
    ASSERT_EQ(actor()->getMercenarySize(), 3);
    hold({{901, "One"}, {902, "Two"}, {903, "Three"}}, {{904, "Four"}});
    openList();
    tapButton(row(static_cast<unsigned>(rowOf(904)))->getMercenaryStateBtn());
    EXPECT_TRUE(messageShows(LOC_FORMAT("VC_MERCENARYDETAIL_001", 3)));
    // Asked directly after the tap, before waitForReplies() could let an answer bring the count
    // back to 0.
    EXPECT_EQ(GameService::getInstance()->getParkedCount(), 0u) << "nothing is sent";
    EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
    clearMessages();

    tapButton(row(static_cast<unsigned>(rowOf(902)))->getMercenaryStateBtn());
    waitForReplies();
    EXPECT_EQ(partyAtServer(), (std::vector<int>{901, 903}));
    EXPECT_EQ(LeadingActorUtil::getTookMercenaryNumber(), 2);
    tapButton(row(static_cast<unsigned>(rowOf(904)))->getMercenaryStateBtn());
    waitForReplies();
    EXPECT_EQ(partyAtServer(), (std::vector<int>{901, 903, 904}));
    EXPECT_EQ(LeadingActorUtil::getTookMercenaryNumber(), 3);
    EXPECT_EQ(rowIds(), (std::vector<int>{901, 903, 904, 902}));
    // The ids alone do not prove the take: before it, 904 "Four" already stood third, as the first
    // of the stock ahead of 902 "Two". The took mark tells the two states apart.
    EXPECT_TRUE(row(2)->getTookMark()->isVisible());
}

TEST_F(MercenaryRoadTest, ARefusedTakeShowsItsOwnTextAndChangesNothing) {
    // The client thinks there is room; the server's party is full.
    hold({{911, "One"}}, {{912, "Two"}});
    // Added after hold(), so the client counts 1 of 3 and sends its request, while the server
    // already holds 3 and refuses. The text expected below is thus the one for the refusal, not
    // the one the client shows at its own limit.
    server->inspect([&](standin::State& state) {
        Json::Value& party = state.role(role)->mercenaries;
        party.append(record({913, "X"}, 1));
        party.append(record({914, "Y"}, 1));
    });
    openList();
    tapButton(row(static_cast<unsigned>(rowOf(912)))->getMercenaryStateBtn());
    waitForReplies();
    EXPECT_TRUE(messageShows(LOC_TEXT("VC_MERCENARYDETAIL_002")));
    EXPECT_EQ(LeadingActorUtil::getTookMercenaryNumber(), 1);
    clearMessages();

    // A success without the mercenary sent for adds nobody to the party.
    auto* bare = JsonObject::createEmpty<GameServiceVO>();
    // The handler is called with the row's mercenary and a reply that has no mercenary in it. It
    // must report a failure and send no new request for the list.
    list()->takeMercenaryResult(list()->rowMercenary(912), bare);
    EXPECT_NE(runningScene()->getChildByTag(ce::kResultMsgTag), nullptr) << "a failure message";
    EXPECT_EQ(LeadingActorUtil::getTookMercenaryNumber(), 1);
    EXPECT_EQ(GameService::getInstance()->getParkedCount(), 0u) << "no reload";
}

TEST_F(MercenaryRoadTest, ATransportFaultOfTheListATakeOrAFollowShowsTheNetworkErrorAndChangesNothing) {
    // Each entry names the action, the request that the fault hits, the preparation, the action
    // itself and what must still hold afterwards. The last function closes the screens, so that
    // the next run starts without them.
    expectEachTransportFault({
        {"the list", "stockedMercenaries", [this] { hold({{931, "One"}}, {{932, "Two"}}); },
         [] {
             // Opened here without openList(), because that helper also waits for the replies and
             // the request under the fault is the list's own.
             TMView::getInstance()->showView(screens()->createTabbar(kTabbarMercenaryManage, kOwnMercenariesTab),
                                             viewOf(list()), viewOf(screens()->getMercenaryDetailController()));
         },
         [this] { EXPECT_EQ(table()->numberOfCells(), 0u); }},
        {"taking one into the party", "changeMercenaryStatus",
         [this] {
             hold({{931, "One"}}, {{932, "Two"}});
             openList();
         },
         [this] { tapButton(row(static_cast<unsigned>(rowOf(932)))->getMercenaryStateBtn()); },
         [this] {
             EXPECT_EQ(partyAtServer(), std::vector<int>{931});
             EXPECT_EQ(LeadingActorUtil::getTookMercenaryNumber(), 1);
             EXPECT_EQ(rowIds(), (std::vector<int>{931, 932}));
             EXPECT_FALSE(row(static_cast<unsigned>(rowOf(932)))->getTookMark()->isVisible());
         }},
        {"following", "showMercenary",
         [this] {
             hold({{981, "Ash"}, {982, "Birch"}}, {}, 981);
             // Selects 982 while 981 follows, so the button offers to follow. After the fault 981
             // must still be the follower on both sides, and the button must still make the same
             // offer.
             openOwnCharacterInfo(2);
         },
         [this] {
             DVButtons* buttons = feature()->getView()->getButtons();
             tapButton(static_cast<ce::CEButton*>(buttons->getButtons()->objectAtIndex(0)));
         },
         [this] {
             EXPECT_EQ(actor()->getShowMercenary(), 981);
             EXPECT_EQ(followingAtServer(), 981);
             EXPECT_EQ(featureButton(), MercenaryFeatureController::kFollow);
         }},
    }, [this] {
        TMView::getInstance()->dismiss();
        stepFrames(30);
    });
}

TEST_F(MercenaryRoadTest, StockingTheFollowerTakesItOffTheMap) {
    hold({{921, "Ember"}, {922, "Fern"}}, {}, 921);
    // A fatal assertion inside a helper returns only from the helper. This wrapper ends the case
    // as well, so it does not go on without a map.
    ASSERT_NO_FATAL_FAILURE(enterTown());
    EXPECT_EQ(followerOnMap(), "res_Ember");
    openList();
    tapButton(row(static_cast<unsigned>(rowOf(921)))->getMercenaryStateBtn());
    waitForReplies();
    EXPECT_EQ(followerOnMap(), "");
    // Nobody told the server or the actor to end the following; stocking the follower has to clear
    // the id on both sides as well as remove the figure.
    EXPECT_EQ(actor()->getShowMercenary(), 0);
    EXPECT_EQ(followingAtServer(), 0);
    EXPECT_EQ(rowIds(), (std::vector<int>{922, 921}));
}

TEST_F(MercenaryRoadTest, EvolveButtonsFollowTheEvolveKindAndOpenItsPage) {
    struct Case {
        const char* what;
        int grade;
        int upNeidan;
        bool enabled;
        int page;  // 1 evolution, 2 high grade, 0 none
    };
    // Growth leads to the evolution page at grade 3 but no longer at grade 4, and a recipe leads
    // to the high-grade page at grade 4 but no longer at grade 5. The order of the cases is used
    // too: the second must replace the page opened by the first, and the third must end with
    // neither page showing although the second left one open.
    const Case cases[] = {
        {"grade 3, by growth", 3, 10, true, 1},
        {"grade 4, by a recipe", 4, -1, true, 2},
        {"grade 5, by a recipe", 5, -1, false, 0},
        {"grade 4, by growth", 4, 10, false, 0},
    };
    std::vector<Mercenary> stock;
    int id = 930;
    for (const Case& c : cases) stock.push_back({++id, c.what, 2, id, c.grade, 0, c.upNeidan});
    hold({}, stock);
    openList();
    id = 930;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++id;
        ce::CEButton* evolve = row(static_cast<unsigned>(rowOf(id)))->getEvolutionBtn();
        EXPECT_EQ(evolve->isEnabled(), c.enabled);
        // Disabled buttons are tapped as well, to show that no page opens from them.
        tapButton(evolve);
        // The high-grade page asks for its recipe on entry; its answer (these
        // mercenaries have none) shows a message that would take the next tap.
        waitForReplies();
        clearMessages();
        DialogView* evolution = viewOf(screens()->getEvolveController());
        DialogView* highGrade = viewOf(screens()->getEvolveHighGradeController());
        EXPECT_EQ(showsOnTheRight(evolution), c.page == 1);
        EXPECT_EQ(showsOnTheRight(highGrade), c.page == 2);
        ActorMercenaryVO* given = c.page == 1   ? screens()->getEvolveController()->getEvolveMercenary()
                                  : c.page == 2 ? screens()->getEvolveHighGradeController()->getEvolveMercenary()
                                                : nullptr;
        if (c.page != 0) EXPECT_EQ(given ? given->getId() : 0, id);
        // Each evolution page closes the one open before it.
        EXPECT_FALSE(showsOnTheRight(evolution) && showsOnTheRight(highGrade));
    }
}

TEST_F(MercenaryRoadTest, ARowTouchClosesTheEvolutionPageAndShowsItsMercenaryInTheDetail) {
    hold({}, {{941, "Sprout", 2, 0, 3, 2, 10}, {942, "Stone", 3}});
    openList();
    tapButton(row(static_cast<unsigned>(rowOf(941)))->getEvolutionBtn());
    stepFrames(30);
    ASSERT_TRUE(showsOnTheRight(viewOf(screens()->getEvolveController())));
    // The point touched is a label of the row, not one of its buttons, so the touch counts for the
    // row itself.
    tap(worldCentre(row(static_cast<unsigned>(rowOf(942)))->getFeTL()));
    stepFrames(40);
    EXPECT_FALSE(showsOnTheRight(viewOf(screens()->getEvolveController())));
    EXPECT_TRUE(showsOnTheRight(viewOf(screens()->getMercenaryDetailController())));
    auto* shown = dynamic_cast<ActorMercenaryVO*>(screens()->getMercenaryDetailController()->getFigure());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getId(), 942);
}

TEST_F(MercenaryRoadTest, ARowButtonActsOnItsMercenaryAfterTheRowsMoved) {
    hold({}, {{951, "B"}, {952, "C"}});
    openList();
    MyMercenaryViewCell* cell = row(static_cast<unsigned>(rowOf(951)));
    // Makes sure that 951 really stands at index 0, the place that "A" takes over below.
    ASSERT_EQ(cell->getIdx(), 0u);
    ce::CEButton* take = cell->getMercenaryStateBtn();
    // Another screen adds "A" to the stock: after the reload it stands first.
    server->inspect([&](standin::State& state) { state.role(role)->stockedMercenaries.append(record({953, "A"}, 2)); });
    list()->refreshView();
    waitForReplies();
    ASSERT_EQ(rowIds(), (std::vector<int>{953, 951, 952}));
    // This button was fetched when its row was index 0, and index 0 now holds 953. That 951 joins
    // the party shows that the handler goes by the mercenary and not by the old index. It is
    // called directly because a touch would meet the rows as they stand after the reload.
    list()->onTakeMercenaryButtonTouched(take);
    waitForReplies();
    EXPECT_EQ(partyAtServer(), (std::vector<int>{951}));
}

TEST_F(MercenaryRoadTest, TheVipButtonOpensTheVipPages) {
    hold({}, {});
    openList();
    tapButton(list()->getView()->getUpGradeVIPBtn());
    waitForReplies();
    EXPECT_TRUE(showsOnTheRight(viewOf(screens()->getVIPDetailController())));
    EXPECT_TRUE(viewOf(screens()->getVIPController())->isRunning());
}

// ---- the feature page

TEST_F(MercenaryRoadTest, TheFeaturePageOffersFollowingOnlyForTheOwnCharactersMercenary) {
    hold({{961, "Ember"}, {962, "Fern"}}, {}, 962);
    ActorMercenaryVO* ember = LeadingActorUtil::getActorMercenaryById(961);
    ActorMercenaryVO* fern = LeadingActorUtil::getActorMercenaryById(962);
    openOwnCharacterInfo(1);
    ASSERT_TRUE(showsOnTheRight(feature()->getView()));
    EXPECT_EQ(feature()->getActorMercenary(), ember);
    EXPECT_EQ(featureButton(), MercenaryFeatureController::kFollow);
    EXPECT_EQ(feature()->getView()->getTextScrollView()->getText(), "Ember keeps watch.");
    // The background is 178 high with a button and 224 without one, so the page gains 46 where the
    // button row would be.
    EXPECT_FLOAT_EQ(feature()->getView()->getBgSprite()->getPreferredSize().height, 178);
    // Setting another mercenary is enough to change the button on the open page. 962 is the
    // follower, so the page now offers to cancel.
    feature()->setActorMercenary(fern);
    EXPECT_EQ(featureButton(), MercenaryFeatureController::kCancelFollow);
    // The player's own head and back: the page comes again with its button.
    tapRoleBarHead(0);
    ASSERT_FALSE(showsOnTheRight(feature()->getView()));
    tapRoleBarHead(1);
    ASSERT_TRUE(showsOnTheRight(feature()->getView()));
    EXPECT_EQ(feature()->getActorMercenary(), ember);
    EXPECT_EQ(featureButton(), MercenaryFeatureController::kFollow);

    struct Case {
        const char* what;
        bool own;
        ActorMercenaryVO* mercenary;
    };
    Json::Value others = record({971, "Other"}, 1);
    // Parsed on its own and never added to the actor, so 971 is not among the player's
    // mercenaries. In the last case the flag says the screen is the player's own, and there must
    // still be no button.
    ActorMercenaryVO* theirs = ActorMercenaryVO::createWithJsonValue(others);
    const Case cases[] = {
        {"another player's mercenary", false, theirs},
        {"the own mercenary on another player's screen", false, ember},
        {"a battle participant, its text written by the opener", false, nullptr},
        {"a mercenary the player does not own, on the own screen", true, theirs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The page showed a button before.
        feature()->setIsMyActor(true);
        feature()->setActorMercenary(ember);
        ASSERT_EQ(featureButton(), MercenaryFeatureController::kFollow);
        // The flag is set before the mercenary, because setting the mercenary is the step that
        // renews the button, as seen with fern above.
        feature()->setIsMyActor(c.own);
        feature()->setActorMercenary(c.mercenary);
        EXPECT_EQ(featureButton(), 0);
        EXPECT_FLOAT_EQ(feature()->getView()->getBgSprite()->getPreferredSize().height, 224);
    }
    // Leaving the page forgets the mercenary and the flag.
    TMView::getInstance()->dismiss();
    stepFrames(30);
    EXPECT_EQ(feature()->getActorMercenary(), nullptr);
    EXPECT_FALSE(feature()->getIsMyActor());
}

TEST_F(MercenaryRoadTest, FollowingSwapsTheMapsFollowerAndCancelRemovesIt) {
    hold({{981, "Ash"}, {982, "Birch"}}, {}, 981);
    ASSERT_NO_FATAL_FAILURE(enterTown());
    ASSERT_EQ(followerOnMap(), "res_Ash");
    openOwnCharacterInfo(2);
    // Confirms that the second mercenary is selected while the first follows, so the tap below is
    // a change of follower and not a first follow.
    ASSERT_EQ(feature()->getActorMercenary()->getId(), 982);
    ASSERT_EQ(featureButton(), MercenaryFeatureController::kFollow);

    // B followed while A follows: the map's figure turns from A to B.
    tapFeatureButton();
    EXPECT_TRUE(messageShows(LOC_TEXT("VC_MERCENARYOP_001")));
    EXPECT_EQ(followerOnMap(), "res_Birch");
    EXPECT_EQ(actor()->getShowMercenary(), 982);
    EXPECT_EQ(followingAtServer(), 982);
    EXPECT_EQ(featureButton(), MercenaryFeatureController::kCancelFollow);

    // Cancel: nobody follows.
    tapFeatureButton();
    EXPECT_EQ(followerOnMap(), "");
    EXPECT_EQ(actor()->getShowMercenary(), 0);
    EXPECT_EQ(followingAtServer(), 0);
    EXPECT_EQ(featureButton(), MercenaryFeatureController::kFollow);
}

TEST_F(MercenaryRoadTest, WithoutARunningMapOnlyTheFollowerIdChangesAndTheMapBuildsItLater) {
    hold({{991, "Ash"}}, {});
    openOwnCharacterInfo(1);
    // Without this check a map left running would be changed by the tap, and the case would prove
    // nothing about building the follower later.
    ASSERT_EQ(MultiLayerScene::instance(), nullptr);
    tapFeatureButton();
    EXPECT_EQ(actor()->getShowMercenary(), 991);
    EXPECT_EQ(followingAtServer(), 991);
    TMView::getInstance()->dismiss();
    stepFrames(10);
    ASSERT_NO_FATAL_FAILURE(enterTown());
    EXPECT_EQ(followerOnMap(), "res_Ash");
}

TEST_F(MercenaryRoadTest, AFollowFromTheDetailRefreshesTheDetailsButtons) {
    hold({{995, "Ash"}}, {});
    openList();
    tap(worldCentre(row(0)->getFeTL()));
    stepFrames(40);
    MercenaryDetailController* detail = screens()->getMercenaryDetailController();
    ASSERT_TRUE(showsOnTheRight(detail->getView()));
    // The codes of the detail's buttons in their order, empty without a row. The case compares
    // them before and after the follow, so it only needs them to differ.
    auto titles = [&] {
        std::vector<int> codes;
        DVButtons* buttons = detail->getView()->getButtons();
        for (unsigned i = 0; buttons && i < buttons->getItems()->count(); ++i) {
            codes.push_back(static_cast<DVButtonItem*>(buttons->getItems()->objectAtIndex(i))->getTag());
        }
        return codes;
    };
    const std::vector<int> before = titles();
    // Called on the feature controller while its page is not open. The detail page beside the list
    // must notice the new follower all the same.
    feature()->mercenaryFollowActor(995);
    waitForReplies();
    EXPECT_EQ(actor()->getShowMercenary(), 995);
    EXPECT_NE(titles(), before) << "the detail offers to stop following";
}

// ---- the stand-in world and pictures

TEST_F(MercenaryRoadTest, TheWorldsStockComesWithEquipmentAndTheListAndFeaturePageDraw) {
    server->inspect([&](standin::State& state) { standin::giveStockedMercenaries(state, *state.role(role)); });
    // The pictures below need real drawing, which no other case here turns on.
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    openList();
    ASSERT_EQ(rowIds().size(), 4u);
    // Take the first into the party, so that a row shows the took mark.
    tapButton(row(0)->getMercenaryStateBtn());
    waitForReplies();
    ASSERT_EQ(LeadingActorUtil::getTookMercenaryNumber(), 1);
    // Brings the first row back to the top, so that the picture shows the row with the took mark.
    table()->scrollToTop(false);
    stepFrames(30);
    testing_support::keepFrame("my-mercenaries.png");

    TMView::getInstance()->dismiss();
    stepFrames(10);
    openOwnCharacterInfo(1);
    ASSERT_TRUE(showsOnTheRight(feature()->getView()));
    stepFrames(30);
    testing_support::keepFrame("mercenary-feature.png");
    tapFeatureButton();
    // The world chooses the ids, so the case cannot name one and compares the two sides instead.
    // The next line rules out that they agree only because both are 0.
    EXPECT_EQ(followingAtServer(), actor()->getShowMercenary());
    EXPECT_NE(actor()->getShowMercenary(), 0);
}
