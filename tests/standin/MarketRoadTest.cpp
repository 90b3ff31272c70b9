// The player market as a player meets it, against the stand-in game server: the
// search tab's pages, name search and purchase; taps on rows, the "more" row and
// the buttons; the checks before a purchase is sent and what its reply changes.
// Drawn with the resources of a run (its picture sheet and texts).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/TradeItemVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CECheckBox.h"
#include "ces/CEButton/CETabBar.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "database/TestGameDatabase.h"
#include "game/PictureTestSupport.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "game/controller/MForSaleController.h"
#include "game/controller/MForSaleDetailController.h"
#include "game/controller/MMyTradeController.h"
#include "game/controller/MMyTradeDetailController.h"
#include "game/controller/MTradeController.h"
#include "game/controller/MTradeDetailController.h"
#include "game/util/GameData.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/ItemLabel.h"
#include "game/view/control/RTLabel.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "platform/VisibleRect.h"
#include "services/GameService.h"
#include "session/ZQAI.h"
#include "standin/StandinTesting.h"
#include "support/PngFiles.h"
#include "support/ScreenMessages.h"

using standin_testing::ClientRoadFixture;
using testing_support::worldCentre;

namespace {

// Each test logs in through SetUp with this same address and gets the role id it then uses to tell
// its own offers from the others.
const char* const kClientMac = "02:00:00:00:00:61";
// The two counts give 35 offers in all, so the unfiltered list fills pages of 10, 10, 10 and 5.
// The player's own twelve come after these 23, so a test that needs one of them in the search tab
// has to load all four pages.
constexpr int kOtherOffers = 23;  // market.json, ten a page
constexpr int kOwnOffers = 12;    // every role's from the start

// The controllers are looked up again on each call instead of being kept in variables, so no test
// holds a pointer from before an entry or a change of tab.
ViewManager* screens() { return ViewManager::getInstance(); }
MTradeController* market() { return screens()->getMTradeController(); }
MTradeDetailController* detail() { return screens()->getMTradeDetailController(); }
MMyTradeController* mine() { return screens()->getMMyTradeController(); }
MMyTradeDetailController* mineDetail() { return screens()->getMMyTradeDetailController(); }
MForSaleController* forSale() { return screens()->getMForSaleController(); }
MForSaleDetailController* forSaleDetail() { return screens()->getMForSaleDetailController(); }
LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }

// Joins the names with commas, "A,B" for two offers and an empty string for none. It is used as
// the text of a failed expectation, to show the whole list and not just the offer that did not
// match.
std::string names(engine::Array* offers) {
    std::string text;
    for (TradeItemVO* offer : engine::each<TradeItemVO>(offers)) text += (text.empty() ? "" : ",") + offer->getName();
    return text;
}

