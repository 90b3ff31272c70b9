#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FlowTestSupport.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "database/TestGameDatabase.h"
#include "engine/base/Array.h"
#include "game/controller/ArticleDetailController.h"
#include "Models/model/LeadingActorVO.h"
#include "game/view/control/RoleBar.h"
#include "game/util/GameUtil.h"
#include "game/model_addition/FigureAddition.h"
#include "Models/model/EffectState.h"
#include "Models/model/FigureState.h"
#include "engine/base/AutoreleasePool.h"
#include "game/controller/EquipmentController.h"
#include "game/controller/MercenaryDetailController.h"
#include "game/controller/TrumpInjectController.h"
#include "game/controller/WarehouseController.h"
#include "game/util/ActorArticleDetailDelegateImpl.h"
#include "game/util/MercenaryDetailDelegateImpl.h"
#include "game/util/ViewManager.h"
#include "game/view/ArticleDetailView.h"
#include "game/view/DVButtonItem.h"
#include "game/view/EquipmentView.h"
#include "game/view/control/DialogView.h"
#include "game/view/MercenaryDetailView.h"
#include "game/view/WarehouseView.h"
#include "game/view/control/DVButtons.h"
#include "game/view/control/RoleBar.h"
#include "game/view/control/TMView.h"
#include "session/ZQAI.h"
#include "support/FrameSteps.h"

using flow_test::FlowFixture;
using flow_test::gameReply;
using testing_support::StandInReply;

namespace {

// A talisman of level 5; the items with their own use; consumables for the player
// only (target 5), for a mercenary only (6), and one that asks before it covers an
// effect of its group 9.
const char* const kExtraSql = R"(
insert into sys_article values
    (1205, 'Fire Talisman V', 'Burns.', 1, 1, 0, 1, 1, 1, 0, 0, 0, 1, 0, 3, 'trump_fire', 'trump_fire', 0, 0, ''),
    (703, 'Mystery Chest', 'Open it.', 2, 2, 0, 1, 1, 0, 0, 10, 5, 1, 0, 1, 'chest', '', 0, 0, ''),
    (705, 'Strength Draught', 'Stronger.', 2, 2, 1, 1, 1, 1, 1, 10, 5, 1, 0, 1, 'draught', '', 0, 3, ''),
    (706, 'Hero Tonic', 'For you.', 2, 2, 1, 1, 1, 1, 0, 10, 5, 1, 0, 1, 'tonic', '', 5, 3, ''),
    (707, 'Beast Broth', 'For them.', 2, 2, 1, 1, 1, 1, 0, 10, 5, 1, 0, 1, 'broth', '', 6, 3, '');
insert into sys_equipment values (1205, 4, 5, 0, 0, 0, 10, '0', 0, 0);
insert into sys_property values
    (703, 12, 0, 0, 0, ''),
    (705, 1, 1, 9, 2, ''),
    (706, 1, 0, 0, 0, ''),
    (707, 1, 0, 0, 0, '');
)";

// The player 7 with a bag (pack 80) and the warehouse (pack 90), wearing the
// talisman 50 of level 1 and the one 51 of level 5.
const char* const kActor = R"({"id": 7, "level": {"level": 20}, "realm": {"id": 2}, "gold": 50,
    "packs": {"80": {"id": 80, "type": 3}, "90": {"id": 90, "type": 5}},
    "mountedEquipments": {"11": {"id": 50, "articleId": 1201}, "12": {"id": 51, "articleId": 1205}},
    "states": [{"state": {"groupId": 9, "priority": 1}}]})";

// Holds the game database and the player's first data for each test. The helpers come in two
// kinds: codesFor and setOpen work without opening a detail, while openDetail and tapCode go
// through the view as a player would.
class DetailActionsTest : public FlowFixture {
protected:
    // The order counts: the base fixture comes first, then the database with the extra articles,
    // then the session, and the player's data last, since its worn pieces name articles 1201 and
    // 1205, and 1205 exists just in the extra rows.
    void SetUp() override {
        FlowFixture::SetUp();
        database_ = std::make_unique<database_test::TestGameDatabase>(kExtraSql);
        openSession();
        // The player's JSON is spliced in as the "actor" member. The chest cost stands beside it,
        // not inside it, and is keyed by the article id as a string, so "703" prices the Mystery
        // Chest at 50.
        bean_ = InitialBean::createWithJsonValue(game_test::parsed(std::string(R"({"actor": )") + kActor +
                                                                  R"(, "chestOpenCost": {"703": )"
                                                                  R"({"targetType": 4, "targetId": 2, "amount": 50,)"
                                                                  R"( "description": "fifty gold"}}})"));
        GameData::getInstance()->setInitialBean(bean_);
    }
    // The dialog stack is emptied before the base fixture is torn down, and the database goes
    // last, so that it is still there while the views and the session are being closed.
    void TearDown() override {
        TMView::getInstance()->dismiss();
        FlowFixture::TearDown();
        database_.reset();
    }

