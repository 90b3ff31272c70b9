// The equipment strengthening screen as a player meets it, against the stand-in
// game server: a new role given the world's role actions kit (the player and its
// mercenary each wearing an iron sword in slot 1, whose upgrade line leads to the
// steel sword of level 10 for 300 money and 4 iron ore from the storehouse). The
// worn-equipment page picks the figure and the slot by itself, hands the piece to
// the upgrade page, which checks and sends the upgrade and shows what came back;
// on the character screen a slot opens the article detail; the strengthen page
// opens from the detail's action and closes.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorInfoVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "ces/CEUtil/CEUtil.h"
#include "database/GameDB.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "game/JsonText.h"
#include "game/controller/ArticleDetailController.h"
#include "game/controller/EquipmentController.h"
#include "game/controller/EquipmentUpgradeController.h"
#include "game/controller/RolePackController.h"
#include "game/controller/StrengthenController.h"
#include "game/util/ActorArticleDetailDelegateImpl.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/ArticleDetailView.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/ItemLabel.h"
#include "game/view/control/MountedControl.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/RoleBar.h"
#include "game/view/control/TMView.h"
#include "game/view/control/TabbarHandler.h"
#include "platform/GameLocalize.h"
#include "platform/VisibleRect.h"
#include "server/GameCommand.h"
#include "services/GameService.h"
#include "standin/StandinTesting.h"
#include "support/PngFiles.h"
#include "support/ScreenMessages.h"

using standin_testing::ClientRoadFixture;

namespace {

const char* const kClientMac = "02:00:00:00:00:72";
constexpr int kIronSword = 1001;   // upgrades to the steel sword
constexpr int kSteelSword = 1002;  // level 10, no upgrade line
constexpr int kIronOre = 501;
// This price and the ore count below must agree with the iron sword's upgrade line. The tests
// count on them being exactly enough for one upgrade: 300 - 300 leaves 0 money and 4 - 4 leaves 0
// ore.
constexpr int kUpgradeMoney = 300;
constexpr int kUpgradeOre = 4;
constexpr int kSwordSlot = 1;
// Compared with the "type" of each pack on the server, and passed to the client's count, so both
// sides mean the same pack.
constexpr int kStorehouseType = 2;

ViewManager* screens() { return ViewManager::getInstance(); }
EquipmentController* equipment() { return screens()->getEquipmentController(); }
EquipmentUpgradeController* upgrade() { return screens()->getEquipmentUpgradeController(); }
// Asked of GameData at each call instead of being kept, because prepare() hands GameData a newly
// read role and a pointer taken before that may no longer be the current one.
LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }
// The first mercenary, or null when the role has no list, an empty one, or an entry of another
// type. prepare() asserts that it is there, so the tests use the result without asking again.
ActorMercenaryVO* mercenary() {
    engine::Array* mercenaries = actor()->getMercenaries();
    return mercenaries && mercenaries->count() ? dynamic_cast<ActorMercenaryVO*>(mercenaries->objectAtIndex(0))
                                               : nullptr;
}
// Null passes through every step: no figure, no dictionary, or nothing under the key all give
// null. The key is the slot number as text, so slot 1 is looked up as "1".
ActorEquipmentVO* wornAt(FigureVO* figure, int slot) {
    engine::Dictionary* worn = figure ? figure->getMountedEquipments() : nullptr;
    return worn ? dynamic_cast<ActorEquipmentVO*>(worn->objectForKey(std::to_string(slot))) : nullptr;
}
int storehouseOre() { return LeadingActorUtil::getPropertyCountByPropertyId(kIronOre, kStorehouseType); }
// Searches within the shown message, so text around `text` does not matter. An empty `text` would
// be found in whatever is shown, so the expected strings must not be empty.
bool shows(const std::string& text) { return testing_support::shownMessage().find(text) != std::string::npos; }
RoleBar* roleBar() { return viewOf(equipment())->getRoleBar(); }
MountedControl* slots() { return viewOf(equipment())->getMountedControl(); }
// The slot tiles carry their slot number as tag; the result is null when no child has that tag.
GridTileItem* slotTile(int slot) { return dynamic_cast<GridTileItem*>(slots()->getChildByTag(slot)); }