class MarketRoadTest : public ClientRoadFixture {
protected:
    // The base fixture comes first because entering as a guest needs its server. The design size
    // is set before VisibleRect is reset, and both come before the screens are used. A failed
    // ASSERT here keeps the test body from running, so the bodies can rely on a role id other than
    // 0 and on the run's resources.
    void SetUp() override {
        ClientRoadFixture::SetUp();
        engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
        VisibleRect::reset();
        role = enterAsNewGuest(kClientMac, "Mira");
        ASSERT_NE(role, 0);
        ASSERT_TRUE(useRunResources());
    }
    // The market is closed and an empty scene put in its place before the base fixture takes down
    // what the views were running on.
    void TearDown() override {
        TMView::getInstance()->dismiss();
        runScene(engine::Scene::create());
        ClientRoadFixture::TearDown();
    }

public:
    // This and what follows is public because a TEST_F body is a subclass of the fixture: the case
    // tables call these members through a MarketRoadTest&, which C++ would not allow for protected
    // ones. The callback gets the server's own state by reference, so what it changes stays
    // changed for the requests that follow.
    void serverState(const std::function<void(standin::State&)>& look) { server->inspect(look); }
    // Narrows serverState to the role entered in SetUp. The result of the lookup is dereferenced
    // unchecked, so it may only be used once that role exists.
    void serverRole(const std::function<void(standin::Role&)>& look) {
        server->inspect([&](standin::State& state) { look(*state.role(role)); });
    }
    // Sets both sides to the same amounts. The client checks its own copy before it sends a
    // purchase and the server checks its copy afterwards; a test that wants them to disagree
    // changes the server's side after this call.
    void setAmounts(long long money, long long gold) {
        actor()->setMoney(money);
        actor()->setGold(gold);
        serverRole([=](standin::Role& r) {
            r.money = money;
            r.gold = gold;
        });
    }
    // Goes through a real entry: a new tab bar, the list view and the detail pane, then a wait for
    // the first page. Tests that must act before the reply call showView themselves.
    MTradeView* openMarket() {
        TMView::getInstance()->showView(screens()->createTabbar(kTabbarMarket), viewOf(market()), viewOf(detail()));
        waitForReplies();
        return viewOf(market());
    }
    // A request counts as answered once the loading node is gone from the running scene. The
    // frames after that let the views take in the reply. The EXPECT records a wait that ran out
    // but lets the test go on.
    void waitForReplies() {
        EXPECT_TRUE(waitFor([this] { return !runningScene()->getChildByTag(ce::kLoadingTag); }));
        stepFrames(30);
    }
    ce::CETableView* table() { return viewOf(market())->getTableView(); }
    // Scrolls the row to the top of the table, then taps it.
    void tapRow(unsigned row) {
        // Rows are 42 points high. An offset of view height minus content height shows the top of
        // the list, and each 42 added moves it one row further: for row 10 that is 420 points,
        // which puts the eleventh row at the upper edge.
        const float rows = 42.0f * row;
        table()->setContentOffset(
            engine::Point(0, table()->getViewSize().height - table()->getContentSize().height + rows), false);
        // The table needs a frame at the new offset before the row's cell can be asked for; a row
        // without a cell at that moment gives null.
        step();
        engine::TableViewCell* cell = table()->cellAtIndex(row);
        // An ASSERT in a helper leaves only the helper. The calling test carries on, which is why
        // callers check for themselves what the tap should have changed.
        ASSERT_NE(cell, nullptr) << "row " << row;
        tap(worldCentre(cell));
        step();
    }
    // The "more" row sits right behind the offers, so its index equals their count: with ten
    // offers in rows 0 to 9 it is row 10. On the last page there is no such row and the tap fails
    // in tapRow.
    void tapMore() {
        tapRow(market()->getTradeItemArray()->count());
        waitForReplies();
    }
    // Puts the name straight into the box, sends it with the button and waits for the answer. A
    // test that looks at the time before the reply has to do the first two steps by itself.
    void search(const std::string& name) {
        viewOf(market())->getEditBox()->setText(name);
        tap(worldCentre(viewOf(market())->getSearchBtn()));
        waitForReplies();
    }
    void tapPurchase() { tap(worldCentre(viewOf(detail())->getPurchaseBtn())); }
    // The offer row whose seller is or is not the player, in a currency.
    int rowOf(const std::function<bool(TradeItemVO*)>& wanted) {
        // Gives the first match among the pages loaded so far, or -1. Offers stand in the array in
        // table order, so the index can be handed to tapRow as it is; check for -1 first, since
        // tapRow takes an unsigned row.
        engine::Array* offers = market()->getTradeItemArray();
        for (unsigned i = 0; i < offers->count(); ++i) {
            if (wanted(static_cast<TradeItemVO*>(offers->objectAtIndex(i)))) return static_cast<int>(i);
        }
        return -1;
    }
    // Looks through the whole running scene, so it finds a text in a view, a message or an alert
    // alike.
    bool showing(const std::string& text) const { return testing_support::findByText(runningScene(), text) != nullptr; }
    // Taps the pack tab of that tag (another one first when it is the chosen one,
    // which a touch leaves alone).
    void tapPackTab(int tab) {
        // With tab 0 wanted and already chosen, tab 1 is touched first and then tab 0, so the last
        // touch is a real change and the grid is filled again. For any other chosen tab the detour
        // goes over tab 0.
        ce::CETabBar* tabs = viewOf(forSale())->getTabBar();
        if (tabs->getSelectTag() == tab) {
            tap(worldCentre(tabs->getChildByTag(tab == 0 ? 1 : 0)));
            step();
        }
        tap(worldCentre(tabs->getChildByTag(tab)));
        step();
    }
    // The for-sale tab on the pack tab of that tag.
    MForSaleView* openForSale(int tab) {
        // The for-sale views replace the search tab's inside an open market, so the entry comes
        // first. Frames are enough after the change, with no wait for a reply, as the items come
        // from the player's local packs.
        openMarket();
        TMView::getInstance()->replaceViews(viewOf(forSale()), viewOf(forSaleDetail()));
        stepFrames(30);
        tapPackTab(tab);
        return viewOf(forSale());
    }
    // Null when the scroll view holds no grid, which is how a pack with nothing to sell looks.
    GridTile* saleGrid() { return dynamic_cast<GridTile*>(viewOf(forSale())->getNodeScrollView()->getNode()); }
    // Taps the grid's tile of that index; false when the grid has none.
    bool tapTile(int index) {
        GridTile* grid = saleGrid();
        GridTileItem* tile = grid ? grid->getTile(index) : nullptr;
        if (!tile) return false;
        tap(worldCentre(tile));
        step();
        return true;
    }
    // Steps once and does not wait for the reply. That leaves callers room to change the pane
    // while the sale is still under way, and lets the checks made before sending be tested with
    // the same helper.
    void sell(const std::string& price) {
        viewOf(forSaleDetail())->getEditBox()->setText(price);
        tap(worldCentre(viewOf(forSaleDetail())->getSaleBtn()));
        step();
    }
    // Compares ids and not pointers, so the answer holds even if the list was built again from
    // other objects.
    bool listed(ActorArticleVO* item) {
        for (ActorArticleVO* shown : engine::each<ActorArticleVO>(forSale()->getForSaleItem())) {
            if (shown->getId() == item->getId()) return true;
        }
        return false;
    }
    // The role's offers at the server of that owned item.
    std::vector<Json::Value> offersOf(int ownedId) {
        // The offers are copied out because the state is only at hand inside the callback. Seller
        // and item id must both match; an offer without an owned item reads as id 0 in JsonCpp and
        // so matches no real one.
        std::vector<Json::Value> found;
        server->inspect([&](standin::State& state) {
            for (const auto& [id, offer] : state.marketOffers()) {
                if (offer["sellerId"].asInt() == role && offer["actorArticle"]["id"].asInt() == ownedId) {
                    found.push_back(offer);
                }
            }
        });
        return found;
    }
    // Null when no alert is up, so the tests use it both to prove that an alert came and that it
    // went.
    ce::CEAlertPrompt* alert() const { return dynamic_cast<ce::CEAlertPrompt*>(runningScene()->getChildByTag(ce::kAlertTag)); }

    // A member, so the database is there before SetUp runs and stays until after TearDown.
    database_test::TestGameDatabase db;
    // 0 until SetUp has entered the game, which it also checks for as the sign of a failed entry.
    int role = 0;
};

}  // namespace

// ---- the list and the search

TEST_F(MarketRoadTest, PagesOfTenAppendThroughTheMoreRowUntilTheLast) {
    MTradeView* view = openMarket();
    ASSERT_NE(view, nullptr);
    // 23 and 12 make 35. The table should therefore have 11, 21 and 31 cells while a "more" row
    // follows the offers, and 35 on the last page, where that row is gone.
    const int total = kOtherOffers + kOwnOffers;
    const struct {
        unsigned offers;
        bool moreRow;
    } pages[] = {{10, true}, {20, true}, {30, true}, {static_cast<unsigned>(total), false}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        // Page 1 arrives with the entry, so only the later rounds tap: round i shows page i + 1.
        if (i > 0) tapMore();
        EXPECT_EQ(market()->getCurrentPage(), static_cast<int>(i + 1));
        EXPECT_EQ(market()->getTradeItemArray()->count(), pages[i].offers);
        EXPECT_EQ(table()->numberOfCells(), pages[i].offers + (pages[i].moreRow ? 1 : 0));
        EXPECT_EQ(market()->getTotalCount(), total);
    }
    // The scroll allowance follows the content: 80 points above its end.
    EXPECT_EQ(market()->getAddHight(), static_cast<int>(table()->getContentSize().height - 80));
    // The header shows the client's own amounts, so they are compared with the actor and not with
    // fixed numbers.
    EXPECT_EQ(view->getMoneyIL()->getLabel()->getString(), std::to_string(actor()->getMoney()));
    EXPECT_EQ(view->getGoldIL()->getLabel()->getString(), std::to_string(actor()->getGold()));
}

TEST_F(MarketRoadTest, TheOffsetAfterAPageKeepsTheEndOfThePreviousPageInView) {
    openMarket();
    // Taken before the second page arrives, because the offset expected afterwards is built from
    // the height of the first page.
    const float firstHeight = table()->getContentSize().height;
    EXPECT_FLOAT_EQ(table()->getContentOffset().y, table()->getViewSize().height - firstHeight) << "from the top";
    tapMore();
    const float height = table()->getContentSize().height;
    // With rows of 42 points, page one is 11 rows or 462 points high and two pages are 21 rows or
    // 882. The offset is then the view height minus 500, which puts the upper edge 382 points into
    // the content: 80 points of the old page stay in view above the new rows.
    EXPECT_FLOAT_EQ(table()->getContentOffset().y, table()->getViewSize().height - height + firstHeight - 80);
}