    // The codes of the buttons the delegate gives the item.
    std::vector<int> codesFor(ActorArticleVO* article) {
        // Asks the delegate directly, so no detail has to be shown. The codes keep the order of
        // the returned items, which lets the caller check the order of the buttons as well as
        // their presence.
        std::vector<int> codes;
        engine::Array* items = ActorArticleDetailDelegateImpl::getInstance()->articleDetailButtonItemsData(
            ViewManager::getInstance()->getArticleDetailController(), article);
        for (DVButtonItem* entry : engine::each<DVButtonItem>(items)) codes.push_back(entry->getTag());
        return codes;
    }
    // Puts the screen's view on the stage (open) or takes it off.
    template <class Controller>
    void setOpen(Controller* controller, bool open) {
        // The parent decides whether the view counts as open, so asking twice for the same state
        // changes nothing. This lets a table of cases call it on each pass without knowing what
        // the case before left behind.
        engine::Node* view = controller->getView();
        if (open && !view->getParent()) runningScene()->addChild(view);
        if (!open && view->getParent()) view->removeFromParent();
    }

    // Opens the detail of the item beside the bag as the player meets it.
    ArticleDetailView* openDetail(ActorArticleVO* article, FigureVO* wearer = nullptr) {
        // Delegate, item and wearer are set on the shared controller before the view is shown. The
        // wearer is set even when it is null, which clears the one that an earlier opening may
        // have left.
        ViewManager* screens = ViewManager::getInstance();
        ArticleDetailController* detail = screens->getArticleDetailController();
        detail->setDelegate(ActorArticleDetailDelegateImpl::getInstance());
        detail->setActorArticle(article);
        detail->setArticleMaster(wearer);
        TMView::getInstance()->showView(screens->createTabbar(kTabbarActor), DialogViewM::create(),
                                        detail->getView());
        // The opening gets forty frames before the view is handed back, so that a tap made right
        // after it meets a settled dialog.
        stepFrames(40);
        return detail->getView();
    }
    // Finds the button by its tag, which is its code, and taps its centre in world coordinates. A
    // missing button is a fatal failure, but in a helper that ends just the helper: the calling
    // test runs on.
    void tapCode(engine::Node* view, int code) {
        engine::Node* button = testing_support::findByTag(view, code);
        ASSERT_NE(button, nullptr) << "no button " << code;
        tap(testing_support::worldCentre(button));
        step();
    }

    InitialBean* bean_ = nullptr;
    // Owned here so that the rows last through the whole test; TearDown resets it after everything
    // that may read it.
    std::unique_ptr<database_test::TestGameDatabase> database_;
};

