// The NPC shops, the mall and their buy dialog as a player meets them, against the
// stand-in game server: taps on tabs, rows and the purchase button, the lists the
// server answers, the checks before a purchase is sent, the purchases that change
// the packs and amounts on both sides, and the mall's count-down on the game timer.
// Drawn with the resources of a run (its picture sheet and texts).

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "Models/model/ActorPackVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MallItemVO.h"
#include "Models/model/ShopItemVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CETabBar.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CENumSpinner/CENumSpinner.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "database/TestGameDatabase.h"
#include "game/PictureTestSupport.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "game/controller/EquipmentShopController.h"
#include "game/controller/MallController.h"
#include "game/controller/PropertyShopController.h"
#include "game/controller/ShopDetailController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/MallViewSpecialInfoCell.h"
#include "game/view/control/ItemLabel.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "platform/VisibleRect.h"
#include "services/GameService.h"
#include "session/ZQAI.h"
#include "standin/StandinTesting.h"
#include "support/PngFiles.h"
#include "support/ScreenMessages.h"
#include "utils/ZQUtils.h"

using standin_testing::ClientRoadFixture;
using testing_support::worldCentre;

namespace {

const char* const kClientMac = "02:00:00:00:00:57";
// The two NPCs whose stock the cases rely on. The smith has equipment from 5101 and property goods
// from 5201; the elder's first equipment list holds 5111 alone.
constexpr int kSmith = 202;
constexpr int kElder = 201;

// These three look the object up on each call and keep nothing, so the lambdas in the case tables
// reach the dialog and the role as they are when a case runs, not when its table was built.
ViewManager* screens() { return ViewManager::getInstance(); }
ShopDetailController* dialog() { return screens()->getShopDetailController(); }
LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }

// The ids of a list's rows, in order.
template <class Item>
std::string ids(engine::Array* items) {
    std::string text;
    // A missing list reads "none" and an empty one "", so a case that expects no rows does not
    // pass because the list was never made.
    if (!items) return "none";
    for (Item* item : engine::each<Item>(items)) text += (text.empty() ? "" : ",") + std::to_string(item->getId());
    return text;
}

class ShopRoadTest : public ClientRoadFixture {
protected:
    void SetUp() override {
        ClientRoadFixture::SetUp();
        engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
        VisibleRect::reset();
        role = enterAsNewGuest(kClientMac, "Mira");
        // A fatal failure here keeps the test's body from running, so the cases can take a
        // non-zero role for granted.
        ASSERT_NE(role, 0);
        ASSERT_TRUE(useRunResources());
    }
    void TearDown() override {
        // The guide's article and the open page live in singletons that outlast the fixture. Left
        // as they are, they would reorder the next test's lists or cover its scene.
        ZQAI::getAI()->setArticleId(0);
        TMView::getInstance()->dismiss();
        runScene(engine::Scene::create());
        ClientRoadFixture::TearDown();
    }

public:
    // The cases' set-ups call these.
    void serverRole(const std::function<void(standin::Role&)>& look) {
        // Runs the callback on the server's own role, so it can both read and change it. The role
        // is dereferenced without a check and has to exist, which SetUp sees to.
        server->inspect([&](standin::State& state) { look(*state.role(role)); });
    }
    // Both sides hold the same amount of a currency.
    void setMoney(long long money) {
        // The client checks the amount before it sends and the server checks its own before it
        // sells. A case about one of these checks must not be stopped by the other, hence the same
        // number on both sides.
        actor()->setMoney(money);
        serverRole([money](standin::Role& r) { r.money = money; });
    }

    // ---- the pages
    EquipmentShopView* openEquipmentShop(int npc) {
        screens()->openEquipmentShopView(npc);
        // The rows come with the server's reply. Waiting before the view is returned means that a
        // caller finds the list and the buy dialog already filled.
        waitForReplies();
        return viewOf(screens()->getEquipmentShopController());
    }
    PropertyShopView* openPropertyShop(int npc) {
        screens()->openPropertyShopView(npc);
        waitForReplies();
        return viewOf(screens()->getPropertyShopController());
    }
    MallView* openMall() {
        screens()->openMallView();
        waitForReplies();
        return viewOf(screens()->getMallController());
    }
    // Until no request of the screens is out, then the page's entrance.
    void waitForReplies() {
        // The loading mark in the running scene stands for a request that is out. If it does not
        // go away in time the test fails but continues, so later failures in the same test may
        // only follow from this one.
        EXPECT_TRUE(waitFor([this] { return !runningScene()->getChildByTag(ce::kLoadingTag); }));
        stepFrames(30);
    }
    // Without `thenStep` the finger has just lifted: what the tap did at once shows,
    // before any reply.
    void tapTab(ShopListView* view, int tag, bool thenStep = true) {
        engine::Node* tab = view->getTabBar()->getChildByTag(tag);
        // An ASSERT in a helper leaves only the helper. The test goes on without the touch, and
        // the checks after it then fail as well.
        ASSERT_NE(tab, nullptr) << "tab " << tag;
        touchDown(worldCentre(tab));
        // The frame between pressing and lifting lets the press be handled as a step of its own
        // before the finger goes up.
        step();
        touchUp(worldCentre(tab));
        if (thenStep) step();
    }
    void tapRow(ShopListView* view, unsigned row) {
        engine::TableViewCell* cell = view->getTableView()->cellAtIndex(row);
        ASSERT_NE(cell, nullptr) << "row " << row;
        tap(worldCentre(cell));
    }
    void tapPurchase() { tap(worldCentre(viewOf(dialog())->getPurchaseBtn())); }
    // Sets the spinner directly between 1 and 99 instead of tapping it up. The dialog takes its
    // quantity from the spinner when the purchase button is touched.
    void setQuantity(int quantity) { viewOf(dialog())->getNumSpinner()->setSpinnerWithValue(1, 99, quantity); }