TEST_F(MarketRoadTest, ANameSearchKeepsItsNameOverPagesAndANewSearchStartsFromPageOne) {
    MTradeView* view = openMarket();
    // Two more pages are loaded so that the list stands at page 3. A search that went on from the
    // current page instead of page 1 would be seen at once.
    tapMore();
    tapMore();
    ASSERT_EQ(market()->getCurrentPage(), 3);
    const struct {
        const char* what;
        std::string name;
        unsigned rows;  // each with the name
    } searches[] = {
        {"a name of two pages after three pages", "Sword", 10},
        {"a name nothing carries, with markup in it", "<b>&amp;", 0},
    };
    for (const auto& s : searches) {
        SCOPED_TRACE(s.what);
        search(s.name);
        EXPECT_EQ(market()->getCurrentPage(), 1);
        EXPECT_EQ(market()->getTradeItemArray()->count(), s.rows);
        // For the name nothing carries this loop has no rounds, so the row count above is what
        // proves that case.
        for (TradeItemVO* offer : engine::each<TradeItemVO>(market()->getTradeItemArray())) {
            EXPECT_NE(offer->getName().find(s.name), std::string::npos) << names(market()->getTradeItemArray());
        }
        EXPECT_TRUE(view->getReturnBtn()->isVisible());
        EXPECT_TRUE(view->getSearchRTL()->isVisible());
        EXPECT_FALSE(view->getEditBox()->isVisible());
        EXPECT_FALSE(view->getSearchBtn()->isVisible());
        // The box is emptied once the search is answered; from then on the name is shown only in
        // the header.
        EXPECT_EQ(view->getEditBox()->getText(), "");
        // The searched name shows as written, in its own colour.
        EXPECT_TRUE(showing(s.name)) << "the header shows the name itself";
        // The colour stands in the rich text's own markup. Hexadecimal ff6666 is 255, 102, 102,
        // the red the picture test looks for. The name "<b>&amp;" shares that markup, so it must
        // be escaped to come out as typed.
        EXPECT_NE(view->getSearchRTL()->getString().find("0xff6666"), std::string::npos);
    }
    // The return button lists every offer again, from page 1.
    tap(worldCentre(view->getReturnBtn()));
    // Listing all offers again is a request of its own, so the header and the rows may only be
    // judged after its reply.
    waitForReplies();
    EXPECT_EQ(market()->getCurrentPage(), 1);
    EXPECT_EQ(market()->getTradeItemArray()->count(), 10u);
    EXPECT_FALSE(view->getReturnBtn()->isVisible());
    EXPECT_TRUE(view->getEditBox()->isVisible());
    EXPECT_TRUE(view->getSearchBtn()->isVisible());
}

TEST_F(MarketRoadTest, PageTwoOfANameSearchAsksTheName) {
    openMarket();
    search("o");  // all but the ore: more than one page
    // Without a second page there would be no "more" row to tap, so the test stops here instead of
    // failing on the tap.
    ASSERT_GT(market()->getPageCount(), 1);
    tapMore();
    EXPECT_EQ(market()->getCurrentPage(), 2);
    // Covers the rows of both pages. If page 2 were asked without the name, offers lacking the
    // letter would be appended and found here.
    for (TradeItemVO* offer : engine::each<TradeItemVO>(market()->getTradeItemArray())) {
        EXPECT_NE(offer->getName().find('o'), std::string::npos) << offer->getName();
    }
}

TEST_F(MarketRoadTest, AnEntryListsAllOffersAgainFromPageOne) {
    openMarket();
    search("Sword");
    // The market is left while the search is still in force. The views live on between entries, so
    // the next entry has to put the header back itself.
    TMView::getInstance()->dismiss();
    stepFrames(30);
    MTradeView* view = openMarket();
    EXPECT_EQ(market()->getCurrentPage(), 1);
    EXPECT_EQ(market()->getTradeItemArray()->count(), 10u);
    EXPECT_FALSE(view->getReturnBtn()->isVisible());
}

TEST_F(MarketRoadTest, TheCloseButtonLeavesTheMarketAndTheNextEntryShowsNoSellerOrPrice) {
    openMarket();
    // Fills the pane with an offer first; on an untouched pane the empty texts expected at the end
    // would prove nothing.
    tapRow(1);
    TradeItemVO* offer = detail()->getTradeItemBuy();
    ASSERT_NE(offer, nullptr);
    MTradeDetailView* pane = viewOf(detail());
    EXPECT_EQ(pane->getSellerNameTL()->getString(), offer->getSellerName());
    EXPECT_EQ(pane->getPriceIL()->getLabel()->getString(), std::to_string(offer->getPrice()));
    tap(worldCentre(TMView::getInstance()->getReturnButton()));
    stepFrames(30);
    // The pane is only taken off its parent and not destroyed. The same object serves the next
    // entry, so its old seller and price would still show if the entry did not empty them.
    EXPECT_EQ(pane->getParent(), nullptr) << "the market closed";
    EXPECT_EQ(viewOf(market())->getParent(), nullptr);
    openMarket();
    EXPECT_EQ(pane->getSellerNameTL()->getString(), "");
    EXPECT_EQ(pane->getPriceIL()->getLabel()->getString(), "");
}

// ---- buying

