// The inventory and the warehouse as a player meets them, against the stand-in game
// server: the pack tabs and their grids, the unlock row and its price, the sell and
// store modes with their choice rules, the wearability marks beside the equipment
// and trump screens, the guide's article, and the bank with its unlock on entry, its
// batch take-out and its order. Drawn with the resources of a run.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ActorLevel.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CETabBar.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "ces/CEUtil/CEUtil.h"
#include "database/GameDB.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "common/extensions/BYGraySprite.h"
#include "game/JsonText.h"
#include "game/controller/ArticleDetailController.h"
#include "game/controller/EquipmentController.h"
#include "game/controller/RolePackController.h"
#include "game/controller/TrumpController.h"
#include "game/controller/WarehouseController.h"
#include "game/util/GameData.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/EquipmentView.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/RoleBar.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "platform/VisibleRect.h"
#include "session/GuideTestSupport.h"
#include "session/ZQAI.h"
#include "standin/StandinTesting.h"
#include "support/PngFiles.h"
#include "support/ScreenMessages.h"

using standin_testing::ClientRoadFixture;
using testing_support::worldCentre;

namespace {

// SetUp logs in with this address as a new guest, so the tests here start from a newly entered
// role, not from what an earlier test did to its packs.
const char* const kClientMac = "02:00:00:00:00:71";
// The world's articles (gamedb.json).
constexpr int kIronSword = 1001;   // profession 1 or 3, level 1
// Its level does double duty: a level 1 player cannot mount it, which the marks tests need, and
// selling it brings up the question for strengthened pieces.
constexpr int kSteelSword = 1002;  // level 10
constexpr int kTalisman = 1201;    // a trump from level 5
// It starts out in the bank and in none of the player's own packs. The guide test's case of an
// article not owned rests on that, as does the order expected of the bank.
constexpr int kIronOre = 501;
constexpr int kWildHerb = 2003;

// These helpers look their object up afresh on each call, so a test holds no pointer that a new
// login or a reopened screen could leave behind.
ViewManager* screens() { return ViewManager::getInstance(); }
RolePackController* inventory() { return screens()->getRolePackController(); }
WarehouseController* warehouse() { return screens()->getWarehouseController(); }
LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }
// The types as the tests use them: 1 the equipment pack, 2 the storehouse, 3 the satchel, 4 the
// herb pouch and 5 the bank. They are not tab indices: types 2 and 3 change places on the tab bar.
ActorPackVO* packOfType(int type) { return LeadingActorUtil::getActorPackByType(type); }

// The definition ids of a grid's items in tile order.
std::vector<int> articleIds(GridTile* grid) {
    std::vector<int> ids;
    // The check for a missing grid stands here because a pack without cells has no grid at all;
    // getData must not be called on it.
    for (ActorArticleVO* item : engine::each<ActorArticleVO>(grid ? grid->getData() : nullptr)) {
        ids.push_back(item->getArticleId());
    }
    return ids;
}

// Gives the client's own record, so a change made through it is what the screen's rules then see.
// With several items of one article the first in the pack is returned, and null when there is
// none.
ActorArticleVO* itemOf(int type, int articleId) {
    for (ActorArticleVO* item : engine::each<ActorArticleVO>(LeadingActorUtil::getPackArticles(packOfType(type)))) {
        if (item->getArticleId() == articleId) return item;
    }
    return nullptr;
}

// The mark a tile shows: its frame's name, "" for none.
std::string markOf(GridTileItem* tile) {
    // A tile may keep a mark sprite that is merely hidden, so the sprite's existence alone does
    // not count as a mark; it must also be visible.
    engine::Sprite* mark = tile ? tile->getMarkSprite() : nullptr;
    return mark && mark->isVisible() ? mark->getFrameName() : std::string();
}