    // Searches the whole running scene, so a text left over from an earlier case would be found
    // too. The loops therefore call clearMessages at the end of each case.
    bool showing(const std::string& text) const { return testing_support::findByText(runningScene(), text) != nullptr; }

    // The server's pack of type 2 as the world gives it.
    void restoreServerPack() {
        serverRole([](standin::Role& r) {
            // The packs are keyed by name and carry their type inside, so the one of type 2 has to
            // be searched for.
            for (const std::string& key : r.packs.getMemberNames()) {
                if (r.packs[key]["type"].asInt() == 2) r.packs[key]["pack"]["size"] = 24;
            }
        });
    }
    // Free cells of the client's pack of that type made `free`.
    void leaveFreeCells(int packType, int free) {
        // Changes the size of the pack and leaves its contents alone. With 24 cells of which 20
        // are empty, 4 are used, and asking for 1 free cell sets the size to 5. Only the client's
        // pack changes; the server goes on deciding by its own.
        ActorPackVO* pack = LeadingActorUtil::getActorPackByType(packType);
        ASSERT_NE(pack, nullptr);
        const int used = pack->getPack()->getSize() - LeadingActorUtil::getActorPackEmptyNumByPackType(packType);
        pack->getPack()->setSize(used + free);
    }

    // As a member it is built before SetUp runs and destroyed after TearDown, so the definitions
    // are there for as long as the client's screens are.
    database_test::TestGameDatabase db;
    // The new guest's role id at the server, 0 until SetUp has entered the game.
    int role = 0;
};

}  // namespace

// ---- the NPC shops' lists

TEST_F(ShopRoadTest, TabsAskForTheirTypeAndEveryReplyShowsItsFirstRowInTheBuyDialog) {
    // Opening the shop already asks for the first type, so the first list and its first row in the
    // dialog are checked before any tab is touched.
    EquipmentShopView* view = openEquipmentShop(kSmith);
    EquipmentShopController* shop = screens()->getEquipmentShopController();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getAmountIL()->getLabel()->getString(), std::to_string(actor()->getMoney()));
    EXPECT_EQ(ids<ShopItemVO>(shop->getItems()), "5101,5102");
    EXPECT_EQ(dialog()->getArticleID(), 5101) << "the first row, untouched";
    EXPECT_EQ(dialog()->getShopType(), ShopDetailController::kNpcShop);
    EXPECT_EQ(dialog()->getItemCurrency(), 1);
    EXPECT_EQ(dialog()->getOnsalePrice(), 120);
    EXPECT_EQ(dialog()->getPackType(), 1);
    EXPECT_EQ(viewOf(dialog())->getTotlePriceIL()->getLabel()->getString(), "120");
    EXPECT_NE(viewOf(dialog())->getNodeScrollView()->getNode()->getChildrenCount(), 0u) << "the sword's detail";

    // Each step: a tab touch (or another NPC set first), the rows at once, the rows
    // of the reply, the item in the buy dialog after it.
    const struct {
        const char* what;
        int npc;
        int tag;
        const char* rowsAtOnce;
        const char* rows;
        int dialogItem;
    } steps[] = {
        {"the second type", kSmith, 1, "", "5103", 5103},
        {"a type the NPC does not sell: the dialog keeps its item", kSmith, 4, "", "5104", 5104},
        {"an empty type", kSmith, 2, "", "", 5104},
        {"a failing reply leaves the table empty", 999, 0, "", "", 5104},
        {"a failing reply after rows", 999, 3, "", "", 5104},
    };
    // The steps build on one another: the page stays open, and the dialog's item is carried from
    // step to step. That is how an empty reply is seen to leave 5104 where the step before had put
    // it.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // Set directly on the controller, without opening another page, so that the tab touch asks
        // for this NPC's goods. For NPC 999 the request fails.
        shop->setCurrentNpcId(step.npc);
        // Stops right after the finger lifts. One more step could already bring the reply, and the
        // emptied table would be missed.
        tapTab(view, step.tag, false);
        EXPECT_EQ(view->getTableView()->numberOfCells(), 0u) << "emptied before the reply";
        waitForReplies();
        EXPECT_EQ(ids<ShopItemVO>(shop->getItems()), step.rows);
        // The table has to agree with the controller's list, and a missing list counts as no rows.
        EXPECT_EQ(view->getTableView()->numberOfCells(), shop->getItems() ? shop->getItems()->count() : 0);
        EXPECT_EQ(dialog()->getArticleID(), step.dialogItem);
        // The failing steps leave a message on the screen.
        clearMessages();
    }

    // Another NPC's shop opens on its first tab.
    TMView::getInstance()->dismiss();
    stepFrames(30);
    // The last step ended on tab 3 with NPC 999. Opening the elder's shop has to replace both, so
    // tab 0 with item type 1 is proof that the page does not resume where it was left.
    view = openEquipmentShop(kElder);
    EXPECT_EQ(view->getTabBar()->getSelectTag(), 0);
    EXPECT_EQ(shop->getCurrentItemType(), 1);
    EXPECT_EQ(ids<ShopItemVO>(shop->getItems()), "5111");
    EXPECT_EQ(dialog()->getArticleID(), 5111);
}

TEST_F(ShopRoadTest, ThePropertyShopsTabsAskForTypesThreeAndTwoAndATouchedRowFillsTheDialog) {
    PropertyShopView* view = openPropertyShop(kSmith);
    PropertyShopController* shop = screens()->getPropertyShopController();
    EXPECT_EQ(ids<ShopItemVO>(shop->getItems()), "5201,5202");
    // Row 1 is the second row. It is chosen here so that the tab touch below has a selection to
    // forget: the new list starts from its own first row again.
    tapRow(view, 1);
    EXPECT_EQ(shop->getCurrentSelect(), 1);
    EXPECT_EQ(dialog()->getArticleID(), 5202);
    EXPECT_EQ(dialog()->getArticleType(), 2);
    EXPECT_EQ(dialog()->getOnsalePrice(), 40);
    tapTab(view, 1);
    waitForReplies();
    // The controller's type after the tab with tag 1, which is 2 here; tags and types do not run
    // in the same order in this shop.
    EXPECT_EQ(shop->getCurrentType1(), 2);
    EXPECT_EQ(ids<ShopItemVO>(shop->getItems()), "5203");
    EXPECT_EQ(dialog()->getArticleID(), 5203) << "the first row again after a tab";
}