// The same article gives different buttons depending on its pack, its count, whether it is frozen
// and which screen is on the stage. A sword in pack 80 gives 1007 alone; with the warehouse open
// 1010 comes before it, yet boots the warehouse does not take keep 1007 alone.
TEST_F(DetailActionsTest, ButtonListsFollowWhereTheItemLiesAndWhichScreenIsOpen) {
    ViewManager* screens = ViewManager::getInstance();
    struct Case {
        const char* name;
        std::string json;
        bool property;
        bool warehouseOpen;
        bool equipmentOpen;
        std::vector<int> codes;
    };
    // Codes from 1001 belong to equipment and codes from 2001 to properties. The potion rows show
    // the effect of the count: one potion gives 2004, two give 2003 and 2004, and an open
    // warehouse puts 2005 in front. An empty list means that the item may offer no action at all,
    // as with the frozen potion.
    const Case cases[] = {
        {"a worn talisman of level 1", R"({"id": 50, "articleId": 1201})", false, false, false, {1001, 1006}},
        {"a worn talisman of level 5", R"({"id": 51, "articleId": 1205})", false, false, false, {1001}},
        {"a frozen sword in the bag, equipment open", R"({"id": 60, "articleId": 1001, "actorPackId": 80,
            "frozen": true})", false, false, true, {1002}},
        {"a sword in the bag", R"({"id": 60, "articleId": 1001, "actorPackId": 80})", false, false, false, {1007}},
        {"a sword in the bag, warehouse open", R"({"id": 60, "articleId": 1001, "actorPackId": 80})", false, true,
         false, {1010, 1007}},
        {"boots the warehouse does not take, warehouse open", R"({"id": 61, "articleId": 1004, "actorPackId": 80})",
         false, true, false, {1007}},
        {"two potions, warehouse open", R"({"id": 70, "articleId": 2001, "actorPackId": 80, "count": 2})", true, true,
         false, {2005, 2003, 2004}},
        {"a chest the warehouse does not take, warehouse open",
         R"({"id": 71, "articleId": 703, "actorPackId": 80, "count": 1})", true, true, false, {2001, 2004}},
        {"a frozen sword in the warehouse", R"({"id": 60, "articleId": 1001, "actorPackId": 90, "frozen": true})",
         false, true, false, {1011}},
        {"a frozen potion outside the warehouse", R"({"id": 70, "articleId": 2001, "actorPackId": 80, "count": 5,
            "frozen": true})", true, false, false, {}},
        {"one potion", R"({"id": 70, "articleId": 2001, "actorPackId": 80, "count": 1})", true, false, false, {2004}},
        {"two potions", R"({"id": 70, "articleId": 2001, "actorPackId": 80, "count": 2})", true, false, false,
         {2003, 2004}},
        {"a potion in the warehouse", R"({"id": 70, "articleId": 2001, "actorPackId": 90, "count": 2})", true, true,
         false, {2006}},
        {"a chest", R"({"id": 71, "articleId": 703, "actorPackId": 80, "count": 1})", true, false, false,
         {2001, 2004}},
        {"a draught used from the bag", R"({"id": 72, "articleId": 705, "actorPackId": 80, "count": 1})", true, false,
         false, {2001, 2002, 2004}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both screens are set on each pass, also to closed. Otherwise the warehouse opened for
        // one case would still add its buttons in the next.
        setOpen(screens->getWarehouseController(), c.warehouseOpen);
        setOpen(screens->getEquipmentController(), c.equipmentOpen);
        // The record's class has to match the article, as equipment and properties are different
        // types. The cast on one branch gives the conditional a common type; the other pointer
        // then converts by itself.
        ActorArticleVO* article = c.property ? static_cast<ActorArticleVO*>(record<ActorPropertyVO>(c.json))
                                             : record<ActorEquipmentVO>(c.json);
        EXPECT_EQ(codesFor(article), c.codes);
    }
}

// Covers both answers to the question, and then the case where the item shown is replaced while
// the question is open: the sale must still name the piece the player was asked about.
TEST_F(DetailActionsTest, SellingATalismanAsksFirstAndSellsThePieceAskedForAfterAPackUpdate) {
    ActorEquipmentVO* talisman = record<ActorEquipmentVO>(R"({"id": 64, "articleId": 1202, "actorPackId": 80})");
    // The test's own reference keeps the record alive across two openings, until it is given up on
    // purpose further down.
    talisman->retain();
    ArticleDetailView* view = openDetail(talisman);
    ASSERT_NE(view->getButtons(), nullptr);

    tapCode(view, ActorArticleDetailDelegateImpl::kSellEquipment);
    // The detail left the stack at once; the confirmation names the piece.
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_TRUE(alertShows("sell Fire Talisman II?"));
    // Button 0 declines. The ten frames after it give a request sent by mistake the time to
    // arrive, so that the empty list below means something.
    tapAlertButton(0);
    stepFrames(10);
    EXPECT_TRUE(gameRequests("sellEquipmentToShop").empty());

    view = openDetail(talisman);
    tapCode(view, ActorArticleDetailDelegateImpl::kSellEquipment);
    ASSERT_NE(alert(), nullptr);
    // The pack changes while the question is open: the screens let the old record go.
    ViewManager::getInstance()->getArticleDetailController()->setActorArticle(
        record<ActorEquipmentVO>(R"({"id": 65, "articleId": 1001, "actorPackId": 80})"));
    // With the test's reference gone and the autorelease pools drained, neither the test nor the
    // controller keeps talisman 64. The confirmation has to work from what it holds itself.
    talisman->release();
    engine::PoolManager::getInstance().drainAll();
    tapAlertButton(1);
    ASSERT_TRUE(untilGameRequests("sellEquipmentToShop", 1));
    // The ids travel as a JSON array, written out with spaces and a closing line break. It must
    // hold 64, the piece asked about, and not 65, which the detail controller has by now.
    EXPECT_EQ(gameRequests("sellEquipmentToShop")[0].field("actorEquipmentIds"), "[ 64 ]\n");
}