TEST_F(MarketRoadTest, ThePurchaseButtonChecksBeforeItSends) {
    openMarket();
    tapMore();
    tapMore();
    tapMore();  // the player's own offers come last
    // A plain copy of the id, so that the predicates below can capture a number and need no
    // pointer to the test.
    const int own = role;
    // Builds a predicate for an offer of someone else's equipment in the given currency. The inner
    // lambda must capture by value, since the parameter is gone when it is called. Only type 1 is
    // taken, because the full-pack case fills exactly the pack for equipment.
    auto byCurrency = [own](int currency) {
        return [own, currency](TradeItemVO* o) {
            return o->getCurrency() == currency && o->getSellerId() != own && o->getType() == 1;  // equipment
        };
    };
    // The cases run in this order on one open market, and each sets the amounts it depends on. The
    // offer picked for currency 1 costs 20: with 19 the purchase stops at the money check, with 20
    // it reaches the confirmation. For currency 4 even amounts of 0 get that far.
    const struct {
        const char* what;
        std::function<void(MarketRoadTest&)> setUp;  // then the row is touched
        std::function<bool(TradeItemVO*)> row;       // none: no row touched
        std::string message;                         // "" for the confirmation
    } cases[] = {
        {"none held", [](MarketRoadTest&) {}, nullptr, LOC_TEXT("VC_MTRADEDETAIL_003")},
        {"the player's own", [](MarketRoadTest&) {}, [own](TradeItemVO* o) { return o->getSellerId() == own; },
         LOC_TEXT("VC_MTRADEDETAIL_001")},
        {"money one short", [](MarketRoadTest& t) { t.setAmounts(19, 1000); }, byCurrency(1),
         LOC_TEXT("S_NOTENOUGH_MONEY")},
        {"money exact", [](MarketRoadTest& t) { t.setAmounts(20, 0); }, byCurrency(1), ""},
        {"another currency, unchecked", [](MarketRoadTest& t) { t.setAmounts(0, 0); }, byCurrency(4), ""},
        {"a full pack", [](MarketRoadTest& t) {
             // Plenty of both amounts, so that only the lack of room can stop this purchase.
             t.setAmounts(1000, 1000);
             // The size of 24 minus the empty places is the number taken. With 5 places free the
             // pack shrinks to 19, all of them taken, so it is full without adding any item.
             LeadingActorUtil::getActorPackByType(1)->getPack()->setSize(
                 24 - LeadingActorUtil::getActorPackEmptyNumByPackType(1));
         },
         byCurrency(1), LOC_TEXT("S_NOSPACE_PACK")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearMessages();
        // Lets go of the offer chosen in the case before; otherwise the case without a row would
        // still buy that one.
        detail()->setTradeItemBuy(nullptr);
        c.setUp(*this);
        // A std::function made from nullptr is empty and tests false, so the first case goes to
        // the button without touching a row.
        if (c.row) {
            const int row = rowOf(c.row);
            ASSERT_GE(row, 0);
            tapRow(static_cast<unsigned>(row));
            ASSERT_NE(detail()->getTradeItemBuy(), nullptr);
        }
        tapPurchase();
        step();
        if (c.message.empty()) {
            ASSERT_NE(alert(), nullptr) << "the confirmation" << testing_support::shownMessage();
            EXPECT_TRUE(showing(LOC_FORMAT("VC_MTRADEDETAIL_002", detail()->getTradeItemBuy()->getName())));
            // Button 0 declines and button 1 confirms. Declining takes the alert away before the
            // next case needs the rows beneath it, and sends nothing.
            tapAlertButton(0);  // declined
            EXPECT_EQ(alert(), nullptr) << "the confirmation went";
        } else {
            EXPECT_TRUE(showing(c.message));
        }
        // Holds for every case: a message means the check stopped the purchase, and a declined
        // confirmation must not send it either.
        EXPECT_EQ(detail()->getPendingCount(), 0u);
        // Gives the pack its size back after each round, so the smaller one does not reach a later
        // case.
        LeadingActorUtil::getActorPackByType(1)->getPack()->setSize(24);
    }
}

TEST_F(MarketRoadTest, GoldShortShowsTheGoldAlert) {
    openMarket();
    // Money is plentiful and gold is 0, and the row is chosen by currency 2, which is gold. Only
    // the gold check can stop this purchase, and it answers with an alert instead of a passing
    // message.
    setAmounts(1000, 0);
    const int row = rowOf([this](TradeItemVO* o) { return o->getCurrency() == 2 && o->getSellerId() != role; });
    ASSERT_GE(row, 0);
    tapRow(static_cast<unsigned>(row));
    tapPurchase();
    step();
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(detail()->getPendingCount(), 0u);
}

TEST_F(MarketRoadTest, APurchaseTakesItsRowOffUpdatesTheActorAndPlaysTheTradeSound) {
    openMarket();
    setAmounts(1000, 1000);
    const int row = rowOf([this](TradeItemVO* o) { return o->getCurrency() == 1 && o->getSellerId() != role; });
    ASSERT_GE(row, 0);
    TradeItemVO* offer = static_cast<TradeItemVO*>(market()->getTradeItemArray()->objectAtIndex(row));
    // The id, price and count are kept as plain values, because the reply takes the offer out of
    // the list and the pointer should not be relied on after that.
    const int bought = offer->getId();
    const long long price = offer->getPrice();
    const unsigned before = market()->getTradeItemArray()->count();
    tapRow(static_cast<unsigned>(row));
    tapPurchase();
    step();
    ASSERT_NE(alert(), nullptr) << testing_support::shownMessage();
    // The sound needs a file that can be found, so a small one is written and its folder added to
    // the search paths. Its content does not matter: the test reads the journal of played sounds
    // and listens to nothing.
    writeFile("sounds/sound/trade.mp3", "mp3");
    engine::Files::getInstance()->addSearchPath(writablePath() + "sounds");
    GameData::getInstance()->setSoundEffectFlag(true);
    // Emptied just before the confirmation, so that sounds from the taps up to here are not
    // counted.
    engine::Audio::getInstance()->clearJournal();
    tapAlertButton(1);
    // Another row fills the pane before the reply comes (the loading message
    // covers the table, so this is what the row's touch does).
    TradeItemVO* touched =
        static_cast<TradeItemVO*>(market()->getTradeItemArray()->objectAtIndex(row == 0 ? 1 : 0));
    // The reply must remove the offer that was bought, not the one the pane holds when it arrives.
    // Choosing another row in between tells the two apart.
    detail()->onSetInfo(touched);
    waitForReplies();
    EXPECT_EQ(market()->getTradeItemArray()->count(), before - 1);
    EXPECT_EQ(rowOf([bought](TradeItemVO* o) { return o->getId() == bought; }), -1) << "the bought row went";
    EXPECT_EQ(detail()->getTradeItemBuy(), touched) << "the row touched meanwhile stays chosen";
    // The actor had 1000, so an offer for 20 would leave 980.
    EXPECT_EQ(actor()->getMoney(), 1000 - price);
    const std::vector<std::string> sounds = engine::Audio::getInstance()->getJournal();
    // Counts only the trade sound, as taps may put sounds of their own in the journal; it must
    // have been played exactly once.
    EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(),
                            [](const std::string& line) { return line.find("sound/trade.mp3") != std::string::npos; }),
              1);
    EXPECT_EQ(detail()->getPendingCount(), 0u);
}