// The guide's article is found by its definition's id in both shops.
TEST_F(ShopRoadTest, TheGuidesArticleIsTheFirstRowOfEitherShop) {
    // Each row gives the guide's article and the order expected for it. An article that matches a
    // row brings that row to the front, as 1002 does with 5102; one that matches none, such as
    // 9999, leaves the server's order.
    const struct {
        bool equipment;
        int article;
        const char* rows;
    } cases[] = {
        {true, 1002, "5102,5101"},
        {true, 5101, "5101,5102"},  // an entry's own id is no article
        {false, 501, "5202,5201"},
        {false, 2001, "5201,5202"},
        {false, 9999, "5201,5202"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.article));
        // Has to be set before the page opens, since the list is put in order when it arrives.
        ZQAI::getAI()->setArticleId(c.article);
        NpcShopController* shop = nullptr;
        if (c.equipment) {
            openEquipmentShop(kSmith);
            shop = screens()->getEquipmentShopController();
        } else {
            openPropertyShop(kSmith);
            shop = screens()->getPropertyShopController();
        }
        EXPECT_EQ(ids<ShopItemVO>(shop->getItems()), c.rows);
        // Closes the page so that the next case opens it anew and gets a newly ordered list.
        TMView::getInstance()->dismiss();
        stepFrames(30);
    }
}

// ---- the checks before a purchase