// The record built here names no slot. The expected 11 is the key under which the player's
// mountedEquipments hold the piece with id 50, so the player is passed as the wearer for the slot
// to be looked up.
TEST_F(DetailActionsTest, TakingOffAWornPieceSendsTheMountWithItsSlot) {
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    ActorEquipmentVO* worn = record<ActorEquipmentVO>(R"({"id": 50, "articleId": 1201})");
    ArticleDetailView* view = openDetail(worn, actor);
    tapCode(view, ActorArticleDetailDelegateImpl::kTakeOff);
    ASSERT_TRUE(untilGameRequests("mountEquipment", 1));
    EXPECT_EQ(gameRequests("mountEquipment")[0].field("actorEquipmentId"), "50");
    EXPECT_EQ(gameRequests("mountEquipment")[0].field("position"), "11");
}

// The injection page starts with talisman 51, so finding 50 there afterwards proves that the tap
// replaced it. The check compares pointers: the page must get the very record the detail showed,
// not another with the same id.
TEST_F(DetailActionsTest, InjectingOpensTheInjectionPageWithTheTalismanAndSendsNothing) {
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    TrumpInjectController* inject = ViewManager::getInstance()->getTrumpInjectController();
    inject->setActorTrump(record<ActorEquipmentVO>(R"({"id": 51, "articleId": 1205})"));
    ActorEquipmentVO* worn = record<ActorEquipmentVO>(R"({"id": 50, "articleId": 1201})");
    const size_t before = server_.requestCount();
    tapCode(openDetail(worn, actor), ActorArticleDetailDelegateImpl::kInject);
    stepFrames(40);
    EXPECT_EQ(inject->getActorTrump(), worn);
    bool onTheStack = false;
    // Climbs from the page through its parents, because the dialog stack may wrap a view in nodes
    // of its own. Meeting TMView anywhere on the way up means that the page is shown.
    for (engine::Node* node = inject->getView(); node; node = node->getParent()) {
        onTheStack = onTheStack || node == TMView::getInstance();
    }
    EXPECT_TRUE(onTheStack) << "the injection page is pushed";
    EXPECT_EQ(server_.requestCount(), before) << "opening the page sends no command";
}

// The chest costs 50 gold, and the test stands on both sides of that limit. With 49 the alert
// names the cost by its description, "fifty gold"; with exactly 50 it asks whether to open, and a
// request goes out after a yes.
TEST_F(DetailActionsTest, AChestThatCostsGoldIsOpenedOnlyWhenHeldAndConfirmed) {
    ActorPropertyVO* chest = record<ActorPropertyVO>(R"({"id": 71, "articleId": 703, "actorPackId": 80, "count": 1})");
    // Held across the openings: the detail lets go of its item once it has closed.
    chest->retain();
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();

    actor->setGold(49);
    tapCode(openDetail(chest), ActorArticleDetailDelegateImpl::kUse);
    EXPECT_TRUE(alertShows("fifty gold"));
    tapAlertButton(0);

    // Exactly the price is enough, so this catches a comparison that would demand more than 50.
    actor->setGold(50);
    tapCode(openDetail(chest), ActorArticleDetailDelegateImpl::kUse);
    EXPECT_TRUE(alertShows("open for 50 gold?"));
    tapAlertButton(0);
    stepFrames(10);
    EXPECT_TRUE(gameRequests("openMysteryChest").empty());

    // The refusal above must leave nothing behind: the same chest can be asked about again, and
    // one confirmation gives one request.
    tapCode(openDetail(chest), ActorArticleDetailDelegateImpl::kUse);
    tapAlertButton(1);
    ASSERT_TRUE(untilGameRequests("openMysteryChest", 1));
    EXPECT_EQ(gameRequests("openMysteryChest")[0].field("apid"), "71");
    chest->release();
}