// What the role is given on the server before the client reads it.
struct Grant {
    // The defaults allow exactly one upgrade. Tests fill the struct by position, as in {10, 300,
    // 4, 1001} for level, money, ore and sword, so a change in the order of these fields silently
    // changes what those lists mean.
    int level = 10;
    int64_t money = kUpgradeMoney;
    int ore = kUpgradeOre;            // in one storehouse stack
    int playerSword = kIronSword;     // what the player wears in slot 1
};

// Each test goes the same way: prepare() sets the role on the server and lets the client read it,
// one of the open helpers brings up a page, and the test taps, waits for replies and compares the
// client's role, the page and, where it matters, the server's role.
class EquipmentUpgradeRoadTest : public ClientRoadFixture {
protected:
    // The base comes first because the server and the client it sets up are used below. The
    // article database is built before the guest enters, so it is in place when the first role is
    // read.
    void SetUp() override {
        ClientRoadFixture::SetUp();
        articles_ = std::make_unique<standin_testing::BuiltDatabase<GameDB>>("game.db");
        engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
        VisibleRect::reset();
        role = enterAsNewGuest(kClientMac, "Tamsin");
        // A failed assertion in SetUp keeps the test body from running, while TearDown still does;
        // so what TearDown calls must also cope with a role that was never made.
        ASSERT_NE(role, 0);
        ASSERT_TRUE(useRunResources());
        // Changes the server's state only. The client sees the kit when prepare() reads the role
        // again.
        server->inspect([this](standin::State& state) { standin::giveRoleActionsKit(state, *state.role(role)); });
    }
    // Prompts, messages and the open page go first, and an empty scene takes the place of the old
    // one, while the base is still up. The article database is released last, after the base's own
    // TearDown, so it outlives whatever the base still takes down.
    void TearDown() override {
        ce::removeAlert();
        ce::removeMsg();
        TMView::getInstance()->dismiss();
        runScene(engine::Scene::create());
        ClientRoadFixture::TearDown();
        articles_.reset();
    }

    // `look` gets the server's own role by reference, so it can check it or change it. A change
    // made here does not reach the client until the client reads the role again; the refusal tests
    // rely on that gap.
    void serverRole(const std::function<void(standin::Role&)>& look) {
        server->inspect([&](standin::State& state) { look(*state.role(role)); });
    }
    // Gives the role `setup` on the server and the client the role as it reads then.
    void prepare(const Grant& grant) {
        // The server is changed first and the client reads afterwards; the other way round the
        // client would show the role as it was before the grant.
        serverRole([&grant](standin::Role& r) {
            r.level = grant.level;
            r.money = grant.money;
            // Only the article of the player's piece is replaced, the rest of the entry stays. It
            // also turns a sword upgraded in an earlier round of a loop back into the granted one.
            // The mercenary's gear is not touched.
            r.worn[std::to_string(kSwordSlot)]["articleId"] = grant.playerSword;
            for (const std::string& k : r.packs.getMemberNames()) {
                if (r.packs[k]["type"].asInt() != kStorehouseType) continue;
                Json::Value stack;
                // The stack's id is also its key in the pack's properties below, so the two must
                // stay the same number.
                stack["id"] = 90001;
                // The packs are keyed by their id as text, and the stack needs it as a number.
                stack["actorPackId"] = std::stoi(k);
                stack["articleId"] = kIronOre;
                stack["count"] = grant.ore;
                stack["level"] = 1;
                // Emptied before the stack goes in, so ore left from an earlier round does not add
                // up: a grant of 3 gives exactly 3. With 0 there is no stack at all, not a stack
                // with a count of zero.
                r.packs[k]["properties"] = Json::Value(Json::objectValue);
                if (grant.ore > 0) r.packs[k]["properties"]["90001"] = stack;
            }
        });
        // The cast gives null when the exchange brings no role or something else, and the
        // assertion then stops before GameData is updated with it.
        auto* fresh = dynamic_cast<LeadingActorVO*>(exchangeGame([] { GameService::getInstance()->getLeadingActor(); }));
        ASSERT_NE(fresh, nullptr);
        GameData::getInstance()->updateLeadingActor(fresh);
        ASSERT_NE(mercenary(), nullptr);
    }
    // The strengthening screen as the main menu opens it, its first refresh run.
    void openStrengthening() {
        // The bar's index is kept in GameUtil, outside the page, so a figure chosen earlier would
        // carry over. Starting from 0 means that an index of 1 after opening was picked by the
        // page itself.
        GameUtil::setRoleBarIndex(0);
        screens()->openStrengthenEquipmentView();
        stepFrames(30);
    }
    // The character tab bar on the own gear: the worn equipment beside the pack.
    void openCharacterScreen() {
        GameUtil::setRoleBarIndex(0);
        // The equipment page goes on the left and the pack on the right, which is the side
        // rightPage() looks at later when a detail takes the pack's place.
        TMView::getInstance()->showView(screens()->createTabbar(kTabbarActor),
                                        viewOf(screens()->actorEquipmentController(actor(), 1)),
                                        viewOf(screens()->getRolePackController()));
        stepFrames(30);
    }
    void waitForReplies() {
        // Waits for both signs: no request parked any more and no loading node in the running
        // scene. One alone could hold while the other part is still under way.
        EXPECT_TRUE(waitFor([this] {
            return GameService::getInstance()->getParkedCount() == 0 && !runningScene()->getChildByTag(ce::kLoadingTag);
        }));
    }
    // True only while a request is still waiting for its reply. It has to be asked before enough
    // frames run for the reply to arrive, otherwise a request already answered looks like none.
    static bool sent() { return GameService::getInstance()->getParkedCount() > 0; }
    // The frames after the tap let the button's handler run, so its effect can be checked at once.
    // A test that must act before any frame runs calls the handler directly instead.
    void tapNode(engine::Node* node) {
        tap(testing_support::worldCentre(node));
        stepFrames(5);
    }
    static DialogView* rightPage() {
        ComplexView* page = TMView::getInstance()->topComplexView();
        return page ? page->currentRightView() : nullptr;
    }

