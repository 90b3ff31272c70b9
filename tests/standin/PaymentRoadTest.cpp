// The top-up screen of the real client against the stand-in world: a new guest
// in the game opens it, sees the world's options with the running promotions
// first, orders a web payment whose page opens, and a store result settled
// already is answered as such; the gold read after leaving is the server's.

#include <gtest/gtest.h>

#include <string>

#include "Models/model/LeadingActorVO.h"
#include "Models/model/MSGameUserInitDataVO.h"
#include "Models/model/TopupOption.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/platform/Device.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/controller/PaymentController.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "game/view/PaymentViewCell.h"
#include "game/view/control/TMView.h"
#include "ces/CEScrollView/CETableView.h"
#include "platform/GameLocalize.h"
#include "platform/NativeEntry.h"
#include "services/GameService.h"
#include "services/MasterService.h"
#include "standin/StandinTesting.h"
#include "support/Frames.h"

using standin_testing::ClientRoadFixture;

namespace {

const char* const kClientMac = "02:00:00:00:00:59";

class PaymentRoadTest : public ClientRoadFixture {
protected:
    void SetUp() override {
        ClientRoadFixture::SetUp();
        testing_support::addScreenFrames();
        for (const char* frame : {"item_bg_006_normal.png", "bg_rect_003_9scale.png", "hud_loading.png",
                                  "hud_info.png", "bg_rect_002_9scale.png"}) {
            testing_support::addFrame(frame, 36, 36);
        }
        testing_support::addFrame("button_000s_normal.png", 90, 26);
    }

    void TearDown() override {
        TMView::getInstance()->dismiss();
        ViewManager::getInstance()->purgeControllers(false);
        ClientRoadFixture::TearDown();
    }

    // The master session the login scene keeps, as the servers hold it.
    void keepMasterSession(int role) {
        std::string msid;
        int account = 0;
        server->inspect([&](standin::State& state) {
            account = state.role(role)->account;
            msid = state.account(account)->masterSession;
        });
        Json::Value user;
        user["id"] = account;
        user["sessionId"] = msid;
        Json::Value init;
        init["gameUser"] = user;
        GameData::getInstance()->setGameUserData(MSGameUserInitDataVO::createWithJsonValue(init));
    }

    static bool answered() {
        return MasterService::getInstance()->getParkedCount() == 0 && GameService::getInstance()->getParkedCount() == 0;
    }

    static PaymentController* screen() { return ViewManager::getInstance()->cachedPaymentController(); }
};

TEST_F(PaymentRoadTest, TheWorldsOptionsPromotionsAndOrdersReachTheScreen) {
    engine::Device::getInstance()->setMacAddress(kClientMac);
    const int role = enterAsNewGuest(kClientMac, "Payer");
    ASSERT_NE(role, 0);
    keepMasterSession(role);

    ViewManager::getInstance()->openPaymentView();
    ASSERT_TRUE(waitFor([] { return screen() && answered() && screen()->getProductArray(); }));
    stepFrames(60);
    std::vector<std::string> rows;
    for (TopupOption* option : engine::each<TopupOption>(screen()->getProductArray())) {
        rows.push_back((option->getPromotion() ? "L" : "S") + std::to_string(option->getMoneyToken()));
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"L75", "L200", "S6", "S75", "S200", "S350"}));

    // The plain row of 10 (75 gold) orders its web payment, whose page opens.
    ce::CETableView* table = viewOf(screen())->getTableView();
    table->scrollCellToTop(3, false);
    auto* row = dynamic_cast<PaymentViewCell*>(table->cellAtIndex(3));
    ASSERT_NE(row, nullptr);
    const size_t opened = engine::Device::getInstance()->getOpenedWebViews().size();
    tap(testing_support::worldCentre(row->getPurchaseButton()->getItem()));
    ASSERT_TRUE(waitFor([&] { return answered() && !screen()->isOrderPending(); }));
    const std::vector<std::string>& pages = engine::Device::getInstance()->getOpenedWebViews();
    ASSERT_EQ(pages.size(), opened + 1);
    EXPECT_EQ(pages.back().rfind("https://pay.standin.invalid/alipay?order=", 0), 0u) << pages.back();

    // A store result settled already.
    native_entry::paymentResultBy91("0", "5001", "91user8");
    stepFrames(8 + 3 * 64 + 2);
    ASSERT_TRUE(waitFor([] { return answered() && !screen()->isConfirmationOut(); }));
    engine::Node* message = engine::Director::getInstance()->getRunningScene()->getChildByTag(ce::kResultMsgTag);
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(testing_support::findByText(message, LOC_TEXT("VC_PAYMENT_010"))) << "settled already";

    // Leaving reads the gold the server holds.
    int64_t held = -1;
    server->inspect([&](standin::State& state) { state.role(role)->gold = 321; held = 321; });
    TMView::getInstance()->dismiss();
    stepFrames(6 * 64 + 1);
    ASSERT_TRUE(waitFor([] { return answered(); }));
    EXPECT_EQ(GameData::getInstance()->getLeadingActor()->getGold(), held);
}

}  // namespace