// The player's running effect of group 9 has priority 1, so the draught asks before it covers it.
// Once that priority is raised to 5 the draught is turned down with a message, with no question
// and no alert.
TEST_F(DetailActionsTest, ADraughtAsksBeforeItCoversAWeakerEffectOfItsGroup) {
    ActorPropertyVO* draught =
        record<ActorPropertyVO>(R"({"id": 72, "articleId": 705, "actorPackId": 80, "count": 1})");
    tapCode(openDetail(draught), ActorArticleDetailDelegateImpl::kUse);
    EXPECT_TRUE(alertShows("U_ACTORARTICLEDETAILDELEGATEIMPL_006"));
    tapAlertButton(1);
    ASSERT_TRUE(untilGameRequests("consumeProperty", 1));
    EXPECT_EQ(gameRequests("consumeProperty")[0].field("actorPropertyId"), "72");
    // A target id of 0 stands for the player; a mercenary would be named by its own id.
    EXPECT_EQ(gameRequests("consumeProperty")[0].field("targetId"), "0");

    // A stronger effect in force: nothing is used.
    auto* state = dynamic_cast<FigureState*>(GameData::getInstance()->getLeadingActor()->getStates()->objectAtIndex(0));
    // The state is changed in place inside the player's own list, so the next use sees the new
    // priority without new player data. The check guards the cast, which gives null for an object
    // of another class.
    ASSERT_NE(state, nullptr);
    state->getState()->setPriority(5);
    tapCode(openDetail(draught), ActorArticleDetailDelegateImpl::kUse);
    EXPECT_EQ(alert(), nullptr);
    EXPECT_TRUE(messageShows("U_ACTORARTICLEDETAILDELEGATEIMPL_007"));
}

// Here the chosen figure and the figure the draught is for differ. The mercenary has no effect, so
// a check that read the chosen figure would find nothing to cover and never ask.
TEST_F(DetailActionsTest, TheCoverCheckReadsThePlayersOwnEffectsAndAConfirmedCoverIsUsedOnHim) {
    // The mercenary 11 chosen on the equipment screen; only the player has an
    // effect of the draught's group.
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    actor->setMercenaries(JsonObject::getJsonArrayWithJsonValues<ActorMercenaryVO>(
        game_test::parsed(R"([{"id": 11, "mercenary": {"monster": {"name": "Wolf", "grade": 2}}}])")));
    RoleBar* bar = viewOf(ViewManager::getInstance()->getEquipmentController())->getRoleBar();
    ASSERT_NE(bar, nullptr);
    // The role bar lists the player at index 0 and his mercenary at 1, so selecting 1 chooses the
    // mercenary.
    bar->setData(addition::role::teamRoles(actor));
    bar->setSelectedIndex(1, false);
    // Makes sure that the mercenary really is the current use target. If the player were still
    // chosen, the target id 0 expected at the end would prove nothing.
    ASSERT_NE(dynamic_cast<ActorMercenaryVO*>(GameUtil::getArticleUseTarget()), nullptr);

    ActorPropertyVO* draught =
        record<ActorPropertyVO>(R"({"id": 72, "articleId": 705, "actorPackId": 80, "count": 1})");
    tapCode(openDetail(draught), ActorArticleDetailDelegateImpl::kUse);
    EXPECT_TRUE(alertShows("U_ACTORARTICLEDETAILDELEGATEIMPL_006"));
    stepFrames(5);
    EXPECT_TRUE(gameRequests("consumeProperty").empty()) << "nothing used before the answer";
    tapAlertButton(1);
    ASSERT_TRUE(untilGameRequests("consumeProperty", 1));
    // The draught goes to the player, 0, and not to the chosen mercenary 11.
    EXPECT_EQ(gameRequests("consumeProperty")[0].field("targetId"), "0");
}