TEST_F(MarketRoadTest, ARefusedPurchaseLeavesListAndAmounts) {
    openMarket();
    setAmounts(1000, 1000);
    // In both cases only the server's role is changed. The client still believes it has money and
    // room, so its own checks pass and the refusal really comes with the reply.
    const struct {
        const char* what;
        std::function<void(MarketRoadTest&)> atServer;
        std::string message;
    } cases[] = {
        {"the server's pack is full (8016)", [](MarketRoadTest& t) {
             t.serverRole([](standin::Role& r) {
                 for (const std::string& key : r.packs.getMemberNames()) r.packs[key]["pack"]["size"] = 0;
             });
         },
         LOC_TEXT("S_NOSPACE_PACK")},
        {"the server has less money (8060)", [](MarketRoadTest& t) {
             t.serverRole([](standin::Role& r) {
                 // The first case left each pack at size 0. The size goes back to 24 here, so that
                 // the money is the only reason left to refuse.
                 for (const std::string& key : r.packs.getMemberNames()) r.packs[key]["pack"]["size"] = 24;
                 r.money = 0;
             });
         },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearMessages();
        c.atServer(*this);
        // Looked up again in each round; since a refusal leaves the list as it was, the same offer
        // is found the second time.
        const int row = rowOf([this](TradeItemVO* o) { return o->getCurrency() == 1 && o->getSellerId() != role; });
        ASSERT_GE(row, 0);
        const unsigned before = market()->getTradeItemArray()->count();
        tapRow(static_cast<unsigned>(row));
        tapPurchase();
        step();
        ASSERT_NE(alert(), nullptr);
        tapAlertButton(1);
        waitForReplies();
        // An empty message in the table means that the exact text is left open: some message must
        // be shown, whichever it is.
        if (!c.message.empty()) EXPECT_TRUE(showing(c.message));
        else EXPECT_NE(testing_support::shownMessage(), "") << "the operation's failure";
        EXPECT_EQ(market()->getTradeItemArray()->count(), before);
        EXPECT_EQ(actor()->getMoney(), 1000);
        EXPECT_NE(detail()->getTradeItemBuy(), nullptr);
    }
}

// ---- own offers

TEST_F(MarketRoadTest, OwnOffersArePagedAndCountedAndAWithdrawalTakesItsRowOff) {
    TMView::getInstance()->showView(screens()->createTabbar(kTabbarMarket), viewOf(market()), viewOf(detail()));
    waitForReplies();
    TMView::getInstance()->replaceViews(viewOf(mine()), viewOf(mineDetail()));
    waitForReplies();
    MMyTradeView* view = viewOf(mine());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(mine()->getTradeItemArray()->count(), 10u);
    EXPECT_EQ(view->getTableView()->numberOfCells(), 11u) << "a more row";
    // The header counts the offers loaded so far and not all twelve, so it says 10 here and 11
    // after the last page and one withdrawal.
    EXPECT_TRUE(showing(LOC_FORMAT("VC_MMYTRADE_001", 10)));
    ce::CETableView* list = view->getTableView();
    // Nine rows of 42 points are 378, which brings row 9 to the upper edge and the "more" row,
    // index 10, right below it.
    list->setContentOffset(engine::Point(0, list->getViewSize().height - list->getContentSize().height + 42 * 9), false);
    step();
    tap(worldCentre(list->cellAtIndex(10)));
    waitForReplies();
    ASSERT_EQ(mine()->getTradeItemArray()->count(), static_cast<unsigned>(kOwnOffers));
    EXPECT_EQ(list->numberOfCells(), static_cast<unsigned>(kOwnOffers)) << "the last page";

    // Scrolled down (a negative offset), an offer withdrawn.
    TradeItemVO* offer = nullptr;
    // Takes the first offer that carries an owned item, since the end of the test looks for that
    // item in the packs. Offers without one are passed over.
    for (TradeItemVO* o : engine::each<TradeItemVO>(mine()->getTradeItemArray())) {
        if (!offer && o->getActorArticle()) offer = o;
    }
    ASSERT_NE(offer, nullptr);
    // Both ids are copied now, because the withdrawal takes the offer off the list and the checks
    // at the server come after that.
    const int withdrawn = offer->getId();
    const int owned = offer->getActorArticle()->getId();
    const unsigned offerRow = mine()->getTradeItemArray()->indexOfObject(offer);
    list->scrollCellToTop(offerRow, false);
    step();
    ASSERT_NE(list->cellAtIndex(offerRow), nullptr);
    tap(worldCentre(list->cellAtIndex(offerRow)));
    step();
    ASSERT_EQ(mineDetail()->getTradeItem(), offer) << "the touched row fills the pane";
    // Set only after the row was tapped, as scrolling to the row moved the list. The withdrawal
    // then has a known offset to start from: -60 plus 40 gives a saved offset of -20.
    const engine::Point before(0, -60);
    list->setContentOffset(before, false);
    tap(worldCentre(viewOf(mineDetail())->getEndSaleBtn()));
    waitForReplies();
    EXPECT_EQ(mine()->getTradeItemArray()->count(), static_cast<unsigned>(kOwnOffers - 1));
    EXPECT_FLOAT_EQ(mine()->getSavedOffset().y, before.y + 40);
    EXPECT_TRUE(showing(LOC_FORMAT("VC_MMYTRADE_001", kOwnOffers - 1)));
    // The pane lets go of the withdrawn offer, and the last tap of this test depends on that: the
    // button then finds nothing to withdraw.
    EXPECT_EQ(mineDetail()->getTradeItem(), nullptr);
    EXPECT_EQ(mineDetail()->getPendingCount(), 0u);
    bool atServer = false;
    server->inspect([&](standin::State& state) { atServer = state.marketOffers().count(withdrawn) > 0; });
    EXPECT_FALSE(atServer) << "withdrawn at the server";
    serverRole([owned](standin::Role& r) {
        // Stays false if the item is in no pack at all, so the check fails both for an item that
        // got lost and for one that came back still frozen.
        bool back = false;
        for (const std::string& key : r.packs.getMemberNames()) {
            for (const char* kind : {"equipments", "properties"}) {
                if (r.packs[key][kind].isMember(std::to_string(owned))) back = !r.packs[key][kind][std::to_string(owned)]["frozen"].asBool();
            }
        }
        EXPECT_TRUE(back) << "the item is back in a pack, unfrozen";
    });
    // The end-sale button without an offer.
    tap(worldCentre(viewOf(mineDetail())->getEndSaleBtn()));
    step();
    EXPECT_TRUE(showing(LOC_TEXT("VC_MMYTRADEDETAIL_001")));
    EXPECT_EQ(mineDetail()->getPendingCount(), 0u);
}

// ---- selling

TEST_F(MarketRoadTest, TheForSaleGridShowsTheTradeableItemsOfEachPackFourToARow) {
    for (int tab : {0, 1, 2}) {
        SCOPED_TRACE(tab);
        openForSale(tab);
        engine::Array* items = forSale()->getForSaleItem();
        ASSERT_NE(items, nullptr);
        EXPECT_EQ(forSale()->getCurrentTab(), tab);
        // The tabs do not follow the numbering of the packs: tabs 0, 1 and 2 show the packs of
        // type 1, 3 and 2.
        const int packType = tab == 0 ? 1 : tab == 1 ? 3 : 2;
        // The expected count comes from the player's local pack, so the test does not depend on
        // how many items a new role starts with. The flags of each listed item are then checked
        // one by one.
        engine::Array* expected = LeadingActorUtil::getTradeableArticles(LeadingActorUtil::getActorPackByType(packType));
        ASSERT_EQ(items->count(), expected->count());
        for (ActorArticleVO* item : engine::each<ActorArticleVO>(items)) {
            EXPECT_FALSE(item->getFrozen());
            EXPECT_TRUE(item->getArticle() && item->getArticle()->getTradable());
        }
        GridTile* grid = saleGrid();
        if (items->count() == 0) {
            EXPECT_EQ(grid, nullptr) << "an empty item area";
            continue;
        }
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->getColumns(), 4);
        // Rounds up to whole rows with integer division: 4 items give 7 / 4 = 1 row, 5 items give
        // 8 / 4 = 2.
        EXPECT_EQ(grid->getRows(), static_cast<int>((items->count() + 3) / 4));
    }
}

