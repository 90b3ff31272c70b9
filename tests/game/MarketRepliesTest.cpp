// The market's replies that the stand-in world never gives: a withdrawal counts
// only when its value reads as JSON true; anything else fails with the generic
// message and leaves the offer, its row and its frozen item as they were. A further
// page refused or lost on the way is asked for again.

#include <gtest/gtest.h>

#include <string>

#include "FlowTestSupport.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/TradeItemVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "database/TestGameDatabase.h"
#include "game/controller/MMyTradeController.h"
#include "game/controller/MMyTradeDetailController.h"
#include "game/controller/MTradeController.h"
#include "game/controller/MTradeDetailController.h"
#include "game/util/ViewManager.h"
#include "game/view/control/TMView.h"

using flow_test::FlowFixture;
using flow_test::gameReply;
using testing_support::StandInReply;

namespace {

// The fixtures hang together: id 7 is the sellerId of the offers below, and pack 80 is the
// actorPackId their articles name. Change one and the other has to follow.
const char* const kActor = R"({"id": 7, "money": 500, "gold": 50,
    "packs": {"80": {"id": 80, "type": 1, "pack": {"id": 1, "size": 24}}}})";
// Both articles start frozen, so a withdrawal that counts shows as a flag that drops, and one that
// fails as a flag that stays.
const char* const kPage = R"({"currentPage": 1, "pageCount": 1, "totalCount": 2, "items": [
    {"id": 31, "name": "Iron Sword", "price": 40, "currency": 2, "sellerId": 7,
     "actorArticle": {"id": 501, "articleId": 1001, "actorPackId": 80, "frozen": true}},
    {"id": 32, "name": "Steel Sword", "price": 45, "currency": 2, "sellerId": 7,
     "actorArticle": {"id": 502, "articleId": 1002, "actorPackId": 80, "frozen": true}}]})";

class MarketRepliesTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        for (const char* frame : {"item_bg_005_normal.png", "item_bg_005_hl.png", "item_bg_001.png"}) {
            testing_support::addFrame(frame, 30, 30);
        }
        openSession();
        holdActor(kActor);
    }
    void TearDown() override {
        // An ASSERT that fails leaves a test before its own dismiss, so the screens are taken down
        // here as well, while the base fixture still stands.
        TMView::getInstance()->dismiss();
        FlowFixture::TearDown();
    }
    // The ASSERT ends only this helper. After a timeout the failure is recorded and the calling
    // test goes on.
    void waitForReplies() {
        ASSERT_TRUE(testing_support::runWhileLoading());
    }

    // As a member it is constructed before SetUp runs and destroyed after TearDown, so it outlasts
    // every screen step of a test.
    database_test::TestGameDatabase db;
};

// Each case shows the same two offers afresh, ends the sale of the second by a tap and then looks
// in four places: the list, the article's frozen flag, the item the detail holds and the message
// on the scene.
TEST_F(MarketRepliesTest, AWithdrawalCountsOnlyWhenItsValueIsJsonTrue) {
    ViewManager* screens = ViewManager::getInstance();
    // The text "true" and the number 1 are what a loose conversion to bool would let through. The
    // refusal carries a genuine true under code 8002, so the value alone must not decide either.
    const struct {
        const char* what;
        std::string reply;
        bool withdrawn;
    } cases[] = {
        {"true", gameReply(0, "true"), true},
        {"false", gameReply(0, "false"), false},
        {"a text", gameReply(0, R"("true")"), false},
        {"a number", gameReply(0, "1"), false},
        {"null", gameReply(0, "null"), false},
        {"a refusal", gameReply(8002, "true"), false},
    };
    // The request log is not emptied between cases, so the count waited for runs on from 1 to 6.
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The reply has to stand before showView, because showing the list is what sends its
        // request.
        replyGame("myTradeItems", StandInReply::ok(gameReply(0, kPage)));
        MMyTradeController* list = screens->getMMyTradeController();
        MMyTradeDetailController* detail = screens->getMMyTradeDetailController();
        TMView::getInstance()->showView(screens->createTabbar(kTabbarMarket), viewOf(list), viewOf(detail));
        waitForReplies();
        stepFrames(30);
        ASSERT_EQ(list->getTradeItemArray()->count(), 2u);
        auto* offer = static_cast<TradeItemVO*>(list->getTradeItemArray()->objectAtIndex(1));
        ASSERT_NE(offer->getActorArticle(), nullptr);
        offer->retain();  // the list lets go of it when it is withdrawn
        detail->onSetInfo(offer);
        replyGame("withdrawTradeItem", StandInReply::ok(c.reply));
        tap(testing_support::worldCentre(viewOf(detail)->getEndSaleBtn()));
        ASSERT_TRUE(untilGameRequests("withdrawTradeItem", ++sent));
        // The offer at index 1 of the page is item 32, so this also tells that the detail
        // withdraws its own item and not the first of the list.
        EXPECT_EQ(gameRequests("withdrawTradeItem").back().field("itemId"), "32");
        waitForReplies();
        EXPECT_EQ(list->getTradeItemArray()->count(), c.withdrawn ? 1u : 2u);
        EXPECT_EQ(offer->getActorArticle()->getFrozen(), !c.withdrawn);
        // After a failure the detail must still hold the very same object, not merely an equal
        // one.
        EXPECT_EQ(detail->getTradeItem(), c.withdrawn ? nullptr : offer);
        if (!c.withdrawn) EXPECT_NE(runningScene()->getChildByTag(ce::kResultMsgTag), nullptr) << "the failure shows";
        // Balances the retain above, and comes after the last check that reads the offer.
        offer->release();
        TMView::getInstance()->dismiss();
        // A message left on the scene would satisfy the next case's check that its failure shows,
        // for example when "a text" follows "false".
        if (engine::Node* shown = runningScene()->getChildByTag(ce::kResultMsgTag)) shown->removeFromParent();
        stepFrames(30);
    }
}