// Crosses the two one-sided consumables with the two kinds of figure: the tonic 706 is for the
// player and the broth 707 for a mercenary. Two pairs are used on the chosen figure, the other two
// refused with a message of their own.
TEST_F(DetailActionsTest, AConsumableForOneKindOfFigureIsRefusedForTheOtherAndUsedOnItsOwn) {
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    ActorMercenaryVO* mercenary = record<ActorMercenaryVO>(R"({"id": 57, "mercenaryId": 3})");
    EquipmentView* equipment = ViewManager::getInstance()->getEquipmentController()->getView();
    RoleBar* bar = equipment->getRoleBar();
    ASSERT_NE(bar, nullptr);
    // The team is put together by hand so that the index in a case is known: 0 is the player and 1
    // the mercenary with id 57.
    engine::Array* team = engine::Array::create();
    team->addObject(actor);
    team->addObject(mercenary);
    bar->setData(team);
    struct Case {
        const char* name;
        int articleId;
        int chosen;  // the head chosen in the equipment screen's role bar
        // Null means that the item is accepted. Just then is targetId read, so the refused cases
        // can leave it null.
        const char* refusal;
        const char* targetId;
    };
    const Case cases[] = {
        {"the tonic on the player", 706, 0, nullptr, "0"},
        {"the tonic on a mercenary", 706, 1, "U_ACTORARTICLEDETAILDELEGATEIMPL_004", nullptr},
        {"the broth on a mercenary", 707, 1, nullptr, "57"},
        {"the broth on the player", 707, 0, "U_ACTORARTICLEDETAILDELEGATEIMPL_005", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar->setSelectedIndex(c.chosen, false);
        ASSERT_EQ(bar->selectedRole(), c.chosen ? static_cast<FigureVO*>(mercenary) : actor);
        // The requests pile up over the cases, so each one counts from where it starts. For the
        // broth on the mercenary one request is already there from the tonic, and the test waits
        // for the second.
        const size_t before = gameRequests("consumeProperty").size();
        ActorPropertyVO* item = record<ActorPropertyVO>(R"({"id": 80, "articleId": )" +
                                                        std::to_string(c.articleId) +
                                                        R"(, "actorPackId": 80, "count": 1})");
        tapCode(openDetail(item), ActorArticleDetailDelegateImpl::kUse);
        if (c.refusal) {
            EXPECT_TRUE(messageShows(c.refusal));
            stepFrames(10);
            EXPECT_EQ(gameRequests("consumeProperty").size(), before) << "a refused item is not used";
        } else {
            EXPECT_FALSE(messageShows("U_ACTORARTICLEDETAILDELEGATEIMPL_004"));
            EXPECT_FALSE(messageShows("U_ACTORARTICLEDETAILDELEGATEIMPL_005"));
            ASSERT_TRUE(untilGameRequests("consumeProperty", before + 1));
            // The last entry is the one this case caused; the first would still be the tonic's.
            EXPECT_EQ(gameRequests("consumeProperty").back().field("actorPropertyId"), "80");
            EXPECT_EQ(gameRequests("consumeProperty").back().field("targetId"), c.targetId);
        }
        // Takes the message off the stage, or the next case could find this refusal and take it
        // for its own.
        engine::Node* shown = resultMessage();
        if (shown) shown->removeFromParent();
    }
}

// The guide points at pack 80 and article 706, the very item that is then used. Using it must
// clear both marks to 0 while the step stays the same.
TEST_F(DetailActionsTest, UsingAnItemTakesTheGuideOnFromTheItemItPointedAt) {
    ZQAI* guide = ZQAI::getAI();
    guide->StepType = ZQAI::kPack;
    guide->setPackId(80);
    guide->setArticleId(706);
    ActorPropertyVO* tonic = record<ActorPropertyVO>(R"({"id": 80, "articleId": 706, "actorPackId": 80, "count": 2})");
    tapCode(openDetail(tonic), ActorArticleDetailDelegateImpl::kUse);
    ASSERT_TRUE(untilGameRequests("consumeProperty", 1));
    EXPECT_EQ(guide->getPackId(), 0);
    EXPECT_EQ(guide->getArticleId(), 0);
    EXPECT_EQ(guide->ai_CurrentStepType(), ZQAI::kPack) << "the guide stays on its step";
    // The guide is reached through a static accessor and not owned by the fixture, so its step is
    // put back to idle for whatever runs next.
    guide->StepType = ZQAI::kIdle;
}

// ---- the mercenary detail

TEST_F(DetailActionsTest, MercenaryButtonsFollowItsStatusItsEquipmentAndWhetherItFollows) {
    // Which mercenary follows is stored with the player and not in the mercenary's record. With 31
    // set here, two taken mercenaries of equal status differ: 31 gets 1003 and 30 gets 1004.
    GameData::getInstance()->getLeadingActor()->setShowMercenary(31);
    struct Case {
        const char* name;
        std::string json;
        std::vector<int> codes;
    };
    // Status 1 is taken and 2 is stocked; a status that is neither gives no buttons. Worn
    // equipment adds 1001 in front for a stocked mercenary.
    const Case cases[] = {
        {"stocked, without equipment", R"({"id": 30, "status": 2})", {1002}},
        {"stocked, with equipment", R"({"id": 30, "status": 2, "mountedEquipments": {"1": {"id": 5, "articleId": 1001}}})",
         {1001, 1002}},
        {"taken, following", R"({"id": 31, "status": 1})", {1002, 1003}},
        {"taken, not following", R"({"id": 30, "status": 1})", {1002, 1004}},
        {"neither", R"({"id": 30, "status": 3})", {}},
    };
    MercenaryDetailController* detail = ViewManager::getInstance()->getMercenaryDetailController();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* mercenary = record<ActorMercenaryVO>(c.json);
        detail->setFigure(mercenary);
        std::vector<int> codes;
        // The delegate is taken from the controller, so this also relies on the ViewManager having
        // set one.
        for (DVButtonItem* entry :
             engine::each<DVButtonItem>(detail->getDelegate()->mercenaryDetailButtonItemsData(detail, mercenary))) {
            codes.push_back(entry->getTag());
        }
        EXPECT_EQ(codes, c.codes);
    }
}