TEST_F(ShopRoadTest, ThePurchaseButtonChecksBeforeItSends) {
    openPropertyShop(kSmith);  // the Red Potion, 25 money a piece, into pack type 2
    // Larger than 2,147,483,647, the greatest 32-bit signed number, so an amount cut to 32 bits
    // somewhere on the way would show up as a wrong balance or a refusal.
    const long long bigMoney = 3000000000LL;
    const struct {
        const char* what;
        // Gets the fixture as an argument because the table is built from plain lambdas that
        // capture no this. It runs after the common starting state is in place and changes only
        // what its case is about.
        std::function<void(ShopRoadTest&)> setUp;
        int quantity;
        std::string message;  // shown; "" for a purchase sent
    } cases[] = {
        {"sold out", [](ShopRoadTest&) { dialog()->setIsStock(true); }, 1, LOC_TEXT("VC_SHOPDETAIL_001")},
        {"nothing chosen", [](ShopRoadTest&) { dialog()->setArticleID(0); }, 1, LOC_TEXT("VC_SHOPDETAIL_005")},
        {"a full pack", [](ShopRoadTest& t) { t.leaveFreeCells(2, 0); }, 1,
         LOC_FORMAT("VC_SHOPDETAIL_002", GameUtil::getPackNameByPackType(2))},
        {"one free cell, 99 pieces", [](ShopRoadTest& t) {
             // The 99 potions stack into a single cell, so one free cell is enough. They cost 99 *
             // 25 = 2475, more than the usual 1000, so the money is raised to exactly that.
             t.leaveFreeCells(2, 1);
             t.setMoney(99 * 25);
         }, 99, ""},
        {"money one short", [](ShopRoadTest& t) { t.setMoney(3 * 25 - 1); }, 3, LOC_TEXT("VC_SHOPDETAIL_003")},
        {"money exact", [](ShopRoadTest& t) { t.setMoney(3 * 25); }, 3, ""},
        {"honour short", [](ShopRoadTest&) {
             // The price stays at 25 and only the currency changes, so 11 honour is too little.
             dialog()->setItemCurrency(4);
             actor()->setHonor(11);
         }, 1, LOC_TEXT("VC_SHOPDETAIL_004")},
        {"gold short", [](ShopRoadTest&) {
             // One gold short of the price of 25.
             dialog()->setItemCurrency(2);
             actor()->setGold(24);
         }, 1, LOC_TEXT("U_GAME_014")},
        {"token and gold short", [](ShopRoadTest&) {
             // Currency 3 may be paid from token and gold together. 4 token and 20 gold make 24,
             // one short of 25, so the case also shows that the two are added correctly at the
             // edge.
             dialog()->setItemCurrency(3);
             actor()->setGold(20);
             actor()->setToken(4);
         }, 1, LOC_TEXT("U_GAME_014")},
        {"an amount above 2^31", [bigMoney](ShopRoadTest& t) { t.setMoney(bigMoney); }, 99, ""},
        {"a cost above 2^31 - 1", [bigMoney](ShopRoadTest& t) {
             // The cost is 99 * 30,000,000 = 2,970,000,000, beyond a 32-bit signed number, while
             // the 30,000,000,000 money would cover it. The refusal is therefore about the size of
             // the cost and not about the balance.
             t.setMoney(bigMoney * 10);
             dialog()->setOnsalePrice(30000000);
         }, 99, LOC_TEXT("U_GAME_OPERATE_FAIL")},
        {"a negative price", [](ShopRoadTest&) { dialog()->setOnsalePrice(-5); }, 1, LOC_TEXT("U_GAME_OPERATE_FAIL")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The potion as the list shows it, each case from there.
        tapRow(viewOf(screens()->getPropertyShopController()), 0);
        // The common state comes first and the case's own change after it. In the other order
        // these two lines would undo a case that sets the money or the free cells.
        setMoney(1000);
        leaveFreeCells(2, 10);
        c.setUp(*this);
        setQuantity(c.quantity);
        // Both balances are read after the case's set-up, which may have changed them, and before
        // the tap, which may spend them.
        long long serverMoney = 0;
        serverRole([&](standin::Role& r) { serverMoney = r.money; });
        const long long money = actor()->getMoney();

        tapPurchase();
        EXPECT_EQ(dialog()->getQuantity(), c.quantity);
        if (c.message.empty()) {
            waitForReplies();
            EXPECT_EQ(dialog()->getPendingCount(), 0u);
            // Computed in 64 bits from the potion's price, for example 75 for three pieces. The
            // client and the server are each compared with it, so a charge on one side only is
            // noticed.
            const long long cost = 25LL * c.quantity;
            serverRole([&](standin::Role& r) { EXPECT_EQ(r.money, serverMoney - cost) << "the server's charge"; });
            EXPECT_EQ(actor()->getMoney(), money - cost);
            EXPECT_TRUE(showing(LOC_TEXT("VC_SHOPDETAIL_006")));
        } else {
            EXPECT_TRUE(showing(c.message)) << "shown: " << testing_support::shownMessage();
            // No waiting comes before these checks. A refusal by the client is immediate, and
            // neither a pending purchase nor a loading mark may be there.
            EXPECT_EQ(dialog()->getPendingCount(), 0u) << "nothing sent";
            EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
            EXPECT_EQ(actor()->getMoney(), money);
        }
        clearMessages();
    }
}

// ---- the four purchases and their replies

TEST_F(ShopRoadTest, EachPurchaseCommandBuysAtTheServerAndAppliesWhatItSent) {
    // The rows run in order and share one role. The second buys four potions, which take one new
    // cell; the third buys three more of them in the mall, and these join that stack and take
    // none. Two pieces of equipment do not stack and take two cells.
    const struct {
        const char* what;
        bool mall;
        int tag;  // of the list's tab
        unsigned row;
        int quantity;
        int packType;
        int cells;  // taken in the pack
        const char* currencyBefore;
    } cases[] = {
        {"purchaseEquipmentFromShop", false, 0, 0, 2, 1, 2, "money"},
        {"purchasePropertyFromShop", false, 0, 0, 4, 2, 1, "money"},
        {"purchasePropertyFromMall", true, 0, 0, 3, 2, 0, "gold"},  // onto the potions just bought
        {"purchaseEquipmentFromMall", true, 1, 1, 1, 1, 1, "brew"},
    };
    // The trade sound, where the client finds its sounds.
    writeFile("sounds/sound/trade.mp3", "mp3");
    // The file was written below the "sounds" directory, and the search path makes it found under
    // its short name sound/trade.mp3.
    engine::Files::getInstance()->addSearchPath(writablePath() + "sounds");
    GameData::getInstance()->setSoundEffectFlag(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so the count of one at the end belongs to this purchase alone.
        engine::Audio::getInstance()->clearJournal();
        // Brew is set on both sides for each case, because the server's charge is later compared
        // with the fixed 40.
        actor()->setBrew(40);
        serverRole([](standin::Role& r) { r.brew = 40; });
        ShopListView* view = nullptr;
        if (!c.mall) {
            // The pack type tells the two NPC shops apart: equipment goes into pack 1 and property
            // into pack 2.
            view = c.packType == 1 ? static_cast<ShopListView*>(openEquipmentShop(kSmith))
                                   : static_cast<ShopListView*>(openPropertyShop(kSmith));
        } else {
            view = openMall();
            // The mall opens on tab 0, so only another tab has to be touched and waited for.
            if (c.tag != 0) {
                tapTab(view, c.tag);
                waitForReplies();
            }
        }
        tapRow(view, c.row);
        setQuantity(c.quantity);
        // Price, currency and balance are noted before the tap, because the dialog's values are
        // overwritten while the request is out.
        const int price = dialog()->getOnsalePrice();
        const int currency = dialog()->getItemCurrency();
        const int emptyBefore = LeadingActorUtil::getActorPackEmptyNumByPackType(c.packType);
        const long long before = LeadingActorUtil::getCurrencyAmountByType(currency);
        tapPurchase();
        // The dialog changes while the request is out; the reply applies what was sent.
        dialog()->setOnsalePrice(1);
        // With a price of 1 and currency 4 in the dialog, a reply handled from the dialog would
        // take honour instead of the item's own currency. The checks below hold only if the
        // purchase kept its own values from the moment it was sent.
        dialog()->setItemCurrency(4);
        waitForReplies();
        EXPECT_EQ(LeadingActorUtil::getActorPackEmptyNumByPackType(c.packType), emptyBefore - c.cells)
            << "the pack from the reply";
        // Brew is not deducted by the client, so its expected local cost is 0. For the others it
        // is price times quantity, as in 120 * 2 = 240 for the first case, widened before the
        // multiplication.
        const long long cost = currency == LeadingActorUtil::kCurrencyBrew ? 0 : static_cast<long long>(price) * c.quantity;
        EXPECT_EQ(LeadingActorUtil::getCurrencyAmountByType(currency), before - cost) << c.currencyBefore;
        if (currency == LeadingActorUtil::kCurrencyBrew) {
            // Since the client's brew does not move, the server's role is where the charge can be
            // seen.
            serverRole([&](standin::Role& r) { EXPECT_EQ(r.brew, 40 - price * c.quantity) << "charged at the server"; });
        }
        EXPECT_TRUE(showing(LOC_TEXT("VC_SHOPDETAIL_006")));
        const std::vector<std::string> sounds = engine::Audio::getInstance()->getJournal();
        // Exactly one: a purchase without the sound fails here, and so does one that plays it
        // twice.
        EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(),
                                [](const std::string& line) { return line.find("sound/trade.mp3") != std::string::npos; }),
                  1);
        if (!c.mall) {
            // Both shops' money, where they are made.
            const std::string money = std::to_string(actor()->getMoney());
            // Uses the cached controllers, which may be absent, so that looking does not itself
            // create a page. A shop that was never opened has no label to compare.
            for (ShopListView* shop : {static_cast<ShopListView*>(viewOf(screens()->cachedEquipmentShopController())),
                                       static_cast<ShopListView*>(viewOf(screens()->cachedPropertyShopController()))}) {
                if (shop) {
                    EXPECT_EQ(shop->getAmountIL()->getLabel()->getString(), money);
                }
            }
        } else if (currency == LeadingActorUtil::kCurrencyGold) {
            // After a purchase with gold the page shows the new balance and holds the three offers
            // again.
            EXPECT_EQ(view->getAmountIL()->getLabel()->getString(), std::to_string(actor()->getGold()));
            EXPECT_EQ(screens()->getMallController()->getMallItems()->count(), 3u) << "the special offers again";
        }
        clearMessages();
        TMView::getInstance()->dismiss();
        stepFrames(30);
    }
}