class PackRoadTest : public ClientRoadFixture {
protected:
    void SetUp() override {
        ClientRoadFixture::SetUp();
        engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
        // Comes after the design size is set, so that the visible rectangle is taken for 480 by
        // 320 and not for a size used before.
        VisibleRect::reset();
        role = enterAsNewGuest(kClientMac, "Pia");
        // 0 stands for a failed entry. A fatal failure in SetUp keeps the test body from running,
        // which matters because serverRole follows the role pointer without a check.
        ASSERT_NE(role, 0);
        ASSERT_TRUE(useRunResources());
    }
    void TearDown() override {
        // The guide, TMView and the screens' controllers are reached through singletons and
        // outlive the fixture. Messages, the guided article and open pages are therefore cleared
        // by hand, and an empty scene replaces the played one, before the base takes down its own
        // part.
        clearMessages();
        guide_testing::resetGuide();
        TMView::getInstance()->dismiss();
        runScene(engine::Scene::create());
        ClientRoadFixture::TearDown();
    }

public:
    void serverRole(const std::function<void(standin::Role&)>& look) {
        // The role must exist at the server, as the result of the lookup is dereferenced directly.
        // The reference is meant for use inside the callback; values needed later are copied out,
        // as serverPack does.
        server->inspect([&](standin::State& state) { look(*state.role(role)); });
    }
    // The server's pack of that type.
    Json::Value serverPack(int type) {
        // Stays a null value when no pack has the type. JsonCpp reads a null as 0 through asInt,
        // so a missing pack looks like one of size 0 to a caller that checks sizes.
        Json::Value found;
        serverRole([&](standin::Role& r) {
            // The server keeps its packs under their ids written as strings, so finding one by
            // type means going through the members.
            for (const std::string& key : r.packs.getMemberNames()) {
                if (r.packs[key]["type"].asInt() == type) found = r.packs[key];
            }
        });
        return found;
    }
    // The pack definition's size and cost, at both ends.
    void setPackDefinition(int type, int size, int cost) {
        // The client's definition decides the rows drawn and the price asked, while the server's
        // decides what an unlock costs and what it grows from. A page already open is not reloaded
        // here, so the tests call this before opening it.
        packOfType(type)->getPack()->setSize(size);
        packOfType(type)->getPack()->setCost(cost);
        serverRole([&](standin::Role& r) {
            for (const std::string& key : r.packs.getMemberNames()) {
                if (r.packs[key]["type"].asInt() != type) continue;
                r.packs[key]["pack"]["size"] = size;
                r.packs[key]["pack"]["cost"] = cost;
            }
        });
    }
    // The client adds token and gold to decide whether to ask; the server spends them. Both get
    // the same sums, in 64 bits because one case goes beyond what 32 bits hold.
    void setMeans(long long token, long long gold) {
        actor()->setToken(token);
        actor()->setGold(gold);
        serverRole([=](standin::Role& r) {
            r.token = token;
            r.gold = gold;
        });
    }
    void waitForReplies() {
        // The loading child on the running scene marks a request under way. With no request out
        // the wait ends at once, so this does not prove that something was sent; the tests check
        // the outcome for that. The frames afterwards let the page take in the reply.
        EXPECT_TRUE(waitFor([this] { return !runningScene()->getChildByTag(ce::kLoadingTag); }));
        stepFrames(30);
    }
    // The inventory alone under the actor's tab bar, on the tab of that pack type.
    RolePackView* openInventory(int packType = 1) {
        TMView::getInstance()->showView(screens()->createTabbar(kTabbarActor), viewOf(inventory()));
        stepFrames(30);
        // The page is expected to open on the equipment tab, so type 1 needs no selection. Other
        // types are chosen once the opening frames have run.
        if (packType != 1) inventory()->selectPackType(packType);
        step();
        return viewOf(inventory());
    }
    // The bank screen: the warehouse beside the inventory.
    WarehouseView* openBank() {
        screens()->openWarehouseView();
        stepFrames(30);
        // Entering the bank can itself send a request, as it does for a bank without cells at cost
        // 0, so the reply is awaited before a test looks at the page.
        waitForReplies();
        return viewOf(warehouse());
    }
    GridTile* packGrid() { return inventory()->getGridTile(); }
    GridTile* bankGrid() { return warehouse()->getGridTile(); }
    void tapTile(GridTile* grid, int index) {
        // A failed assertion leaves this helper but not the test that called it, which goes on to
        // its next line. A tile index of -1, tileOf's answer for an absent article, is meant to
        // end at the tile check below.
        ASSERT_NE(grid, nullptr);
        GridTileItem* tile = grid->getTile(index);
        ASSERT_NE(tile, nullptr) << "tile " << index;
        tap(worldCentre(tile));
        step();
    }
    // The tile of the pack grid holding an item of that article.
    int tileOf(int articleId) {
        // Data order is tile order, so the index found is the tile to touch. It holds only until
        // the grid is sorted or filled anew, which is why callers ask again after a reload; of
        // several equal articles the first one counts.
        const std::vector<int> ids = articleIds(packGrid());
        for (size_t i = 0; i < ids.size(); ++i) {
            if (ids[i] == articleId) return static_cast<int>(i);
        }
        return -1;
    }
    void press(ce::CEButton* button) {
        // The press is a touch at the button's centre and not a call to its handler, so the button
        // has to be where a player's touch would reach it.
        tap(worldCentre(button));
        step();
    }
    ce::CEAlertPrompt* alert() const {
        // The cast turns both cases, no child under the tag and a child of another kind, into
        // null, so comparing with nullptr is enough to tell whether a question is open.
        return dynamic_cast<ce::CEAlertPrompt*>(runningScene()->getChildByTag(ce::kAlertTag));
    }
    // Searches the whole running scene, so it finds button titles as well as messages. A text left
    // over from an earlier case would be found too, hence the clearMessages calls in the loops.
    bool showing(const std::string& text) const { return testing_support::findByText(runningScene(), text) != nullptr; }
    // A piece of equipment added to the player's equipment pack at both ends.
    ActorEquipmentVO* giveEquipment(int articleId) {
        ActorPackVO* pack = packOfType(1);
        // Counting up from the pack's size gives successive pieces different ids: in a pack of n
        // pieces the first gets 9000 + n and the next 9001 + n. That holds as long as no piece
        // leaves the pack between two calls.
        const int id = 9000 + static_cast<int>(pack->getEquipments()->count());
        const std::string json = "{\"id\": " + std::to_string(id) + ", \"articleId\": " + std::to_string(articleId) +
                                 ", \"actorPackId\": " + std::to_string(pack->getId()) + "}";
        // Both ends are built from the same text and so share the id. Sales and moves name items
        // by id, and the server could not find a piece known only to the client.
        auto* piece = ActorEquipmentVO::createWithJsonValue(game_test::parsed(json));
        pack->updateActorArticle(piece);
        serverRole([&](standin::Role& r) {
            r.packs[std::to_string(pack->getId())]["equipments"][std::to_string(id)] = game_test::parsed(json);
        });
        return piece;
    }

    // As a member it is built before SetUp runs and destroyed after TearDown, so the article
    // definitions are there for the login as well as for the clean-up.
    standin_testing::BuiltDatabase<GameDB> articles{"game.db"};
    int role = 0;
};

}  // namespace

// ---- the inventory's grid