// Both lists page alike: the "more" row asks for the page after the last one a
// reply gave, so a page refused or lost on the way is asked for again (a middle
// page, not the one after it), and the row stays until a page comes (also when
// the page that failed is the last).
TEST_F(MarketRepliesTest, AFurtherPageRefusedOrLostIsAskedForAgainByTheMoreRow) {
    ViewManager* screens = ViewManager::getInstance();
    // The stated total is 5 whatever the page holds. With two pages the test ends with three
    // offers of those 5 and yet expects no more row, so the row must follow the page numbers and
    // not the total.
    auto page = [](int number, int pages, const std::string& items) {
        return gameReply(0, R"({"currentPage": )" + std::to_string(number) + R"(, "pageCount": )" +
                                std::to_string(pages) + R"(, "totalCount": 5, "items": [)" + items + "]}");
    };
    const std::string firstItems = R"({"id": 31, "name": "Iron Sword", "price": 40, "currency": 2, "sellerId": 7},
        {"id": 32, "name": "Steel Sword", "price": 45, "currency": 2, "sellerId": 7})";
    const std::string secondItems = R"({"id": 33, "name": "Oak Shield", "price": 20, "currency": 1, "sellerId": 7})";
    // Each list meets one lost and one refused reply, and one failure on a middle page and one on
    // the last.
    const struct {
        const char* what;
        const char* cmd;
        bool own;
        StandInReply failure;
        int pages;  // the page that fails is page 2
    } cases[] = {
        {"every offer, a middle page lost", "tradeItems", false, StandInReply::dropped(), 3},
        {"every offer, the last page refused", "tradeItems", false, StandInReply::ok(gameReply(8002)), 2},
        {"own offers, a middle page refused", "myTradeItems", true, StandInReply::ok(gameReply(8002)), 3},
        {"own offers, the last page lost", "myTradeItems", true, StandInReply::dropped(), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The two controllers are of different classes, so one branch is cast to the shared base
        // to give the conditional a common type. The detail views below need the same.
        TradeListController* list = c.own ? static_cast<TradeListController*>(screens->getMMyTradeController())
                                           : screens->getMTradeController();
        ce::CETableView* table = c.own ? viewOf(screens->getMMyTradeController())->getTableView()
                                       : viewOf(screens->getMTradeController())->getTableView();
        DialogView* detail = c.own ? static_cast<DialogView*>(viewOf(screens->getMMyTradeDetailController()))
                                   : viewOf(screens->getMTradeDetailController());
        replyGame(c.cmd, StandInReply::ok(page(1, c.pages, firstItems)));
        // Two cases share each command, so requests are counted from what the log already holds.
        const size_t sent = gameRequests(c.cmd).size();
        TMView::getInstance()->showView(screens->createTabbar(kTabbarMarket), list->getView(), detail);
        ASSERT_TRUE(untilGameRequests(c.cmd, sent + 1));
        waitForReplies();
        stepFrames(30);
        ASSERT_EQ(table->numberOfCells(), 3u) << "two offers and the more row";
        // Index 2 serves both taps, because the failed page adds no offer and the more row stays
        // behind the first two.
        auto tapMore = [&] {
            engine::TableViewCell* more = table->cellAtIndex(2);
            ASSERT_NE(more, nullptr);
            tap(testing_support::worldCentre(more));
        };

        replyGame(c.cmd, c.failure);
        tapMore();
        ASSERT_TRUE(untilGameRequests(c.cmd, sent + 2));
        waitForReplies();
        EXPECT_EQ(gameRequests(c.cmd).back().field("pageNum"), "2");
        EXPECT_TRUE(runningScene()->getChildByTag(ce::kResultMsgTag) || runningScene()->getChildByTag(ce::kAlertTag))
            << "the failure shows";
        while (runningScene()->getChildByTag(ce::kAlertTag)) ce::removeAlert();
        // The page number must not move on a failure: the next request is built from it, and a 2
        // here would make the retry ask for page 3 and skip the offer of page 2.
        EXPECT_EQ(list->getCurrentPage(), 1);
        // This asks the list, which supplies the table's row count, rather than the table itself.
        EXPECT_EQ(list->numberOfCellsInTableView(table), 3u) << "the more row stays";

        replyGame(c.cmd, StandInReply::ok(page(2, c.pages, secondItems)));
        tapMore();
        ASSERT_TRUE(untilGameRequests(c.cmd, sent + 3)) << "the more row asks again";
        waitForReplies();
        EXPECT_EQ(gameRequests(c.cmd).back().field("pageNum"), "2");
        EXPECT_EQ(list->getCurrentPage(), 2);
        EXPECT_EQ(list->getTradeItemArray()->count(), 3u);
        // Three offers are held by now: with three pages the more row makes 4, with two pages the
        // last one has come and 3 remain.
        EXPECT_EQ(table->numberOfCells(), c.pages > 2 ? 4u : 3u) << "a more row while pages remain";
        TMView::getInstance()->dismiss();
        if (engine::Node* shown = runningScene()->getChildByTag(ce::kResultMsgTag)) shown->removeFromParent();
        stepFrames(30);
    }
}

}  // namespace