// What the client deducts by itself after a purchase, per currency; brew and
// nectar wait for the server's next update.
TEST_F(ShopRoadTest, APurchaseTakesThePriceLocallyPerCurrency) {
    // The amounts run on from row to row: gold 100 - 6 = 94 stays 94 afterwards, token goes 10 - 8
    // = 2 and honour 50 - 12 = 38. Each row therefore also shows that the other currencies were
    // left alone, and the rows cannot be reordered without new numbers.
    const struct {
        int tag;
        unsigned row;
        int currency;
        long long money, gold, token, honor, brew, nectar;
    } cases[] = {
        {0, 0, 2, 100, 94, 10, 50, 30, 9},   // 6101: 6 gold
        {1, 0, 3, 100, 94, 2, 50, 30, 9},    // 6201: 8 from token
        {0, 2, 4, 100, 94, 2, 38, 30, 9},    // 6103: 12 honour
        {1, 1, 5, 100, 94, 2, 38, 30, 9},    // 6202: brew stays
        {2, 0, 6, 100, 94, 2, 38, 30, 9},    // 6501: nectar stays
    };
    actor()->setMoney(100);
    actor()->setGold(100);
    actor()->setToken(10);
    actor()->setHonor(50);
    actor()->setBrew(30);
    actor()->setNectar(9);
    // The server needs the same amounts, or it would refuse purchases that the client lets
    // through. Money is left out, as none of these rows is paid with it.
    serverRole([](standin::Role& r) {
        r.gold = 100;
        r.token = 10;
        r.honor = 50;
        r.brew = 30;
        r.nectar = 9;
    });
    MallView* view = openMall();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.currency);
        tapTab(view, c.tag);
        waitForReplies();
        tapRow(view, c.row);
        // Fatal, because buying with another currency than the row says would put the amounts of
        // the rows after it out of step too.
        ASSERT_EQ(dialog()->getItemCurrency(), c.currency);
        setQuantity(1);
        tapPurchase();
        waitForReplies();
        EXPECT_TRUE(showing(LOC_TEXT("VC_SHOPDETAIL_006")));
        EXPECT_EQ(actor()->getMoney(), c.money);
        EXPECT_EQ(actor()->getGold(), c.gold);
        EXPECT_EQ(actor()->getToken(), c.token);
        EXPECT_EQ(actor()->getHonor(), c.honor);
        // Still 30, also after the purchase paid with brew: the client waits for the server to
        // tell it the new amount.
        EXPECT_EQ(actor()->getBrew(), c.brew);
        EXPECT_EQ(actor()->getNectar(), c.nectar);
        clearMessages();
    }
}

TEST_F(ShopRoadTest, TheServersRefusalsShowTheirTextsAndChangeNothing) {
    const struct {
        const char* what;
        std::function<void(ShopRoadTest&)> setUp;
        std::string message;
    } cases[] = {
        {"8016: the server's pack is full", [](ShopRoadTest& t) {
             // Only the server's pack shrinks to nothing. The client still sees free cells, so its
             // own check passes and the refusal has to come from the server.
             t.serverRole([](standin::Role& r) {
                 for (const std::string& key : r.packs.getMemberNames()) {
                     if (r.packs[key]["type"].asInt() == 2) r.packs[key]["pack"]["size"] = 0;
                 }
             });
         }, LOC_TEXT("VC_SHOPDETAIL_007")},
        {"8060: too little money at the server",
         [](ShopRoadTest& t) { t.serverRole([](standin::Role& r) { r.money = 1; }); }, LOC_TEXT("U_GAME_014")},
        {"8002: an entry the server does not sell", [](ShopRoadTest&) { dialog()->setArticleID(5101); },
         LOC_TEXT("U_GAME_OPERATE_FAIL")},
    };
    PropertyShopView* view = openPropertyShop(kSmith);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tapRow(view, 0);
        // Undoes the earlier cases on both sides, for example the single coin left at the server,
        // before the next one makes its own change.
        setMoney(1000);
        // Gives the server's pack its 24 cells back after the case that took them. Without it the
        // later cases would be refused for a full pack instead of their own reason.
        restoreServerPack();
        c.setUp(*this);
        // Read after the set-up, so that it is the number which the refusal has to leave
        // unchanged.
        const int empty = LeadingActorUtil::getActorPackEmptyNumByPackType(2);
        tapPurchase();
        waitForReplies();
        // Looks for the text inside the shown message, which may hold more than the text itself.
        EXPECT_NE(testing_support::shownMessage().find(c.message), std::string::npos) << "shown: " << testing_support::shownMessage();
        EXPECT_EQ(actor()->getMoney(), 1000);
        EXPECT_EQ(LeadingActorUtil::getActorPackEmptyNumByPackType(2), empty);
        clearMessages();
    }
    // 8020: the mall's offer sold out meanwhile.
    TMView::getInstance()->dismiss();
    stepFrames(30);
    MallView* mall = openMall();
    tapRow(mall, 1);
    // Row 1 is sold out and marked so in the dialog, where the client would stop the purchase by
    // itself. Taking the mark away lets the request go out, and the server answers.
    dialog()->setIsStock(false);
    // Gives the client enough gold for the offer, so that no check of the balance gets in the way
    // first.
    actor()->setGold(100);
    const long long gold = actor()->getGold();
    tapPurchase();
    waitForReplies();
    EXPECT_TRUE(showing(LOC_TEXT("VC_SHOPDETAIL_008"))) << "shown: " << testing_support::shownMessage();
    EXPECT_EQ(actor()->getGold(), gold);
    clearMessages();
    // 8043: the server's gold is spent meanwhile.
    tapRow(mall, 0);
    // Only the server's gold is gone. The client still counts 100, enough for the 6 gold of this
    // offer, and sends the purchase.
    serverRole([](standin::Role& r) { r.gold = 0; });
    tapPurchase();
    waitForReplies();
    EXPECT_TRUE(showing(LOC_TEXT("U_GAME_014"))) << "shown: " << testing_support::shownMessage();
    EXPECT_EQ(actor()->getGold(), gold);
}