    std::unique_ptr<standin_testing::BuiltDatabase<GameDB>> articles_;
    // The id of the role on the server, 0 until SetUp has entered; serverRole() finds the role by
    // it.
    int role = 0;
};

TEST_F(EquipmentUpgradeRoadTest, TheBarOpensOnTheFigureWithAnUpgradablePieceAndHandsItOver) {
    // The player wears the steel sword (no line), the mercenary the iron sword.
    prepare({10, kUpgradeMoney, kUpgradeOre, kSteelSword});
    // Needed for keepFrame() below, which saves what was drawn.
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    openStrengthening();
    // The bar was set to 0 before opening. The player's steel sword has no upgrade line, so the
    // page passes over him and stops at the mercenary.
    EXPECT_EQ(roleBar()->getSelectedIndex(), 1);
    EXPECT_EQ(roleBar()->selectedRole(), mercenary());
    ActorEquipmentVO* sword = wornAt(mercenary(), kSwordSlot);
    ASSERT_NE(sword, nullptr);
    // Compares pointers: the upgrade page must hold the very piece the mercenary wears, not an
    // equal one.
    EXPECT_EQ(upgrade()->getActorEquipmentVO(), sword);
    EXPECT_EQ(slots()->getSelectItem(), slotTile(kSwordSlot));
    EXPECT_TRUE(slotTile(kSwordSlot)->markIsTwinkle()) << "an upgradable piece blinks";
    EquipmentUpgradeView* page = viewOf(upgrade());
    EXPECT_EQ(page->getAfterUpgradeEquipmentNameTL()->getString(), "Steel Sword 10" + LOC_TEXT("S_LEVEL"));
    // Money and material exactly enough: both captions green.
    EXPECT_EQ(page->getCostCurrencyGTI()->getLabel()->getString(), "300");
    // 300 of 300 counts as enough. The other side of this border, 299 money or 3 ore, is checked
    // in TheChecksRefuseInOrderAndSendNothing.
    EXPECT_EQ(page->getCostCurrencyGTI()->getLabel()->getColor(), engine::Rgb(0, 255, 0));
    EXPECT_EQ(page->getFirstMatGTI()->getLabel()->getString(), "4");
    EXPECT_EQ(page->getFirstMatGTI()->getLabel()->getColor(), engine::Rgb(0, 255, 0));
    testing_support::keepFrame("strengthen-upgrade.png");

    // The bar moves to the player before the reply: the reply still goes to the mercenary.
    // The button's handler at once, so that no frame runs before the bar moves.
    upgrade()->onUpgradeButtonTouched(page->getUpgradeBtn());
    // Without a request still under way here, moving the bar next would prove nothing about where
    // the reply goes.
    ASSERT_TRUE(sent());
    roleBar()->setSelectedIndex(0, true);
    waitForReplies();
    // Looked up again instead of using `sword`, as the reply may have put another object in the
    // slot.
    ActorEquipmentVO* upgraded = wornAt(mercenary(), kSwordSlot);
    ASSERT_NE(upgraded, nullptr);
    EXPECT_EQ(upgraded->getArticleId(), kSteelSword);
    EXPECT_EQ(wornAt(actor(), kSwordSlot)->getArticleId(), kSteelSword) << "the player's own stays";
    EXPECT_EQ(actor()->getMoney(), 0);
    EXPECT_EQ(storehouseOre(), 0) << "the emptied stack left the pack";
    // The page follows the bar: the player's own sword, chosen again.
    EXPECT_EQ(upgrade()->getActorEquipmentVO(), wornAt(actor(), kSwordSlot));
    // The server must have paid and changed the same figure, so the client's numbers above are not
    // merely its own reckoning. Entry 0 here is the figure mercenary() returns on the client.
    serverRole([](standin::Role& r) {
        EXPECT_EQ(r.money, 0);
        EXPECT_EQ(r.mercenaries[0]["mountedEquipments"]["1"]["articleId"].asInt(), kSteelSword);
    });
}