// Goes through the release in three rounds on one open dialog: a mercenary wearing an enhanced
// piece brings up a different alert, a bare one is asked about and kept, and the same one is then
// released. Following is checked last.
TEST_F(DetailActionsTest, ReleasingAMercenaryIsCheckedAndConfirmedAndFollowingIsSent) {
    ViewManager* screens = ViewManager::getInstance();
    MercenaryDetailController* detail = screens->getMercenaryDetailController();
    TMView::getInstance()->showView(screens->createTabbar(kTabbarMercenaryManage), detail->getView());
    stepFrames(40);

    detail->setFigure(record<ActorMercenaryVO>(
        R"({"id": 30, "status": 1, "mountedEquipments": {"1": {"id": 5, "articleId": 1001, "enhancementLevel": 2}}})"));
    tapCode(detail->getView(), MercenaryDetailDelegateImpl::kRelease);
    EXPECT_TRUE(alertShows("VC_EVOLVE_025"));
    tapAlertButton(0);

    // Setting another figure changes the page that is already open. Mercenary 32 wears nothing, so
    // the plain question comes up in place of the one about equipment.
    detail->setFigure(record<ActorMercenaryVO>(R"({"id": 32, "status": 1})"));
    tapCode(detail->getView(), MercenaryDetailDelegateImpl::kRelease);
    EXPECT_TRUE(alertShows("U_MERCENARYDETAILDELEGATEIML_002"));
    tapAlertButton(0);
    stepFrames(10);
    EXPECT_TRUE(gameRequests("releaseMercenary").empty());
    // The dialog stays open.
    EXPECT_NE(detail->getView()->getParent(), nullptr);

    // Asks again without setting the figure anew, which works because declining left both the
    // dialog and its mercenary in place.
    tapCode(detail->getView(), MercenaryDetailDelegateImpl::kRelease);
    tapAlertButton(1);
    ASSERT_TRUE(untilGameRequests("releaseMercenary", 1));
    EXPECT_EQ(gameRequests("releaseMercenary")[0].field("actorMercenaryId"), "32");
    // A released mercenary leaves the page empty: it is shown again for its follow button.
    EXPECT_TRUE(testing_support::runWhileLoading());
    detail->setFigure(record<ActorMercenaryVO>(R"({"id": 32, "status": 1})"));

    tapCode(detail->getView(), MercenaryDetailDelegateImpl::kFollow);
    // The request carries the mercenary's id and a flag for the direction: "true" makes it follow.
    ASSERT_TRUE(untilGameRequests("showMercenary", 1));
    EXPECT_EQ(gameRequests("showMercenary")[0].field("amid"), "32");
    EXPECT_EQ(gameRequests("showMercenary")[0].field("show"), "true");
}

}  // namespace