TEST_F(PackRoadTest, EachTabShowsItsPackWithARowForEveryFourCellsAndTheUnlockRowWhileItCosts) {
    // Rows are the size divided by four and rounded up: 12 gives 3, 10 gives 3 with two cells in
    // the last, and 1 gives 1. Whether the unlock row appears depends on the cost alone, not on a
    // partly filled last row.
    const struct {
        const char* name;
        int type;
        int size;
        int cost;
        int rows;
        bool unlockRow;
    } cases[] = {
        {"the equipment pack of 12 at 40", 1, 12, 40, 3, true},
        {"the satchel of 10 at 0: the last row half full, no unlock row", 3, 10, 0, 3, false},
        {"the storehouse of 8 at 40", 2, 8, 40, 2, true},
        {"the herb pouch of 1 at 0", 4, 1, 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setPackDefinition(c.type, c.size, c.cost);
        openInventory(c.type);
        EXPECT_EQ(inventory()->currentActorPack(), packOfType(c.type));
        ASSERT_NE(packGrid(), nullptr);
        EXPECT_EQ(packGrid()->getRows(), c.rows);
        EXPECT_EQ(packGrid()->getColumns(), 4);
        // The unlock grid exists in either case; having a parent is what tells that it has been
        // laid on the page.
        EXPECT_EQ(inventory()->getUnlockGT()->getParent() != nullptr, c.unlockRow);
        // Y grows upwards, so the row lies below the grid when its top edge is under the grid's
        // bottom edge.
        if (c.unlockRow) {
            // Below the grid, its cells locked.
            EXPECT_LT(inventory()->getUnlockGT()->boundingBox().getMaxY(), packGrid()->boundingBox().getMinY());
            EXPECT_EQ(inventory()->getUnlockGT()->getTile(0)->getContentSprite()->getFrameName(),
                      "tile_bg_lock.png");
        }
        // The page is taken off and given time to leave, so that the next case opens it anew with
        // its own definition.
        TMView::getInstance()->dismiss();
        stepFrames(30);
    }
}

TEST_F(PackRoadTest, TheTabsChoosePackTypesOneThreeTwoFourAndAnyOtherChoiceIsTheEquipmentPack) {
    openInventory();
    // The bar's order is types 1, 3, 2, 4 on tabs 0 to 3, so type 2 sits on tab 2 and type 3 on
    // tab 1. Types 5, the bank's, and 0 have no tab and fall back to tab 0.
    const struct {
        int type;
        int tab;
    } cases[] = {{2, 2}, {4, 3}, {3, 1}, {1, 0}, {5, 0}, {0, 0}};
    for (const auto& c : cases) {
        inventory()->selectPackType(c.type);
        EXPECT_EQ(viewOf(inventory())->getTabBar()->getSelectTag(), c.tab) << "type " << c.type;
        // The expected pack follows the tab, not the type asked for: type 5 lands on tab 0 and
        // must show pack type 1, while type 3 on tab 1 shows its own pack.
        EXPECT_EQ(inventory()->currentActorPack(), packOfType(c.tab == 0 ? 1 : c.type)) << "type " << c.type;
    }
    // A tab index outside 0 to 3 (none of the bar's) shows the equipment pack.
    viewOf(inventory())->getTabBar()->setBtnTag(5, true);
    EXPECT_EQ(inventory()->currentActorPack(), packOfType(1));
}

TEST_F(PackRoadTest, EquipmentSortsTrumpsFirstAndOtherPacksByOwnedIdWithTheGuidesArticleInFront) {
    // The pack already holds an iron sword. With these two added there is one trump, one sword of
    // higher grade and one of lower, enough to tell the first two sorting rules apart.
    giveEquipment(kSteelSword);
    giveEquipment(kTalisman);
    openInventory();
    // Trumps first; then higher grade; the pack's properties (grade 0) last.
    const std::vector<int> sorted = articleIds(packGrid());
    // Guards the three index reads that follow; a shorter list would be read past its end.
    ASSERT_GE(sorted.size(), 3u);
    EXPECT_EQ((std::vector<int>{sorted[0], sorted[1], sorted[2]}), (std::vector<int>{kTalisman, kSteelSword, kIronSword}));

    // Three outcomes are told apart: owned and in the shown pack moves to the front, not owned at
    // all is reported to the guide as -1, and owned but in another pack does neither.
    const struct {
        const char* name;
        int guided;
        int first;          // the first tile's article; 0 for the sorted order
        bool toldMinusOne;  // the guide hears -1
    } cases[] = {
        {"an owned article of the shown pack comes first", kIronSword, kIronSword, false},
        {"an article the player does not own: the guide hears -1", kIronOre, 0, true},
        {"an owned article of another pack keeps the order", kWildHerb, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZQAI::getAI()->setArticleId(c.guided);
        // The guide's counter also runs for calls made before this point, so only its growth
        // across the reload says anything about this case.
        const unsigned calls = ZQAI::getAI()->getPackArticleCalls();
        inventory()->reloadData();
        EXPECT_EQ(articleIds(packGrid()).front(), c.first ? c.first : sorted.front());
        EXPECT_EQ(ZQAI::getAI()->getPackArticleCalls() > calls, c.toldMinusOne);
        if (c.toldMinusOne) EXPECT_EQ(ZQAI::getAI()->getLastPackArticleCall().first, -1);
        // Drops the guided article, so that the next case starts from the plain sorted order.
        guide_testing::resetGuide();
    }
}

// ---- unlocking

TEST_F(PackRoadTest, TheUnlockRowAsksItsPriceWhenTokenAndGoldTogetherReachIt) {
    // The bound is inclusive: 30 + 20 meets 50 and 30 + 19 = 49 does not. In the last case
    // 5000000000 + 1 is above the 32-bit limit of 4294967295, so the sum, the comparison and the
    // text of the question must all keep 64 bits.
    const struct {
        const char* name;
        long long token;
        long long gold;
        long long cost;
        bool asked;
    } cases[] = {
        {"token and gold together exactly the price", 30, 20, 50, true},
        {"one below the price", 30, 19, 50, false},
        {"a price beyond 32 bits, met", 5000000000LL, 1, 5000000001LL, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setMeans(c.token, c.gold);
        // Only the client's price is set, which is enough because no case here lets a request go
        // out. setPackDefinition would not do: it takes the cost as an int, too narrow for
        // 5000000001.
        packOfType(1)->getPack()->setCost(c.cost);
        openInventory();
        tapTile(inventory()->getUnlockGT(), 2);
        if (c.asked) {
            ASSERT_NE(alert(), nullptr) << testing_support::shownMessage();
            EXPECT_NE(testing_support::shownMessage().find(std::to_string(c.cost)), std::string::npos)
                << testing_support::shownMessage();
            tapAlertButton(0);  // declined: nothing is sent
            stepFrames(5);
            EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
        } else {
            EXPECT_EQ(alert(), nullptr);
            EXPECT_TRUE(showing(LOC_TEXT("VC_ROLEPACK_001"))) << testing_support::shownMessage();
        }
        // An alert or refusal left standing would be found by the next case's checks and answer in
        // place of its own.
        clearMessages();
        TMView::getInstance()->dismiss();
        stepFrames(30);
    }
}

TEST_F(PackRoadTest, AnAgreedUnlockIsPaidInTokenThenGoldAndGrowsThePackAtTheServer) {
    setPackDefinition(4, 8, 40);
    // The price is 40: the 30 token go first and the remaining 10 come from gold, which leaves 0
    // and 90.
    setMeans(30, 100);
    openInventory(4);
    tapTile(inventory()->getUnlockGT(), 0);
    ASSERT_NE(alert(), nullptr);
    // Another tab chosen before the answer: the pack asked about is the one unlocked.
    inventory()->selectPackType(1);
    // Button 1 agrees and button 0 declines, here as in the other questions of these tests.
    tapAlertButton(1);
    waitForReplies();
    const Json::Value pack = serverPack(4);
    EXPECT_EQ(pack["pack"]["size"].asInt(), 12);
    EXPECT_EQ(pack["pack"]["cost"].asInt(), 80);  // the template's next price
    serverRole([](standin::Role& r) {
        EXPECT_EQ(r.token, 0);
        EXPECT_EQ(r.gold, 90);
    });
    // The equipment pack was on show when the answer came. Had the answer gone by the current tab,
    // this pack would have grown and the herb pouch would still have 8 cells.
    EXPECT_EQ(serverPack(1)["pack"]["size"].asInt(), 24) << "the equipment pack stays";
}

// ---- the sell and store modes

TEST_F(PackRoadTest, TheSecondButtonEntersSellModeOrBesideTheWarehouseStoreMode) {
    const struct {
        const char* name;
        bool bank;
        int mode;
        const char* title;
    } cases[] = {
        {"the inventory alone: sell", false, RolePackController::kStateSell, "BTN_083"},
        {"beside the warehouse: store", true, RolePackController::kStateStore, "BTN_082"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The comma operator opens the bank for its effect and then yields the inventory's view
        // beside it, so that both branches give the same kind of view.
        RolePackView* view = c.bank ? (openBank(), viewOf(inventory())) : openInventory();
        stepFrames(2);
        EXPECT_TRUE(showing(LOC_TEXT(c.title)));
        press(view->getNormalNode()->getButton2());
        EXPECT_EQ(inventory()->getState(), c.mode);
        // Both modes collect several tiles before anything is sent, so the grid has to leave
        // single choice; cancelling puts it back, as checked further down.
        EXPECT_EQ(packGrid()->getChoiceMode(), kGridTileMultipleChoice);
        EXPECT_FALSE(view->getNormalNode()->isVisible());
        EXPECT_EQ(view->getSellNode()->isVisible(), !c.bank);
        EXPECT_EQ(view->getStoreNode()->isVisible(), c.bank);
        // The same button in the mode's place: its cancel button, back to normal.
        press(c.bank ? view->getStoreNode()->getButton1() : view->getSellNode()->getButton1());
        EXPECT_EQ(inventory()->getState(), RolePackController::kStateNormal);
        EXPECT_EQ(packGrid()->getChoiceMode(), kGridTileSingleChoice);
        TMView::getInstance()->dismiss();
        stepFrames(30);
    }
}

TEST_F(PackRoadTest, ChoosingInSellAndStoreModeFollowsTheItemsRules) {
    // The two modes ask different things of an item. Selling needs it sellable and not frozen,
    // storing needs it bankable, and being frozen does not stop it. An empty change leaves the
    // sword as it came.
    const struct {
        const char* name;
        int mode;
        int article;
        std::function<void(ActorArticleVO*)> change;
        bool chosen;
        const char* refusal;  // "" for none
    } cases[] = {
        {"sell: a sellable sword", RolePackController::kStateSell, kIronSword, nullptr, true, ""},
        {"sell: a frozen one", RolePackController::kStateSell, kIronSword,
         [](ActorArticleVO* item) { item->setFrozen(true); }, false, "VC_ROLEPACK_003"},
        {"sell: one not sellable", RolePackController::kStateSell, kIronSword,
         [](ActorArticleVO* item) { item->getArticle()->setSellable(false); }, false, "VC_ROLEPACK_003"},
        {"store: a bankable sword", RolePackController::kStateStore, kIronSword, nullptr, true, ""},
        {"store: one not bankable", RolePackController::kStateStore, kIronSword,
         [](ActorArticleVO* item) { item->getArticle()->setBankable(false); }, false, "VC_ROLEPACK_006"},
        {"store: a frozen but bankable one", RolePackController::kStateStore, kIronSword,
         [](ActorArticleVO* item) { item->setFrozen(true); }, true, ""},
    };
    openInventory();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ActorArticleVO* item = itemOf(1, c.article);
        ASSERT_NE(item, nullptr);
        if (c.change) c.change(item);
        // The mode is set directly and not through the button, so that store mode can be tried
        // without the warehouse beside the inventory.
        inventory()->setState(c.mode);
        tapTile(packGrid(), tileOf(c.article));
        EXPECT_EQ(packGrid()->getMultiSelectedItems()->count(), c.chosen ? 1u : 0u);
        if (*c.refusal) {
            EXPECT_TRUE(showing(LOC_TEXT(c.refusal))) << testing_support::shownMessage();
        } else {
            EXPECT_EQ(runningScene()->getChildByTag(ce::kResultMsgTag), nullptr) << testing_support::shownMessage();
        }
        // The cases share one sword and its definition, so each change is undone here. Otherwise
        // the frozen flag of the second case would decide the third.
        item->setFrozen(false);
        item->getArticle()->setSellable(true);
        item->getArticle()->setBankable(true);
        clearMessages();
        // Leaving the mode drops the chosen tiles; one carried over would spoil the exact counts
        // of the next case.
        inventory()->setState(RolePackController::kStateNormal);
    }
}

TEST_F(PackRoadTest, ATrumpAsksBeforeItsSaleAndIsChosenOnlyAfterTheSecondButton) {
    // Made sellable so that the tap reaches the question. An article that is not sellable is
    // refused outright, as the rules above show.
    giveEquipment(kTalisman)->getArticle()->setSellable(true);
    openInventory();
    inventory()->setState(RolePackController::kStateSell);
    const int trump = tileOf(kTalisman);
    ASSERT_GE(trump, 0);
    // The order matters: declining first leaves the trump unchosen, so the second tap asks again,
    // and agreeing last leaves it chosen for the step after the loop.
    for (int answer : {0, 1}) {
        SCOPED_TRACE(answer);
        tapTile(packGrid(), trump);
        ASSERT_NE(alert(), nullptr);
        EXPECT_TRUE(showing(LOC_FORMAT("VC_ROLEPACK_005", itemOf(1, kTalisman)->getArticle()->getName())));
        EXPECT_EQ(packGrid()->getMultiSelectedItems()->count(), 0u);
        // Until the question is answered the tile waits apart from the chosen ones. Either answer
        // empties this place, and only agreement moves the tile into the choice.
        EXPECT_EQ(inventory()->getPendingSelection(), packGrid()->getTile(trump));
        tapAlertButton(answer);
        ce::removeAlert();
        EXPECT_EQ(inventory()->getPendingSelection(), nullptr);
        EXPECT_EQ(packGrid()->getMultiSelectedItems()->count(), answer == 1 ? 1u : 0u);
    }
    // A chosen tile is let go without asking again.
    tapTile(packGrid(), trump);
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(packGrid()->getMultiSelectedItems()->count(), 0u);
}

TEST_F(PackRoadTest, ATabChangeDuringTheSaleConfirmationForgetsTheWaitingTile) {
    giveEquipment(kTalisman)->getArticle()->setSellable(true);
    openInventory();
    inventory()->setState(RolePackController::kStateSell);
    tapTile(packGrid(), tileOf(kTalisman));
    ASSERT_NE(alert(), nullptr);
    // The question stays open across the tab change and can still be answered, so the waiting tile
    // has to be forgotten with the old grid. The agreement below then finds nothing to choose.
    viewOf(inventory())->getTabBar()->setBtnTag(2, true);
    EXPECT_EQ(inventory()->getPendingSelection(), nullptr);
    tapAlertButton(1);
    EXPECT_EQ(packGrid()->getMultiSelectedItems()->count(), 0u);
}

TEST_F(PackRoadTest, ATabChangeInSellModeReturnsToNormalAndDropsTheChoice) {
    RolePackView* view = openInventory();
    press(view->getNormalNode()->getButton2());
    tapTile(packGrid(), tileOf(kIronSword));
    ASSERT_EQ(packGrid()->getMultiSelectedItems()->count(), 1u);
    // Taken after the tap and just before the tab change, so that the exact difference of one
    // below belongs to the change alone.
    const unsigned guideCalls = ZQAI::getAI()->getPackArticleCalls();
    // Tab 3 holds pack type 4, the herb pouch, as expected below.
    viewOf(inventory())->getTabBar()->setBtnTag(3, true);
    EXPECT_EQ(inventory()->getState(), RolePackController::kStateNormal);
    EXPECT_TRUE(view->getNormalNode()->isVisible());
    EXPECT_EQ(inventory()->currentActorPack(), packOfType(4));
    EXPECT_EQ(packGrid()->getMultiSelectedItems()->count(), 0u);
    EXPECT_EQ(ZQAI::getAI()->getPackArticleCalls(), guideCalls + 1);
    EXPECT_EQ(ZQAI::getAI()->getLastPackArticleCall().first, 2);
}

TEST_F(PackRoadTest, TheSaleSellsTheChosenItemsToTheShopInTheOrderChosen) {
    giveEquipment(kSteelSword);
    RolePackView* view = openInventory();
    long long before = 0;
    // The sale is judged by the growth in money, so the sum the role starts with does not matter.
    serverRole([&](standin::Role& r) { before = r.money; });
    // Nothing chosen: nothing is sent and the mode stays.
    press(view->getNormalNode()->getButton2());
    press(view->getSellNode()->getButton2());
    EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
    EXPECT_EQ(inventory()->getState(), RolePackController::kStateSell);

    // The ids are read while the items are still in the client's pack; after the sale itemOf would
    // return null for them.
    const int sword = itemOf(1, kSteelSword)->getId();
    const int iron = itemOf(1, kIronSword)->getId();
    // A sword of level 1 is chosen without a question, unlike the steel sword after it.
    tapTile(packGrid(), tileOf(kIronSword));
    // A sword of level 2 or more counts as strengthened: it asks first.
    tapTile(packGrid(), tileOf(kSteelSword));
    ASSERT_NE(alert(), nullptr);
    tapAlertButton(1);
    ce::removeAlert();
    ASSERT_EQ(packGrid()->getMultiSelectedItems()->count(), 2u);
    press(view->getSellNode()->getButton2());
    // The mode ends with the press itself, before any reply has been awaited.
    EXPECT_EQ(inventory()->getState(), RolePackController::kStateNormal);
    waitForReplies();
    const Json::Value pack = serverPack(1);
    EXPECT_FALSE(pack["equipments"].isMember(std::to_string(sword)));
    EXPECT_FALSE(pack["equipments"].isMember(std::to_string(iron)));
    // The two swords bring 450 and 150, so the money must grow by 600 in all.
    serverRole([&](standin::Role& r) { EXPECT_EQ(r.money, before + 450 + 150); });
}

TEST_F(PackRoadTest, StoreModeMovesTheChosenItemsIntoTheBank) {
    ASSERT_NE(openBank(), nullptr);
    RolePackView* pack = viewOf(inventory());
    // The tab is chosen before the mode is entered, because a tab change returns the inventory to
    // normal.
    inventory()->selectPackType(4);
    press(pack->getNormalNode()->getButton2());
    ASSERT_EQ(inventory()->getState(), RolePackController::kStateStore);
    const int herb = itemOf(4, kWildHerb)->getId();
    tapTile(packGrid(), 0);
    press(pack->getStoreNode()->getButton2());
    EXPECT_EQ(inventory()->getState(), RolePackController::kStateNormal);
    waitForReplies();
    EXPECT_FALSE(serverPack(4)["properties"].isMember(std::to_string(herb)));
    // The server must both list the item under the bank and name the bank as its owner. An entry
    // that was merely copied over would still carry the old pack's id.
    EXPECT_EQ(serverPack(5)["properties"][std::to_string(herb)]["actorPackId"], serverPack(5)["id"]);
}

TEST_F(PackRoadTest, ATouchedItemOpensItsDetailOnTheLeftOnlyInNormalMode) {
    openInventory();
    tapTile(packGrid(), tileOf(kIronSword));
    stepFrames(30);
    // The detail view exists whether shown or not; having a parent is the sign that it is on
    // screen.
    EXPECT_NE(viewOf(screens()->getArticleDetailController())->getParent(), nullptr);
    EXPECT_EQ(ZQAI::getAI()->getLastPackArticleCall().first, 3);
    // The first half leaves the detail open, so everything is closed before sell mode is tried.
    // Otherwise the check for no detail would see the earlier one.
    TMView::getInstance()->dismiss();
    stepFrames(30);
    openInventory();
    inventory()->setState(RolePackController::kStateSell);
    tapTile(packGrid(), tileOf(kIronSword));
    stepFrames(30);
    EXPECT_EQ(viewOf(screens()->getArticleDetailController())->getParent(), nullptr);
}

// ---- wearability marks

TEST_F(PackRoadTest, BesideTheEquipmentOrTrumpScreenEquipmentTilesAreMarkedByTheMountChecks) {
    giveEquipment(kSteelSword);
    giveEquipment(kTalisman);
    // Built from an id alone, this figure has no profession that the iron sword accepts, which is
    // what the case of another profession needs.
    ActorMercenaryVO* mercenary = ActorMercenaryVO::createWithJsonValue(game_test::parsed(R"({"id": 77})"));
    mercenary->retain();  // across the frames below
    // Two marks are told apart: tile_x.png for the wrong profession, tile_m.png for a level too
    // low or a piece of a kind the screen does not take. In the mercenary's case the level of 1 is
    // enough for the iron sword, so only the profession speaks against it.
    const struct {
        const char* name;
        bool equipmentScreen;  // else the trump screen
        FigureVO* target;
        int level;
        int article;
        const char* mark;
    } cases[] = {
        {"equipment: a fitting sword", true, actor(), 1, kIronSword, ""},
        {"equipment: a sword above the player's level", true, actor(), 1, kSteelSword, "tile_m.png"},
        {"equipment: every trump", true, actor(), 20, kTalisman, "tile_m.png"},
        {"equipment: a sword made for another profession", true, mercenary, 1, kIronSword, "tile_x.png"},
        {"trump: any other equipment", false, actor(), 20, kIronSword, "tile_m.png"},
        {"trump: a trump above the player's level", false, actor(), 1, kTalisman, "tile_m.png"},
        {"trump: a trump that fits", false, actor(), 20, kTalisman, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        actor()->getLevel()->setLevel(c.level);
        if (c.equipmentScreen) {
            EquipmentController* equipment = screens()->getEquipmentController();
            TMView::getInstance()->showView(screens()->createTabbar(kTabbarActor), viewOf(equipment),
                                            viewOf(inventory()));
            stepFrames(30);
            // A team of one, selected at index 0, makes the case's target the figure for whom the
            // marks are worked out.
            engine::Array* team = engine::Array::create();
            team->addObject(c.target);
            viewOf(equipment)->getRoleBar()->setData(team);
            viewOf(equipment)->getRoleBar()->setSelectedIndex(0, false);
        } else {
            TMView::getInstance()->showView(screens()->createTabbar(kTabbarActor), viewOf(screens()->getTrumpController()),
                                            viewOf(inventory()));
            stepFrames(30);
        }
        // Marks are made while the grid is filled. The level and the selected figure may have
        // changed since, so the grid is filled again before its marks are read.
        inventory()->reloadData();
        EXPECT_EQ(markOf(packGrid()->getTile(tileOf(c.article))), c.mark);
        // Taking the filter away must also clear marks already drawn, not just stop new ones.
        inventory()->clearGridTileFilter();
        EXPECT_EQ(markOf(packGrid()->getTile(tileOf(c.article))), "");
        TMView::getInstance()->dismiss();
        stepFrames(30);
    }
    // Gives back the reference taken before the table, now that no case needs the figure any more.
    mercenary->release();
    // Without either screen, no marks.
    openInventory();
    EXPECT_EQ(markOf(packGrid()->getTile(tileOf(kTalisman))), "");
}

// ---- the warehouse

TEST_F(PackRoadTest, TheBankListsEquipmentFirstThenPropertiesEachByDefinitionIdDescending) {
    openBank();
    // Descending ids hold within each group, not across the list: the herb, 2003, has the highest
    // id of all and still stands behind both pieces of equipment, 1201 and 1002.
    EXPECT_EQ(articleIds(bankGrid()), (std::vector<int>{kTalisman, kSteelSword, kWildHerb, kIronOre}));
    EXPECT_EQ(warehouse()->getState(), WarehouseController::kStateBrowse);
    EXPECT_FALSE(viewOf(warehouse())->getTipsLabel()->isVisible());
}

TEST_F(PackRoadTest, TheBankGridHasARowForEveryFourCellsAndItsUnlockRowWhileItCosts) {
    // The same rounding as in the inventory: 10 cells need 3 rows. A cost of 1 is already enough
    // for the unlock row, so the line runs between 0 and 1.
    const struct {
        int size;
        int cost;
        int rows;
        bool unlockRow;
    } cases[] = {{12, 50, 3, true}, {10, 0, 3, false}, {4, 1, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        setPackDefinition(5, c.size, c.cost);
        openBank();
        ASSERT_NE(bankGrid(), nullptr);
        EXPECT_EQ(bankGrid()->getRows(), c.rows);
        EXPECT_EQ(warehouse()->getUnlockGT()->getParent() != nullptr, c.unlockRow);
        TMView::getInstance()->dismiss();
        stepFrames(30);
    }
}

TEST_F(PackRoadTest, ABankWithoutCellsOpensOnEntryAtNoCostAndAsksItsPriceOtherwise) {
    const struct {
        const char* name;
        int cost;
        long long means;
        bool asked;
        const char* refusal;
        int sizeAfter;  // at the server, after the entry
    } cases[] = {
        // First, so that no page of an earlier case stands behind it.
        {"cost 50 with 49: refused", 50, 49, false, "VC_WAREHOUSE_001", 0},
        {"cost 0: opened at once", 0, 0, false, "", 4},
        {"cost 50 with 50: asked first", 50, 50, true, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The size is put back to 0 at both ends for each case, since an earlier one may have
        // opened the bank to 4 cells.
        setPackDefinition(5, 0, c.cost);
        setMeans(0, c.means);
        openBank();
        EXPECT_EQ(alert() != nullptr, c.asked) << testing_support::shownMessage();
        if (c.asked) EXPECT_TRUE(showing(LOC_FORMAT("VC_WAREHOUSE_002", static_cast<long long>(c.cost))));
        EXPECT_EQ(showing(LOC_TEXT("VC_WAREHOUSE_001")), *c.refusal != '\0') << testing_support::shownMessage();
        // openBank has already awaited the replies, so a free unlock sent on entry shows here as 4
        // cells, while a refusal or an open question leaves 0.
        EXPECT_EQ(serverPack(5)["pack"]["size"].asInt(), c.sizeAfter);
        if (c.cost > 0) {
            // The page stands, no cells and its lock row, whatever the answer: it can be
            // tried again.
            EXPECT_EQ(bankGrid(), nullptr);
            EXPECT_TRUE(warehouse()->getUnlockGT()->isRunning());
        }
        if (*c.refusal) {
            // With the price at hand, the lock row asks it.
            clearMessages();
            setMeans(0, c.cost);
            tapTile(warehouse()->getUnlockGT(), 1);
            EXPECT_NE(alert(), nullptr) << testing_support::shownMessage();
        }
        if (c.asked) {
            // The 50 gold just cover the price of 50, so the server ends with 0 gold and a bank of
            // 4 cells.
            tapAlertButton(1);
            waitForReplies();
            EXPECT_EQ(serverPack(5)["pack"]["size"].asInt(), 4);
            serverRole([](standin::Role& r) { EXPECT_EQ(r.gold, 0); });
        }
        clearMessages();
        TMView::getInstance()->dismiss();
        stepFrames(30);
    }
}

TEST_F(PackRoadTest, TheBanksUnlockRowAsksOnlyWhenTokenAndGoldReachThePrice) {
    // Both sums are given as token with no gold, against the bank's own price of 50: the first
    // meets it exactly and the second falls one short.
    for (long long means : {50LL, 49LL}) {
        SCOPED_TRACE(means);
        setMeans(means, 0);
        openBank();
        tapTile(warehouse()->getUnlockGT(), 1);
        EXPECT_EQ(alert() != nullptr, means >= 50);
        if (means < 50) EXPECT_TRUE(showing(LOC_TEXT("VC_WAREHOUSE_001")));
        clearMessages();
        TMView::getInstance()->dismiss();
        stepFrames(30);
    }
}

TEST_F(PackRoadTest, BatchOutKeepsItsChoiceOpenUntilItemsAreChosenThenTakesThemOut) {
    WarehouseView* view = openBank();
    // The second button has two jobs: in browse it enters the batch, and in the batch it confirms
    // the choice. Its title changes accordingly, as the check below shows.
    press(view->getButton2());
    ASSERT_EQ(warehouse()->getState(), WarehouseController::kStateBatchOut);
    EXPECT_TRUE(view->getTipsLabel()->isVisible());
    EXPECT_TRUE(showing(LOC_TEXT("BTN_006")));
    // Confirming with nothing chosen keeps the mode and sends nothing.
    press(view->getButton2());
    EXPECT_EQ(warehouse()->getState(), WarehouseController::kStateBatchOut);
    EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
    // A touch in batch mode chooses and never opens the detail.
    tapTile(bankGrid(), 1);
    // Tiles 1 and 3 are the steel sword and the ore, one of each kind, so the same request has to
    // bring them back to different packs: the sword to type 1 and the ore to type 2.
    tapTile(bankGrid(), 3);
    stepFrames(30);
    EXPECT_EQ(viewOf(screens()->getArticleDetailController())->getParent(), nullptr);
    ASSERT_EQ(bankGrid()->getMultiSelectedItems()->count(), 2u);
    // The ids, not the records: the reply takes the moved items out of the bank's pack.
    const std::string sword =
        std::to_string(static_cast<ActorArticleVO*>(bankGrid()->getData()->objectAtIndex(1))->getId());
    const std::string ore = std::to_string(static_cast<ActorArticleVO*>(bankGrid()->getData()->objectAtIndex(3))->getId());
    press(view->getButton2());
    EXPECT_EQ(warehouse()->getState(), WarehouseController::kStateBrowse);
    waitForReplies();
    EXPECT_FALSE(serverPack(5)["equipments"].isMember(sword));
    EXPECT_TRUE(serverPack(1)["equipments"].isMember(sword));
    EXPECT_TRUE(serverPack(2)["properties"].isMember(ore));
}

TEST_F(PackRoadTest, TheBanksFirstButtonTidiesInBrowseAndCancelsTheBatch) {
    WarehouseView* view = openBank();
    // Enters the batch so that the first button can be seen cancelling; once back in browse the
    // same button tidies.
    press(view->getButton2());
    press(view->getButton1());
    EXPECT_EQ(warehouse()->getState(), WarehouseController::kStateBrowse);
    EXPECT_TRUE(showing(LOC_TEXT("BTN_069")));
    // Cancelling stays with the client. The tidy request must not go out on the press that leaves
    // the batch.
    EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
    // The tidy request goes out: the server, which no longer lists the bank under
    // that id, refuses it, and the refusal shows.
    const std::string bank = std::to_string(packOfType(5)->getId());
    serverRole([&](standin::Role& r) {
        // The bank is copied under a new key before the old one goes, for example from 105 to
        // 1105. The server still has its contents but cannot find the id the client sends.
        r.packs["1" + bank] = r.packs[bank];
        r.packs.removeMember(bank);
    });
    press(view->getButton1());
    waitForReplies();
    EXPECT_NE(runningScene()->getChildByTag(ce::kResultMsgTag), nullptr) << "the tidy request's refusal";
}

// The server puts the bank's stacks of one article together; the bank page shows
// the tidied bank at once, the inventory beside it is not what changed.
TEST_F(PackRoadTest, TidyingTheBankShowsItsStacksPutTogether) {
    // A second stack of ore in the bank, at both ends.
    ActorPackVO* bankPack = packOfType(5);
    // Well above the ids giveEquipment hands out from 9000, so the two do not meet. The JSON text
    // below repeats the number and must be changed together with it.
    const int id = 9500;
    const std::string json = R"({"id": 9500, "articleId": 501, "count": 5, "level": 1, "actorPackId": )" +
                             std::to_string(bankPack->getId()) + "}";
    bankPack->updateActorArticle(ActorPropertyVO::createWithJsonValue(game_test::parsed(json)));
    serverRole([&](standin::Role& r) {
        r.packs[std::to_string(bankPack->getId())]["properties"][std::to_string(id)] = game_test::parsed(json);
    });
    WarehouseView* view = openBank();
    // Proves that two separate ore stacks are shown before the tidy; without this the later single
    // stack would say nothing.
    ASSERT_EQ(articleIds(bankGrid()), (std::vector<int>{kTalisman, kSteelSword, kWildHerb, kIronOre, kIronOre}));

    press(view->getButton1());
    waitForReplies();
    EXPECT_EQ(articleIds(bankGrid()), (std::vector<int>{kTalisman, kSteelSword, kWildHerb, kIronOre}));
    ASSERT_NE(bankGrid()->getTile(3), nullptr);
    EXPECT_EQ(bankGrid()->getTile(3)->getLabel()->getString(), "8") << "3 and 5 in one stack";
    // Herb and ore remain as one stack each. The next check asks the same of the client's pack, so
    // that the merged stack is gone from its records and not just from the grid.
    EXPECT_EQ(serverPack(5)["properties"].size(), 2u);
    EXPECT_EQ(packOfType(5)->getProperties()->count(), 2u);
}

TEST_F(PackRoadTest, ABankItemTouchedInBrowseOpensItsDetailOnTheRight) {
    openBank();
    tapTile(bankGrid(), 0);
    stepFrames(30);
    ArticleDetailController* detail = screens()->getArticleDetailController();
    ASSERT_NE(viewOf(detail)->getParent(), nullptr);
    // The centres are compared, so the detail has to stand to the right of the bank whatever the
    // exact widths of the two pages.
    EXPECT_GT(worldCentre(viewOf(detail)).x, worldCentre(viewOf(warehouse())).x);
}

// ---- pictures

// With ZELK_SCREENSHOT_DIR set, each inventory mode and the bank are written there.
TEST_F(PackRoadTest, TheInventoryModesAndTheBankDraw) {
    // Switched on before the first frame that is to be kept, as the pictures need the scene drawn
    // and not just stepped.
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    giveEquipment(kSteelSword);
    giveEquipment(kTalisman);
    EquipmentController* equipment = screens()->getEquipmentController();
    TMView::getInstance()->showView(screens()->createTabbar(kTabbarActor), viewOf(equipment), viewOf(inventory()));
    stepFrames(30);
    engine::Array* team = engine::Array::create();
    team->addObject(actor());
    viewOf(equipment)->getRoleBar()->setData(team);
    viewOf(equipment)->getRoleBar()->setSelectedIndex(0, false);
    // Fills the grid again now that the role bar has the player selected, so that the first
    // picture carries the marks made for that figure.
    inventory()->reloadData();
    stepFrames(60);
    testing_support::keepFrame("pack-normal.png");
    press(viewOf(inventory())->getNormalNode()->getButton2());
    tapTile(packGrid(), tileOf(kIronSword));
    // The tile behind the iron sword belongs to the pack's properties, which sort last. It is
    // chosen without a question, so the count of 2 is reached without an answer.
    tapTile(packGrid(), tileOf(kIronSword) + 1);
    EXPECT_EQ(packGrid()->getMultiSelectedItems()->count(), 2u);
    stepFrames(60);
    testing_support::keepFrame("pack-sell.png");
    TMView::getInstance()->dismiss();
    stepFrames(30);

    openBank();
    press(viewOf(inventory())->getNormalNode()->getButton2());
    inventory()->selectPackType(4);
    // The change to the herb pouch has ended the mode entered before it, so the button is pressed
    // a second time to be in store mode for the picture.
    press(viewOf(inventory())->getNormalNode()->getButton2());
    tapTile(packGrid(), 0);
    stepFrames(60);
    testing_support::keepFrame("pack-store.png");
    // The bank enters its batch while the inventory is still in store mode; the two pages keep
    // their own modes and choices.
    press(viewOf(warehouse())->getButton2());
    tapTile(bankGrid(), 0);
    tapTile(bankGrid(), 2);
    stepFrames(60);
    testing_support::keepFrame("bank-batch.png");
    // The bank's right edge may pass the inventory's left edge by at most one unit, which allows
    // for rounding but not for overlapping pages.
    EXPECT_LE(viewOf(warehouse())->boundingBox().getMaxX(), viewOf(inventory())->boundingBox().getMinX() + 1);
}