TEST_F(EquipmentUpgradeRoadTest, WithNothingUpgradableTheKeptFigureAndTheFirstFilledSlotAreChosen) {
    // Level 1: the steel sword is out of reach, nothing blinks; no money either.
    prepare({1, 0, kUpgradeOre, kIronSword});
    openStrengthening();
    // Both figures wear an iron sword but level 1 is below the steel sword's 10, so neither is
    // preferred and the index set before opening stays.
    EXPECT_EQ(roleBar()->getSelectedIndex(), 0);
    EXPECT_EQ(upgrade()->getActorEquipmentVO(), wornAt(actor(), kSwordSlot));
    EXPECT_FALSE(slotTile(kSwordSlot)->markIsTwinkle());
    // The level alert comes before the money check, and nothing is sent.
    tapNode(viewOf(upgrade())->getUpgradeBtn());
    EXPECT_FALSE(sent());
    auto* alert = testing_support::findByClass<ce::CEAlertPrompt>(runningScene());
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(testing_support::findByText(alert, LOC_TEXT("VC_EQUIPMENTUPGRADE_001")));
    ce::removeAlert();

    // A figure wearing nothing leaves the page without a piece.
    serverRole([](standin::Role& r) { r.mercenaries[0]["mountedEquipments"] = Json::Value(Json::objectValue); });
    // The server's change is unknown to the client until it reads the role again.
    auto* fresh = dynamic_cast<LeadingActorVO*>(exchangeGame([] { GameService::getInstance()->getLeadingActor(); }));
    ASSERT_NE(fresh, nullptr);
    GameData::getInstance()->updateLeadingActor(fresh);
    // The page is already open, so it is given the newly read role and refreshed by hand; only
    // then does moving the bar show the mercenary without gear.
    equipment()->setActor(actor());
    equipment()->refreshView();
    roleBar()->setSelectedIndex(1, true);
    EXPECT_EQ(upgrade()->getActorEquipmentVO(), nullptr);
    // placeholder
    EXPECT_FALSE(viewOf(upgrade())->getUpgradeBtn()->isVisible());
    // Back on the player: the slot chosen before (the sword's) is chosen again.
    roleBar()->setSelectedIndex(0, true);
    EXPECT_EQ(upgrade()->getActorEquipmentVO(), wornAt(actor(), kSwordSlot));
    EXPECT_EQ(GameUtil::getRoleBarIndex(), 0);
}