// ---- the mall

TEST_F(ShopRoadTest, TheMallShowsItsOffersWithStockTimeAndPricesAndMarksTheSoldOut) {
    MallView* view = openMall();
    MallController* mall = screens()->getMallController();
    EXPECT_EQ(view->getAmountIL()->getLabel()->getString(), std::to_string(actor()->getGold()));
    EXPECT_EQ(mall->getCurrentMallType(), 1);
    EXPECT_EQ(ids<MallItemVO>(mall->getMallItems()), "6101,6102,6103");
    EXPECT_EQ(dialog()->getArticleID(), 6101);
    EXPECT_EQ(dialog()->getShopType(), ShopDetailController::kMallShop);
    EXPECT_EQ(dialog()->getItemCurrency(), 2);
    EXPECT_EQ(dialog()->getOnsalePrice(), 6);

    auto* timed = dynamic_cast<MallViewSpecialInfoCell*>(view->getTableView()->cellAtIndex(0));
    ASSERT_NE(timed, nullptr);
    EXPECT_EQ(timed->getContentSize().height, 44);
    // 90,061 seconds are 86,400 + 3,600 + 60 + 1: one day, one hour, one minute and one second, so
    // that no unit is zero.
    EXPECT_EQ(timed->getTimeTL()->getString(), MyUtilities::toTimeCNString(90061));
    EXPECT_EQ(timed->getNumberTL()->getString(), LOC_FORMAT("VC_MALL_001", 7));
    EXPECT_EQ(timed->getNameTL()->getString(), "Red Potion");
    auto* untimed = dynamic_cast<MallViewSpecialInfoCell*>(view->getTableView()->cellAtIndex(2));
    // Fatal, since the next line reads from the cell; the cast gives null if the row is missing or
    // is a cell of another kind.
    ASSERT_NE(untimed, nullptr);
    EXPECT_EQ(untimed->getTimeTL()->getString(), "") << "no time limit";

    // Sold-out offers of each type: marked, and refused by the purchase button.
    const struct {
        int tag;
        unsigned row;
        int item;
    } soldOut[] = {{0, 1, 6102}, {1, 2, 6203}, {2, 1, 6502}};
    for (const auto& c : soldOut) {
        SCOPED_TRACE(c.item);
        tapTab(view, c.tag);
        waitForReplies();
        // Only the tab of the special offers is asked for this kind of cell and its stock text. On
        // the other tabs the sold-out mark is checked through the dialog.
        if (c.tag == 0) {
            auto* cell = dynamic_cast<MallViewSpecialInfoCell*>(view->getTableView()->cellAtIndex(c.row));
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->getNumberTL()->getString(), LOC_TEXT("VC_MALL_002"));
        }
        tapRow(view, c.row);
        EXPECT_EQ(dialog()->getArticleID(), c.item);
        // True means sold out here, the opposite of what the name suggests; the purchase button
        // refuses an item for which it is set.
        EXPECT_TRUE(dialog()->getIsStock());
        tapPurchase();
        EXPECT_TRUE(showing(LOC_TEXT("VC_SHOPDETAIL_001")));
        // The refusal comes from the client, so no purchase may be waiting for a reply.
        EXPECT_EQ(dialog()->getPendingCount(), 0u);
        clearMessages();
    }
}

TEST_F(ShopRoadTest, ATabTouchEmptiesTheBuyDialogAndEachStockTypeAddsItsLine) {
    MallView* view = openMall();
    ASSERT_EQ(dialog()->getArticleID(), 6101);
    // Stops before the next step, because the reply fills the dialog again and the emptied state
    // lasts only until then.
    tapTab(view, 1, false);
    EXPECT_EQ(dialog()->getArticleID(), 0) << "emptied at the touch";
    EXPECT_EQ(viewOf(dialog())->getTotlePriceIL()->getLabel()->getString(), "0");
    EXPECT_EQ(viewOf(dialog())->getNodeScrollView()->getNode()->getChildrenCount(), 0u);
    waitForReplies();
    EXPECT_EQ(screens()->getMallController()->getCurrentMallType(), 2);
    EXPECT_EQ(dialog()->getArticleID(), 6201) << "the remembered row of the new list";

    // The detail's last line by stock type: 1 to 4 their own, 5 and 0 none.
    const struct {
        // The tab, the row on it and the key of the line expected in the detail; nullptr where the
        // item has no such line.
        int tag;
        unsigned row;
        const char* line;
    } cases[] = {
        {0, 0, "VC_MALL_003"}, {0, 1, "VC_MALL_004"}, {1, 1, "VC_MALL_005"},
        {2, 0, "VC_MALL_006"}, {0, 2, nullptr},      {1, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tag) + "/" + std::to_string(c.row));
        tapTab(view, c.tag);
        waitForReplies();
        tapRow(view, c.row);
        engine::Node* detail = viewOf(dialog())->getNodeScrollView()->getNode();
        ASSERT_NE(detail, nullptr);
        // Looks for any of the four lines, so that an item without one is checked against all of
        // them and not just against the line of the case before.
        const bool found = testing_support::findByText(detail, LOC_TEXT("VC_MALL_003")) ||
                           testing_support::findByText(detail, LOC_TEXT("VC_MALL_004")) ||
                           testing_support::findByText(detail, LOC_TEXT("VC_MALL_005")) ||
                           testing_support::findByText(detail, LOC_TEXT("VC_MALL_006"));
        if (c.line) {
            EXPECT_NE(testing_support::findByText(detail, LOC_TEXT(c.line)), nullptr);
        } else {
            EXPECT_FALSE(found);
        }
    }
}

