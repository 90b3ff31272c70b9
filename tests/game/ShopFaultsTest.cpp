// The shops, the mall and the buy dialog when the game server does not answer:
// each request's loading message goes, "S_ABORTED_CONNECTION" shows, and nothing
// is taken or replaced.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FlowTestSupport.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEUtil/CEUtil.h"
#include "game/controller/EquipmentShopController.h"
#include "game/controller/MallController.h"
#include "game/controller/PropertyShopController.h"
#include "game/controller/ShopDetailController.h"
#include "game/util/ViewManager.h"
#include "game/view/control/TMView.h"

using flow_test::FlowFixture;
using flow_test::gameReply;
using testing_support::StandInReply;

namespace {

// The actor can pay: the purchase test asks a price of 120 against this 500, so an unchanged 500
// at the end comes from the lost reply and not from a lack of money. Its pack has type 1, the
// packType that the offer names.
const char* const kActor = R"({"id": 7, "money": 500, "gold": 50,
    "packs": {"80": {"id": 80, "type": 1, "pack": {"id": 1, "size": 24}}}})";

class ShopFaultsTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        // The frames are added before any test opens a view.
        for (const char* frame : {"item_bg_005_normal.png", "item_bg_005_hl.png", "item_bg_001.png"}) {
            testing_support::addFrame(frame, 30, 30);
        }
        openSession();
        holdActor(kActor);
    }
    // The view is dismissed while the engine fixture is still up, so this comes before the base
    // class takes its part down.
    void TearDown() override {
        TMView::getInstance()->dismiss();
        FlowFixture::TearDown();
    }
    // A failed assertion ends this helper alone; the test that called it runs on to its own
    // checks.
    void waitForReplies() {
        ASSERT_TRUE(testing_support::runWhileLoading());
    }
};

TEST_F(ShopFaultsTest, AListWithoutAnAnswerShowsTheAbortedConnectionAndKeepsItsRows) {
    ViewManager* screens = ViewManager::getInstance();
    // The three controllers have different types, so each case wraps its opening and its rows in
    // functions. The rows are fetched when the check runs, after the view has been opened, and not
    // when the table is built.
    const struct {
        const char* cmd;
        std::function<void()> open;
        std::function<engine::Array*()> rows;
    } cases[] = {
        {"equipmentShop", [screens] { screens->openEquipmentShopView(202); },
         [screens] { return screens->getEquipmentShopController()->getItems(); }},
        {"propertyShop", [screens] { screens->openPropertyShopView(202); },
         [screens] { return screens->getPropertyShopController()->getItems(); }},
        {"itemsInMall", [screens] { screens->openMallView(); },
         [screens] { return screens->getMallController()->getMallItems(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cmd);
        // A message left by the case before would satisfy the check for this one, so it is taken
        // off the scene first.
        if (engine::Node* earlier = runningScene()->getChildByTag(ce::kResultMsgTag)) earlier->removeFromParent();
        // The dropped reply must be in place before the view opens, because opening is what sends
        // the request. Each command belongs to one case, which is why one request is the right
        // count every time.
        replyGame(c.cmd, StandInReply::dropped());
        c.open();
        ASSERT_TRUE(untilGameRequests(c.cmd, 1));
        waitForReplies();
        EXPECT_TRUE(messageShows(LOC_TEXT("S_ABORTED_CONNECTION")));
        EXPECT_EQ(c.rows(), nullptr) << "no rows were ever given";
        TMView::getInstance()->dismiss();
        stepFrames(30);
    }
}

TEST_F(ShopFaultsTest, APurchaseWithoutAnAnswerTakesNothing) {
    ViewManager* screens = ViewManager::getInstance();
    // The shop's own list is answered, with no rows, so the one fault in this test is that of the
    // purchase.
    replyGame("equipmentShop", StandInReply::ok(gameReply(0, R"({"items": [], "currentPage": 1})")));
    screens->openEquipmentShopView(202);
    waitForReplies();
    stepFrames(30);
    ShopDetailController* dialog = screens->getShopDetailController();
    ShopDetailController::Offer offer;
    offer.articleID = 5101;
    offer.articleType = 1;
    offer.currency = 1;
    offer.price = 120;
    offer.packType = 1;
    offer.shopType = ShopDetailController::kNpcShop;
    // The dialog is filled by hand, since the empty shop has no row to tap. A purchase that went
    // through would leave 500 - 120 = 380.
    dialog->fill(nullptr, offer);
    replyGame("purchaseEquipmentFromShop", StandInReply::dropped());
    tap(testing_support::worldCentre(viewOf(dialog)->getPurchaseBtn()));
    ASSERT_TRUE(untilGameRequests("purchaseEquipmentFromShop", 1));
    EXPECT_EQ(gameRequests("purchaseEquipmentFromShop")[0].field("itemId"), "5101");
    // The offer sets no quantity; the dialog asks for one piece by itself.
    EXPECT_EQ(gameRequests("purchaseEquipmentFromShop")[0].field("quantity"), "1");
    waitForReplies();
    EXPECT_TRUE(messageShows(LOC_TEXT("S_ABORTED_CONNECTION")));
    EXPECT_EQ(GameData::getInstance()->getLeadingActor()->getMoney(), 500);
    EXPECT_EQ(dialog->getPendingCount(), 0u);
}

}  // namespace