TEST_F(EquipmentUpgradeRoadTest, TheChecksRefuseInOrderAndSendNothing) {
    // Each case is one unit short in a single thing, 3 ore of 4 or 299 money of 300, and has
    // enough of the other, so just one caption turns red and the message can only come from that
    // one check.
    const struct {
        const char* what;
        Grant grant;
        std::string message;
        bool oreRed;
        bool moneyRed;
    } cases[] = {
        {"one ore short", {10, kUpgradeMoney, kUpgradeOre - 1, kIronSword},
         "Iron Ore" + LOC_TEXT("VC_EQUIPMENTCOMPOUND_003"), true, false},
        {"one money short", {10, kUpgradeMoney - 1, kUpgradeOre, kIronSword}, LOC_TEXT("VC_EQUIPMENTCOMPOUND_002"),
         false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prepare(c.grant);
        openStrengthening();
        EquipmentUpgradeView* page = viewOf(upgrade());
        ASSERT_EQ(upgrade()->getActorEquipmentVO(), wornAt(actor(), kSwordSlot));
        const engine::Rgb red(255, 0, 0), green(0, 255, 0);
        EXPECT_EQ(page->getFirstMatGTI()->getLabel()->getColor(), c.oreRed ? red : green);
        EXPECT_EQ(page->getCostCurrencyGTI()->getLabel()->getColor(), c.moneyRed ? red : green);
        // Both buttons must refuse in the same way, before anything is sent.
        for (ce::CEButton* button : {page->getUpgradeBtn(), page->getOneClickUpgradeBtn()}) {
            tapNode(button);
            EXPECT_FALSE(sent());
            EXPECT_TRUE(shows(c.message)) << testing_support::shownMessage();
            // Taken away so that the next button cannot pass on the message left by this one.
            ce::removeMsg();
        }
        // The page is closed between the cases, so the next one opens anew with its own grant.
        TMView::getInstance()->dismiss();
        stepFrames(5);
    }
}

TEST_F(EquipmentUpgradeRoadTest, ThePieceWithoutALineShowsDashesAndRefusesWithItsName) {
    prepare({10, kUpgradeMoney, kUpgradeOre, kSteelSword});
    openStrengthening();
    // The page has moved to the mercenary by itself, since his iron sword can be upgraded; the bar
    // is set back to reach the player's steel sword.
    roleBar()->setSelectedIndex(0, true);
    EquipmentUpgradeView* page = viewOf(upgrade());
    ASSERT_EQ(upgrade()->getActorEquipmentVO(), wornAt(actor(), kSwordSlot));
    EXPECT_FALSE(page->getArrowImg()->isVisible());
    EXPECT_EQ(page->getAfterUpgradeEquipmentNameTL()->getString(), "---");
    EXPECT_EQ(page->getAfterUpgradedAttackIL()->getLabel()->getString(), "---");
    // The result's captions show dashes, but the cost stays empty, as there is no price to name.
    EXPECT_EQ(page->getCostCurrencyGTI()->getLabel()->getString(), "");
    tapNode(page->getUpgradeBtn());
    EXPECT_FALSE(sent());
    EXPECT_TRUE(shows("Steel Sword " + LOC_TEXT("VC_EQUIPMENTUPGRADE_002"))) << testing_support::shownMessage();
}

TEST_F(EquipmentUpgradeRoadTest, TheServersRefusalsChangeNothing) {
    // In each case the client still believes it can upgrade, so its own checks pass and the
    // refusal comes from the server. The three messages differ, which shows that the server's
    // answer decides what the player reads.
    const struct {
        const char* what;
        std::function<void(standin::Role&)> change;  // on the server after the client read the role
        std::string message;
    } cases[] = {
        {"the money went meanwhile (8022)", [](standin::Role& r) { r.money = 0; },
         LOC_TEXT("VC_EQUIPMENTCOMPOUND_002")},
        {"the ore went meanwhile (8026)",
         [](standin::Role& r) {
             for (const std::string& k : r.packs.getMemberNames()) {
                 if (r.packs[k]["type"].asInt() == kStorehouseType) r.packs[k]["properties"] = Json::objectValue;
             }
         },
         LOC_TEXT("VC_EQUIPMENTCOMPOUND_005")},
        {"the piece was taken off meanwhile (8002)", [](standin::Role& r) { r.worn.removeMember("1"); },
         LOC_TEXT("U_GAME_OPERATE_FAIL")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prepare({10, kUpgradeMoney, kUpgradeOre, kIronSword});
        openStrengthening();
        ActorEquipmentVO* sword = upgrade()->getActorEquipmentVO();
        ASSERT_EQ(sword, wornAt(actor(), kSwordSlot));
        // Must come after the page has opened: made before prepare(), the change would be
        // overwritten or read by the client, and the request might never leave.
        serverRole(c.change);
        tap(testing_support::worldCentre(viewOf(upgrade())->getUpgradeBtn()));
        EXPECT_TRUE(waitFor([&c] { return shows(c.message); })) << testing_support::shownMessage();
        waitForReplies();
        EXPECT_EQ(upgrade()->getActorEquipmentVO(), sword);
        // In the last case the server no longer has the piece in the slot, yet the client keeps
        // showing it: a refusal does not make the client correct its role.
        EXPECT_EQ(wornAt(actor(), kSwordSlot)->getArticleId(), kIronSword);
        EXPECT_EQ(actor()->getMoney(), kUpgradeMoney);
        ce::removeMsg();
        TMView::getInstance()->dismiss();
        stepFrames(5);
    }
}

TEST_F(EquipmentUpgradeRoadTest, ATransportFaultOfAnUpgradeShowsTheNetworkErrorAndChangesNothing) {
    // Shared by the two lambdas below: `ready` stores the piece chosen before the fault,
    // `unchanged` compares with it afterwards, so `ready` has to run first in every round.
    ActorEquipmentVO* sword = nullptr;
    auto ready = [this, &sword] {
        prepare({10, kUpgradeMoney, kUpgradeOre, kIronSword});
        openStrengthening();
        sword = upgrade()->getActorEquipmentVO();
        ASSERT_EQ(sword, wornAt(actor(), kSwordSlot));
    };
    auto unchanged = [this, &sword] {
        EXPECT_EQ(upgrade()->getActorEquipmentVO(), sword);
        EXPECT_EQ(wornAt(actor(), kSwordSlot)->getArticleId(), kIronSword);
        EXPECT_EQ(actor()->getMoney(), kUpgradeMoney);
        EXPECT_EQ(storehouseOre(), kUpgradeOre);
        // The fault must leave the server's role as it was too, not only what the client shows.
        serverRole([](standin::Role& r) { EXPECT_EQ(r.worn[std::to_string(kSwordSlot)]["articleId"].asInt(), kIronSword); });
    };
    // Each entry holds a label, the name of the request, the preparation, the tap and the check
    // afterwards. The last lambda closes the page, so that the next round's `ready` opens it
    // afresh.
    expectEachTransportFault({
        {"an upgrade", "upgradeEquipment", ready, [this] { tapNode(viewOf(upgrade())->getUpgradeBtn()); }, unchanged},
        {"a one-click upgrade", "oneClickUpgradeEquipment", ready,
         [this] { tapNode(viewOf(upgrade())->getOneClickUpgradeBtn()); }, unchanged},
    }, [this] {
        TMView::getInstance()->dismiss();
        stepFrames(5);
    });
}

// An upgrade the server accepts without the new piece changes nothing here: the
// operation's failure shows, without the success's status.
TEST_F(EquipmentUpgradeRoadTest, AnUpgradeWithoutItsPieceIsAFailure) {
    prepare({10, kUpgradeMoney, kUpgradeOre, kIronSword});
    openStrengthening();
    ActorEquipmentVO* sword = upgrade()->getActorEquipmentVO();
    // The reply is handed straight to the handler, with no request sent: status 0 says success,
    // but the piece is absent.
    upgrade()->getUpgradeEquipmentResult(actor(), GameServiceVO::createWithJsonValue(game_test::parsed(R"({"status":0})")));
    EXPECT_NE(testing_support::findByText(runningScene(), LOC_TEXT("U_GAME_OPERATE_FAIL")), nullptr)
        << testing_support::shownMessage();
    EXPECT_EQ(upgrade()->getActorEquipmentVO(), sword);
    EXPECT_EQ(wornAt(actor(), kSwordSlot)->getArticleId(), kIronSword);
    EXPECT_EQ(actor()->getMoney(), kUpgradeMoney);
}

TEST_F(EquipmentUpgradeRoadTest, OnTheCharacterScreenASlotOpensTheDetailWhichAFigureChangeCloses) {
    prepare({10, kUpgradeMoney, kUpgradeOre, kIronSword});
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    openCharacterScreen();
    ArticleDetailController* detail = screens()->getArticleDetailController();
    tapNode(slotTile(kSwordSlot));
    EXPECT_TRUE(isOpen(detail));
    EXPECT_EQ(detail->getActorArticle(), wornAt(actor(), kSwordSlot));
    // This delegate supplies the detail's actions on the own gear; the test with another player's
    // figure expects none.
    EXPECT_EQ(detail->getDelegate(), ActorArticleDetailDelegateImpl::getInstance());
    EXPECT_EQ(rightPage(), viewOf(detail));
    EXPECT_TRUE(testing_support::findByText(viewOf(detail), LOC_TEXT("BTN_086"))) << "the take-off button";
    testing_support::keepFrame("character-equipment-detail.png");
    // Another figure in the bar closes the pushed detail.
    roleBar()->setSelectedIndex(1, true);
    // Closing takes some frames, so the detail is checked only after them.
    stepFrames(30);
    EXPECT_FALSE(isOpen(detail));
    // The mercenary's locked sixth slot says so and opens nothing.
    tapNode(slotTile(6));
    EXPECT_TRUE(shows(LOC_TEXT("VC_EQUIPMENT_003"))) << testing_support::shownMessage();
    EXPECT_FALSE(isOpen(detail));

    // The battle state hides the bar, the own state shows it again.
    equipment()->setViewState(4);
    EXPECT_FALSE(roleBar()->isVisible());
    equipment()->setViewState(1);
    EXPECT_TRUE(roleBar()->isVisible());
}

TEST_F(EquipmentUpgradeRoadTest, AnotherPlayersPieceOpensTheDetailWithoutButtons) {
    prepare({10, kUpgradeMoney, kUpgradeOre, kIronSword});
    // Another player's figure: a copy of the own one under another id.
    Json::Value other;
    // Just enough for a figure: an id, a name and one piece in slot "1". The piece has the same
    // article as the player's own, so a difference in the detail comes from whose it is and not
    // from what it is.
    other["id"] = 4242;
    other["name"] = "Stranger";
    other["mountedEquipments"]["1"]["id"] = 777;
    other["mountedEquipments"]["1"]["articleId"] = kIronSword;
    FigureVO* stranger = ActorInfoVO::createWithJsonValue(other);
    ASSERT_NE(stranger, nullptr);
    TMView::getInstance()->showView(screens()->createTabbar(kTabbarActor),
                                    viewOf(screens()->actorEquipmentController(stranger, 2)),
                                    viewOf(screens()->getArticleDetailController()));
    stepFrames(30);
    ArticleDetailController* detail = screens()->getArticleDetailController();
    // Cleared first, so that a delegate found after the tap could only have been set by the tap.
    detail->setDelegate(nullptr);
    tapNode(slotTile(kSwordSlot));
    EXPECT_EQ(detail->getActorArticle(), wornAt(stranger, kSwordSlot));
    EXPECT_EQ(detail->getDelegate(), nullptr);
    // Null, not an empty list: without a delegate no buttons are made.
    EXPECT_EQ(viewOf(detail)->getButtons(), nullptr);
}

TEST_F(EquipmentUpgradeRoadTest, TheStrengthenPageOpensFromTheDetailsActionAndCloses) {
    prepare({10, kUpgradeMoney, kUpgradeOre, kIronSword});
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    openCharacterScreen();
    tapNode(slotTile(kSwordSlot));
    ArticleDetailController* detail = screens()->getArticleDetailController();
    ASSERT_TRUE(isOpen(detail));
    // Calls the delegate's action directly in place of tapping the button, so the test does not
    // depend on where the detail puts it.
    ActorArticleDetailDelegateImpl::getInstance()->articleDetailButtonItemTouched(
        detail, ActorArticleDetailDelegateImpl::kStrengthen);
    stepFrames(30);
    StrengthenController* strengthen = screens()->getStrengthenController();
    ASSERT_TRUE(isOpen(strengthen));
    EXPECT_EQ(strengthen->getActorEquipment(), wornAt(actor(), kSwordSlot));
    EXPECT_EQ(rightPage(), viewOf(strengthen));
    EXPECT_FALSE(sent()) << "the page sends nothing";
    testing_support::keepFrame("strengthen-page.png");
    strengthen->onClose(nullptr);
    // The piece is let go when the page has left, so the checks wait until the closing has run
    // out.
    stepFrames(60);
    EXPECT_FALSE(isOpen(strengthen));
    EXPECT_EQ(strengthen->getActorEquipment(), nullptr) << "cleared when it left";
}

}  // namespace

namespace {

TEST_F(EquipmentUpgradeRoadTest, BothButtonsUpgradeAndThePageShowsTheNewPiece) {
    const struct {
        const char* what;
        bool oneClick;
    } cases[] = {{"upgrade", false}, {"one-click upgrade", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Five more than the price, so 305 - 300 leaves 5. That amount differs from both the start
        // and an empty purse, so waiting for it below shows that the reply was taken over.
        prepare({10, kUpgradeMoney + 5, kUpgradeOre, kIronSword});
        openStrengthening();
        // Both figures have an upgradable sword, and the lower index wins. In the second round
        // this holds again because prepare() has given the player the iron sword back.
        ASSERT_EQ(roleBar()->getSelectedIndex(), 0) << "the player's own sword comes first";
        EquipmentUpgradeView* page = viewOf(upgrade());
        ce::CEButton* button = c.oneClick ? page->getOneClickUpgradeBtn() : page->getUpgradeBtn();
        tap(testing_support::worldCentre(button));
        EXPECT_TRUE(waitFor([] { return actor()->getMoney() == 5; })) << "the reply's money";
        waitForReplies();
        ActorEquipmentVO* upgraded = wornAt(actor(), kSwordSlot);
        ASSERT_NE(upgraded, nullptr);
        EXPECT_EQ(upgraded->getArticleId(), kSteelSword);
        EXPECT_EQ(actor()->getMoney(), 5);
        // The page must have moved on to the piece now in the slot; still holding the old one, a
        // second tap would ask to upgrade what is gone.
        EXPECT_EQ(upgrade()->getActorEquipmentVO(), upgraded);
        EXPECT_EQ(page->getEquipmentNameTL()->getString(), "Steel Sword 10" + LOC_TEXT("S_LEVEL"));
        EXPECT_EQ(page->getAfterUpgradeEquipmentNameTL()->getString(), "---") << "the end of the line";
        // Handing the same piece again changes nothing on the page.
        page->getEquipmentNameTL()->setString("kept");
        upgrade()->setActorEquipmentVO(upgraded);
        EXPECT_EQ(page->getEquipmentNameTL()->getString(), "kept");
        TMView::getInstance()->dismiss();
        stepFrames(5);
    }
}

TEST_F(EquipmentUpgradeRoadTest, TheMaterialTileOpensItsDetailOnTheLeft) {
    prepare({10, kUpgradeMoney, kUpgradeOre, kIronSword});
    openStrengthening();
    GridTileItem* material = viewOf(upgrade())->getFirstMatGTI();
    // The tile's detail comes from its data, so without it the tap would have nothing to open.
    ASSERT_NE(material->getData(), nullptr);
    tapNode(material);
    stepFrames(30);
    ArticleDetailController* detail = screens()->getArticleDetailController();
    EXPECT_TRUE(isOpen(detail));
    ASSERT_NE(detail->getArticle(), nullptr);
    EXPECT_EQ(detail->getArticle()->getId(), kIronOre);
    ComplexView* page = TMView::getInstance()->topComplexView();
    ASSERT_NE(page, nullptr);
    // The detail takes the left side here, whereas a tap on a worn piece on the character screen
    // opens it on the right. The upgrade page thus stays in view.
    EXPECT_EQ(page->currentLeftView(), viewOf(detail));
    EXPECT_TRUE(material->isSelected());
}

}  // namespace