TEST_F(ShopRoadTest, TheGameTimerCountsTheShownSpecialOffersDown) {
    MallView* view = openMall();
    MallController* mall = screens()->getMallController();
    // Reads the list on each call, so it gives the offer that is at this place now. The cast is
    // unchecked; the index has to lie within the list.
    auto offer = [mall](unsigned i) { return static_cast<MallItemVO*>(mall->getMallItems()->objectAtIndex(i)); };
    // Fetches the cell anew each time instead of keeping it, as the table may have put another one
    // in its place after a tick.
    auto timeText = [view](unsigned i) {
        return dynamic_cast<MallViewSpecialInfoCell*>(view->getTableView()->cellAtIndex(i))->getTimeTL()->getString();
    };
    // Times are in milliseconds, and one tick takes 1000. 1000 falls to 0, which is stored as -1
    // and shown as no text; 1001 leaves 1, which is still running and shows as 0 seconds;
    // 90,061,000 leaves 90,060,000, shown as 90,060 seconds. Values that start at 0 or below all
    // end at -1.
    const struct {
        long long before;
        long long after;
        std::string shown;
    } cases[] = {
        {1000, -1, ""}, {0, -1, ""},   {-5, -1, ""},     {-1, -1, ""},
        {1001, 1, MyUtilities::toTimeCNString(0)},      {90061000, 90060000, MyUtilities::toTimeCNString(90060)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        offer(0)->setRemainTime(c.before);
        // Called by hand, so a second of the game passes at once and exactly one tick lies between
        // the two values.
        GameUtil::getInstance()->timerHandler(1);
        EXPECT_EQ(offer(0)->getRemainTime(), c.after);
        EXPECT_EQ(timeText(0), c.shown);
    }
    // 90,061,000 ms: the two largest units of one day, one hour, one minute, one second.
    offer(0)->setRemainTime(90062000);
    // The tick brings 90,062,000 down to 90,061,000, which are the 90,061 seconds expected in the
    // text.
    GameUtil::getInstance()->timerHandler(1);
    EXPECT_EQ(timeText(0), MyUtilities::toTimeCNString(90061));

    // Idle while another type shows, and while the page is gone.
    offer(0)->setRemainTime(5000);
    // Only the type is changed, and the list stays in place. The offer keeping its 5000 thus shows
    // that the timer goes by the type and not by the missing row.
    mall->setCurrentMallType(2);
    GameUtil::getInstance()->timerHandler(1);
    EXPECT_EQ(offer(0)->getRemainTime(), 5000);
    // Back to the special offers first, so that in the second half the closed page is the only
    // reason left for the countdown to rest.
    mall->setCurrentMallType(1);
    TMView::getInstance()->dismiss();
    stepFrames(30);
    // Makes sure that the page has really left the screen; during its way out the timer might
    // still count.
    ASSERT_EQ(view->getParent(), nullptr);
    GameUtil::getInstance()->timerHandler(1);
    EXPECT_EQ(offer(0)->getRemainTime(), 5000);
}

TEST_F(ShopRoadTest, TheMallPutsTheGuidesItemFirstAndAnEndedSessionLeavesIt) {
    ZQAI::getAI()->setArticleId(6103);
    openMall();
    // The guide's item moves to the front and the others keep their order behind it.
    EXPECT_EQ(ids<MallItemVO>(screens()->getMallController()->getMallItems()), "6103,6101,6102");
    ZQAI::getAI()->setArticleId(0);
    TMView::getInstance()->dismiss();
    stepFrames(30);

    // The server no longer knows the session: 8001 ends it here as everywhere.
    const std::string token = GameService::getInstance()->getToken();
    // Ends the session at the server only. The client still holds its token and notices nothing
    // until the mall's request is answered.
    server->inspect([&token](standin::State& state) { state.endGameSession(token); });
    screens()->openMallView();
    waitForReplies();
    // An empty token is the sign that the client has dropped the session.
    EXPECT_EQ(GameService::getInstance()->getToken()[0], '\0') << "back to role selection";
}

TEST_F(ShopRoadTest, ATransportFaultOfATabOrAPurchaseShowsTheAbortedConnectionAndTakesNothing) {
    // Known equal amounts on both sides, so that nothingTaken can compare all four balances with
    // one number.
    setMoney(1000);
    actor()->setGold(1000);
    serverRole([](standin::Role& r) { r.gold = 1000; });
    // Neither side charged, no purchase waits.
    auto nothingTaken = [this] {
        EXPECT_EQ(actor()->getMoney(), 1000);
        EXPECT_EQ(actor()->getGold(), 1000);
        serverRole([](standin::Role& r) {
            EXPECT_EQ(r.money, 1000);
            EXPECT_EQ(r.gold, 1000);
        });
        EXPECT_EQ(dialog()->getPendingCount(), 0u);
    };
    // Lives outside the table because one lambda of a row writes it and another reads it; both
    // hold it by reference.
    int emptyBefore = 0;
    // Each row gives a name, the command to disturb, how to reach the page, the touch that sends
    // the command, what has to hold after the fault, and the key of the message expected. The last
    // argument closes the page again.
    expectEachTransportFault({
        {"an equipment tab", "equipmentShop", [this] { openEquipmentShop(kSmith); },
         [this] { tapTab(viewOf(screens()->getEquipmentShopController()), 1); },
         [this] {
             // The rows were cleared by the touch itself and no reply came to fill them.
             EXPECT_EQ(viewOf(screens()->getEquipmentShopController())->getTableView()->numberOfCells(), 0u);
             EXPECT_EQ(dialog()->getArticleID(), 5101) << "the buy dialog keeps its item";
         },
         "S_ABORTED_CONNECTION"},
        {"a mall tab", "itemsInMall", [this] { openMall(); },
         [this] { tapTab(viewOf(screens()->getMallController()), 1); },
         [] {
             // The two kinds of shop differ here: an NPC shop clears its list at the touch, while
             // the mall keeps the old one until a reply replaces it.
             EXPECT_EQ(screens()->getMallController()->getMallItems()->count(), 3u) << "the special offers stay";
             EXPECT_EQ(dialog()->getArticleID(), 0) << "the buy dialog was reset by the touch";
         },
         "S_ABORTED_CONNECTION"},
        {"a purchase at the smith", "purchaseEquipmentFromShop",
         [this, &emptyBefore] {
             openEquipmentShop(kSmith);
             emptyBefore = LeadingActorUtil::getActorPackEmptyNumByPackType(1);
         },
         [this] { tapPurchase(); },
         [&emptyBefore, nothingTaken] {
             // A fault must not leave the purchase pending either, or a later reply could be taken
             // for its answer.
             nothingTaken();
             EXPECT_EQ(LeadingActorUtil::getActorPackEmptyNumByPackType(1), emptyBefore);
         },
         "S_ABORTED_CONNECTION"},
        {"a purchase in the mall", "purchasePropertyFromMall",
         [this, &emptyBefore] {
             openMall();
             tapRow(viewOf(screens()->getMallController()), 0);
             emptyBefore = LeadingActorUtil::getActorPackEmptyNumByPackType(2);
         },
         [this] { tapPurchase(); },
         [&emptyBefore, nothingTaken] {
             nothingTaken();
             EXPECT_EQ(LeadingActorUtil::getActorPackEmptyNumByPackType(2), emptyBefore);
         },
         "S_ABORTED_CONNECTION"},
    }, [this] {
        TMView::getInstance()->dismiss();
        stepFrames(30);
    });
}

// ---- pictures

// With ZELK_SCREENSHOT_DIR set, each page is written there with its buy dialog filled.
TEST_F(ShopRoadTest, EachShopPageDrawsItsListBesideTheFilledBuyDialog) {
    // The pictures are read back below, so the renderer has to draw for this test.
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    const struct {
        const char* file;
        std::function<ShopListView*(ShopRoadTest&)> open;
        const char* caption;  // its key
        // Whether the caption is a CELabelTTFStroke; only the mall's is.
        bool stroked;
    } pages[] = {
        {"shop-equipment.png", [](ShopRoadTest& t) { return static_cast<ShopListView*>(t.openEquipmentShop(kSmith)); },
         "V_EQUIPMENTSHOP_001", false},
        {"shop-property.png", [](ShopRoadTest& t) { return static_cast<ShopListView*>(t.openPropertyShop(kSmith)); },
         "V_PROPERTYSHOP_001", false},
        {"shop-mall.png", [](ShopRoadTest& t) { return static_cast<ShopListView*>(t.openMall()); }, "V_MALL_004",
         true},
    };
    const float scale = engine::GlView::getInstance()->getScaleX();
    for (const auto& page : pages) {
        SCOPED_TRACE(page.file);
        ShopListView* view = page.open(*this);
        ASSERT_NE(view, nullptr);
        setQuantity(3);
        // Called by hand after the quantity is set, so the picture is taken with a total for three
        // pieces. There is no sender, hence nullptr.
        viewOf(dialog())->changeTotalPrice(nullptr);
        stepFrames(60);
        const testing_support::PngPixels shot = picture_test::savedFrame(writablePath(), page.file);
        // The page's own caption at the lower left, drawn in its tan (a stroked one
        // with a dark edge around it).
        engine::Node* caption = testing_support::findByText(view, LOC_TEXT(page.caption));
        ASSERT_NE(caption, nullptr);
        // Checked in both directions: a stroked caption on an NPC shop's page fails just like a
        // plain one in the mall.
        EXPECT_EQ(dynamic_cast<ce::CELabelTTFStroke*>(caption) != nullptr, page.stroked);
        const engine::Rect box = picture_test::worldBox(caption);
        // The corner is measured in the page's own coordinates, so where the page stands on the
        // screen does not matter. It has to be within 2 of (11, 8).
        const engine::Point corner = view->convertToNodeSpace(box.origin);
        EXPECT_NEAR(corner.x, 11, 2);
        EXPECT_NEAR(corner.y, 8, 2);
        // The letters have to show up as more than 20 pixels of their tan, which a caption that is
        // missing or drawn in another colour does not reach.
        EXPECT_GT(picture_test::pixelsLike(shot, box, engine::Rgba(210, 180, 140, 255), 6, scale), 20)
            << "the caption's colour";
        EXPECT_EQ(picture_test::pixelsLike(shot, box, engine::Rgba(255, 255, 255, 255), 40, scale), 0)
            << "no white letters";
        // Both halves lie inside the window, side by side.
        const engine::Rect list = view->boundingBox();
        const engine::Rect buy = viewOf(dialog())->boundingBox();
        // The list may reach past the dialog's left edge by 1 at most, which leaves room for edges
        // that just touch.
        EXPECT_LE(list.getMaxX(), buy.getMinX() + 1);
        EXPECT_NE(dialog()->getArticleID(), 0);
        TMView::getInstance()->dismiss();
        stepFrames(30);
    }
}