TEST_F(MarketRoadTest, TheSaleButtonChecksBeforeItSends) {
    openForSale(0);
    // The cases tap tile 0, so an empty grid has to stop the test here.
    ASSERT_GT(forSale()->getForSaleItem()->count(), 0u);
    // The choice is checked before the price: the first case has a good price and still gets the
    // message about the item. An empty box has a message of its own, while text that gives no
    // positive 64-bit number shares another; the last price is above 9223372036854775807.
    const struct {
        const char* what;
        bool chosen;
        std::string price;
        const char* message;
    } cases[] = {
        {"nothing chosen", false, "10", "VC_MFORSALEDETAIL_001"},
        {"no price", true, "", "VC_MFORSALEDETAIL_002"},
        {"zero", true, "0", "VC_MFORSALEDETAIL_003"},
        {"negative", true, "-5", "VC_MFORSALEDETAIL_003"},
        {"letters alone", true, "abc", "VC_MFORSALEDETAIL_003"},
        {"beyond 64 bits", true, "99999999999999999999", "VC_MFORSALEDETAIL_003"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearMessages();
        forSaleDetail()->setSaleActorArticle(nullptr);
        if (c.chosen) {
            ASSERT_TRUE(tapTile(0));
            ASSERT_NE(forSaleDetail()->getSaleActorArticle(), nullptr);
        }
        sell(c.price);
        EXPECT_TRUE(showing(LOC_TEXT(c.message))) << testing_support::shownMessage();
        EXPECT_EQ(forSaleDetail()->getPendingCount(), 0u);
        // Nothing was sold, so the price must stay in the box for the player to correct.
        EXPECT_EQ(viewOf(forSaleDetail())->getEditBox()->getText(), c.price) << "the typed price stays";
    }
    // Another pack tab lets go of the chosen item.
    ASSERT_TRUE(tapTile(0));
    // The item chosen belongs to the pack shown before. If it stayed chosen, the sale button would
    // offer something the grid no longer shows.
    tapPackTab(1);
    EXPECT_EQ(forSaleDetail()->getSaleActorArticle(), nullptr);
    sell("10");
    EXPECT_TRUE(showing(LOC_TEXT("VC_MFORSALEDETAIL_001")));
}

TEST_F(MarketRoadTest, ASaleOfEachKindFreezesItsItemAndTakesItOffTheGrid) {
    const struct {
        const char* what;
        // Chooses the item to sell in the open tab.
        std::function<void(MarketRoadTest&)> choose;
        // What is typed and what is sent are kept apart: reading skips the leading space and ends
        // at the first letter, so "12abc" goes out as 12. The second price is 2^31 - 1.
        std::string price;
        long long sent;
        // 1 is an equipment and 2 a property. The type decides which command is sent and under
        // which field name the item's id travels.
        int articleType;
    } cases[] = {
        {"a property from its tile, the price read up to its letters",
         [](MarketRoadTest& t) { ASSERT_TRUE(t.tapTile(0)); }, "12abc", 12, 2},
        // The backpack's sword is no trump, so no tile shows it; chosen all the same,
        // it goes out as an equipment sale.
        {"an equipment, the price at the top of the server's range",
         [](MarketRoadTest&) {
             forSaleDetail()->setSaleActorArticle(LeadingActorUtil::getActorEquipmentByEquipmentId(1001));
         },
         " 2147483647", 2147483647, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearMessages();
        openForSale(0);
        c.choose(*this);
        ActorArticleVO* sold = forSaleDetail()->getSaleActorArticle();
        ASSERT_NE(sold, nullptr);
        // The test reads the item's id long after the pane and the grid have let go of it, so it
        // holds a reference of its own until the release at the end of the round.
        sold->retain();
        // The gold check box stays the choice, touched once or twice (the money
        // box is hidden under it).
        for (int touch = 1; touch <= 2; ++touch) {
            tap(worldCentre(viewOf(forSaleDetail())->getGoldCheckBox()));
            step();
            EXPECT_TRUE(viewOf(forSaleDetail())->getGoldCheckBox()->isSelected()) << touch;
            EXPECT_FALSE(viewOf(forSaleDetail())->getMoneyCheckBox()->isSelected()) << touch;
        }
        sell(c.price);
        // The pane let go of before the reply: the reply still freezes the item sold.
        forSaleDetail()->setSaleActorArticle(nullptr);
        waitForReplies();
        EXPECT_TRUE(showing(LOC_TEXT("VC_MFORSALEDETAIL_005"))) << testing_support::shownMessage();
        // The request: the item's id, gold (currency 2) and the price read.
        const char* command = c.articleType == 1 ? "sellEquipment" : "sellProperty";
        const char* idField = c.articleType == 1 ? "aeid" : "apid";
        // The two cases use different commands, so each command has been sent exactly once by the
        // time it is checked.
        ASSERT_EQ(sentFields(command, "currency").size(), 1u) << command;
        EXPECT_EQ(sentFields(command, "currency").back(), "2");
        EXPECT_EQ(sentFields(command, "price").back(), std::to_string(c.sent));
        EXPECT_EQ(sentFields(command, idField).back(), std::to_string(sold->getId()));
        const std::vector<Json::Value> offers = offersOf(sold->getId());
        ASSERT_EQ(offers.size(), 1u) << "one offer at the server";
        EXPECT_EQ(offers[0]["price"].asInt64(), c.sent);
        EXPECT_EQ(offers[0]["currency"].asInt(), 2);
        EXPECT_EQ(offers[0]["type"].asInt(), c.articleType);
        // The row went with the reply, before any tab was touched; the tap on the tab below checks
        // the pack behind it as well.
        EXPECT_FALSE(listed(sold)) << "gone from the grid";
        EXPECT_EQ(forSaleDetail()->getSaleActorArticle(), nullptr);
        EXPECT_EQ(viewOf(forSaleDetail())->getEditBox()->getText(), "");
        EXPECT_EQ(forSaleDetail()->getPendingCount(), 0u);
        // Frozen in its local pack: the tab listed again does not show it either.
        tapPackTab(0);
        EXPECT_FALSE(listed(sold));
        // A second sale right after the first must find nothing chosen; otherwise the same item
        // would be offered twice.
        sell("5");
        EXPECT_TRUE(showing(LOC_TEXT("VC_MFORSALEDETAIL_001")));
        sold->release();
        // The next round enters the market afresh, so it starts from a newly opened pane.
        TMView::getInstance()->dismiss();
        stepFrames(30);
    }
}

TEST_F(MarketRoadTest, ARefusedSaleLeavesTheItemThePriceAndTheGrid) {
    // All three refusals run on one open market and on tile 0. This works because a refused sale
    // must leave the grid unchanged, so the same item can be tried again.
    const struct {
        const char* what;
        std::function<void(MarketRoadTest&, int ownedId)> atServer;
        std::string price;
        std::string message;
    } cases[] = {
        // The price goes out whole in 64 bits; the server takes none above 2^31 - 1.
        {"a price past the server's range", [](MarketRoadTest&, int) {}, "9999999999",
         "8002\n" + LOC_TEXT("U_GAME_OPERATE_FAIL")},
        {"the role has its most offers (9002)", [](MarketRoadTest& t, int) {
             t.serverState([&](standin::State& state) {
                 // Copies one of the role's own offers ten times under ids from 90000 on. With the
                 // twelve it has from the start that makes 22, enough for the server to refuse
                 // another.
                 std::map<int, Json::Value>& offers = state.marketOffers();
                 Json::Value own;
                 for (const auto& [id, offer] : offers) {
                     if (offer["sellerId"].asInt() == t.role) own = offer;
                 }
                 for (int id = 90000; id < 90010; ++id) offers[id] = own;
             });
         },
         "30", LOC_TEXT("VC_MFORSALEDETAIL_006")},
        {"the server holds the item frozen (8022)", [](MarketRoadTest& t, int ownedId) {
             t.serverState([&](standin::State& state) {
                 // Removes the ten copies of the case before, or the server would refuse for the
                 // number of offers again. The loop header has no step of its own: erase already
                 // returns the next entry, and std::next moves on past the ones that stay.
                 std::map<int, Json::Value>& offers = state.marketOffers();
                 for (auto at = offers.begin(); at != offers.end();) {
                     at = at->first >= 90000 ? offers.erase(at) : std::next(at);
                 }
             });
             // Freezes the item at the server only. The client's copy stays unfrozen, so the grid
             // still offers it and the sale is sent. Only the properties are searched, because
             // tile 0 of this tab is sold as one.
             t.serverRole([ownedId](standin::Role& r) {
                 for (const std::string& key : r.packs.getMemberNames()) {
                     Json::Value& items = r.packs[key]["properties"];
                     if (items.isMember(std::to_string(ownedId))) items[std::to_string(ownedId)]["frozen"] = true;
                 }
             });
         },
         "30", LOC_TEXT("VC_MFORSALEDETAIL_007")},
    };
    openForSale(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearMessages();
        const unsigned before = forSale()->getForSaleItem()->count();
        ASSERT_TRUE(tapTile(0));
        ActorArticleVO* item = forSaleDetail()->getSaleActorArticle();
        ASSERT_NE(item, nullptr);
        c.atServer(*this, item->getId());
        sell(c.price);
        waitForReplies();
        // The list of sent prices grows with each case, so the last entry is the one just sent. It
        // equals the typed text even for 9999999999, which does not fit in 32 bits.
        EXPECT_EQ(sentFields("sellProperty", "price").back(), c.price);
        EXPECT_TRUE(showing(c.message)) << testing_support::shownMessage();
        EXPECT_EQ(forSaleDetail()->getSaleActorArticle(), item);
        EXPECT_EQ(viewOf(forSaleDetail())->getEditBox()->getText(), c.price);
        EXPECT_EQ(forSale()->getForSaleItem()->count(), before);
        EXPECT_FALSE(item->getFrozen());
        EXPECT_EQ(forSaleDetail()->getPendingCount(), 0u);
    }
}

// ---- transport faults

TEST_F(MarketRoadTest, ATransportFaultOfEachRequestShowsTheAbortedConnectionAndChangesNothing) {
    // Enough of both amounts for the purchase to get past the client's own checks and really be
    // sent.
    setAmounts(1000, 1000);
    auto otherMoneyOffer = [this] {
        return rowOf([this](TradeItemVO* o) { return o->getCurrency() == 1 && o->getSellerId() != role; });
    };
    // Opens the market, changes to the own offers and waits, so that the fault strikes the
    // withdrawal and not the loading of its list.
    auto mineShown = [this] {
        openMarket();
        TMView::getInstance()->replaceViews(viewOf(mine()), viewOf(mineDetail()));
        waitForReplies();
    };
    // Each entry names the case and its request, then gives the step that prepares the screen, the
    // one that sends the request, what must hold afterwards and the key of the message. The lambda
    // after the list closes the market, since the entries open it for themselves.
    expectEachTransportFault({
        {"the offers on entry", "tradeItems", nullptr,
         [] {
             // Written out instead of calling openMarket, because that helper also waits for the
             // reply, and here the request itself is what fails.
             TMView::getInstance()->showView(screens()->createTabbar(kTabbarMarket), viewOf(market()),
                                             viewOf(detail()));
         },
         [this] {
             EXPECT_EQ(market()->getTradeItemArray()->count(), 0u);
             // No offers means no "more" row either.
             EXPECT_EQ(table()->numberOfCells(), 0u);
         },
         "S_ABORTED_CONNECTION"},
        {"a name search", "tradeItems", [this] { openMarket(); },
         [this] {
             // The steps of search() without its wait, since sending and waiting are separate
             // here.
             viewOf(market())->getEditBox()->setText("Sword");
             tap(worldCentre(viewOf(market())->getSearchBtn()));
         },
         [this] {
             // The search let go of the list before it was sent.
             EXPECT_EQ(market()->getTradeItemArray()->count(), 0u);
             EXPECT_TRUE(viewOf(market())->getSearchBtn()->isVisible()) << "still the unsearched header";
             EXPECT_FALSE(viewOf(market())->getReturnBtn()->isVisible());
         },
         "S_ABORTED_CONNECTION"},
        {"a purchase", "buyTradeItem",
         [this, otherMoneyOffer] {
             openMarket();
             tapRow(static_cast<unsigned>(otherMoneyOffer()));
         },
         [this] {
             // The alert has to be on the screen before its button can be tapped, hence the step
             // between the two taps.
             tapPurchase();
             step();
             tapAlertButton(1);
         },
         [this] {
             EXPECT_EQ(market()->getTradeItemArray()->count(), 10u) << "the row stays";
             EXPECT_EQ(actor()->getMoney(), 1000);
             EXPECT_NE(detail()->getTradeItemBuy(), nullptr);
             EXPECT_EQ(detail()->getPendingCount(), 0u);
         },
         "S_ABORTED_CONNECTION"},
        {"the own offers", "myTradeItems", [this] { openMarket(); },
         [] { TMView::getInstance()->replaceViews(viewOf(mine()), viewOf(mineDetail())); },
         [] { EXPECT_EQ(mine()->getTradeItemArray()->count(), 0u); }, "S_ABORTED_CONNECTION"},
        {"a withdrawal", "withdrawTradeItem",
         [this, mineShown] {
             mineShown();
             ce::CETableView* list = viewOf(mine())->getTableView();
             tap(worldCentre(list->cellAtIndex(0)));
             step();
         },
         [this] { tap(worldCentre(viewOf(mineDetail())->getEndSaleBtn())); },
         [this] {
             // The ten offers are the first page, the only one loaded in this case.
             EXPECT_EQ(mine()->getTradeItemArray()->count(), 10u) << "the offer stays";
             EXPECT_NE(mineDetail()->getTradeItem(), nullptr);
             EXPECT_EQ(mineDetail()->getPendingCount(), 0u);
         },
         "S_ABORTED_CONNECTION"},
        {"a sale", "sellProperty",
         [this] {
             openForSale(0);
             ASSERT_TRUE(tapTile(0));
         },
         [this] { sell("30"); },
         [this] {
             ActorArticleVO* item = forSaleDetail()->getSaleActorArticle();
             ASSERT_NE(item, nullptr) << "the item stays chosen";
             EXPECT_FALSE(item->getFrozen());
             EXPECT_TRUE(listed(item));
             EXPECT_EQ(viewOf(forSaleDetail())->getEditBox()->getText(), "30");
             // Neither side may have changed: the item is free and listed at the client, and the
             // server holds no offer for it.
             EXPECT_TRUE(offersOf(item->getId()).empty());
             EXPECT_EQ(forSaleDetail()->getPendingCount(), 0u);
         },
         "S_ABORTED_CONNECTION"},
    }, [this] {
        TMView::getInstance()->dismiss();
        stepFrames(30);
    });
}

// ---- pictures

// Each tab drawn (with ZELK_SCREENSHOT_DIR set, also written there): the offer's
// detail captions, the searched name in its red, the own offers' count and the
// for-sale caption, each in its colour.
TEST_F(MarketRoadTest, TheSearchTabDrawsItsListBesideTheOffersDetail) {
    // The checks below read pixels, so the frames really have to be drawn.
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    const engine::Rgba tan(210, 180, 140, 255);
    // Finds a caption by its text key inside one page, so the same words elsewhere on the screen
    // do not count. It records a failure but still returns null, so each caller has to test the
    // result before using it.
    auto caption = [](engine::Node* page, const char* key) {
        engine::Node* found = testing_support::findByText(page, LOC_TEXT(key));
        EXPECT_NE(found, nullptr) << key;
        return found;
    };
    MTradeView* view = openMarket();
    tapRow(1);
    const testing_support::PngPixels searchTab = drawnFrame("market-search.png", 60);
    for (const char* key : {"V_MTRADEDETAIL_001", "V_MTRADEDETAIL_002"}) {
        engine::Node* found = caption(viewOf(detail()), key);
        if (found) EXPECT_TRUE(picture_test::drawnIn(searchTab, found, tan)) << key;
    }
    EXPECT_TRUE(picture_test::drawnIn(searchTab, viewOf(detail())->getSellerNameTL(), engine::Rgba(255, 255, 255, 255)))
        << "the seller's name";
    EXPECT_FALSE(view->getSearchRTL()->isVisible()) << "no search yet";

    search("Potion");
    tapRow(0);
    const testing_support::PngPixels searched = drawnFrame("market-searched.png", 60);
    // 255, 102, 102 is the 0xff6666 written into the header's markup, here checked as drawn.
    EXPECT_TRUE(picture_test::drawnIn(searched, view->getSearchRTL(), engine::Rgba(255, 102, 102, 255)))
        << "the searched name in its red";
    // The list must end where the detail pane begins; one point is allowed for rounding.
    EXPECT_LE(view->boundingBox().getMaxX(), viewOf(detail())->boundingBox().getMinX() + 1);

    TMView::getInstance()->replaceViews(viewOf(mine()), viewOf(mineDetail()));
    waitForReplies();
    // Fills the pane directly, as a touch on the second row would, since the tap itself is not
    // what this picture is about.
    mineDetail()->onSetInfo(static_cast<TradeItemVO*>(mine()->getTradeItemArray()->objectAtIndex(1)));
    const testing_support::PngPixels own = drawnFrame("market-mine.png", 60);
    engine::Node* count = testing_support::findByText(viewOf(mine()), LOC_FORMAT("VC_MMYTRADE_001", 10));
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(picture_test::drawnIn(own, count, engine::Rgba(255, 215, 0, 255))) << "the count in gold";
    engine::Node* priceCaption = caption(viewOf(mineDetail()), "V_MMYTRADEDETAIL_001");
    ASSERT_NE(priceCaption, nullptr);
    EXPECT_TRUE(picture_test::drawnIn(own, priceCaption, tan));

    TMView::getInstance()->replaceViews(viewOf(forSale()), viewOf(forSaleDetail()));
    stepFrames(30);
    ASSERT_TRUE(tapTile(0));
    const testing_support::PngPixels forSaleTab = drawnFrame("market-for-sale.png", 60);
    engine::Node* saleCaption = caption(viewOf(forSale()), "V_MFORSALE_001");
    ASSERT_NE(saleCaption, nullptr);
    EXPECT_TRUE(picture_test::drawnIn(forSaleTab, saleCaption, tan));
    engine::Node* note = caption(viewOf(forSaleDetail()), "V_MFORSALEDETAIL_002");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(picture_test::drawnIn(forSaleTab, note, engine::Rgba(255, 215, 0, 255))) << "the note in gold";
    // The counter-check: the same caption and colour are looked for in the picture of another tab.
    // If it were found there, the check two pictures earlier would say nothing about the caption
    // being drawn.
    EXPECT_FALSE(picture_test::drawnIn(searchTab, saleCaption, tan)) << "not on the search tab";
}
