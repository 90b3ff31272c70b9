// The store-SDK bridge as the natives reach it: every effect arrives on the game
// loop 0.1 s after the frame that takes the native's call over, except that a
// cancelled login takes the login panel off in that frame already.

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/controller/PaymentController.h"
#include "game/util/ViewManager.h"
#include "platform/GameLocalize.h"
#include "platform/NativeEntry.h"
#include "platform/TPSDK.h"
#include "scenes/login/HelloViewScene.h"
#include "support/EngineFixture.h"
#include "support/Frames.h"

using namespace engine;
using testing_support::findByClass;

namespace {

// The frame that takes a native's call over, then 0.1 s counted from the next one.
constexpr int kHandOverFrame = 1;
constexpr int kFramesBeforeDue = 6;  // 6/64 s: not yet 0.1 s
// Where the success message sits on the running scene.
constexpr int kResultMessageTag = 61;
constexpr int kResultMessageZ = 24;

class TPSDKTest : public testing_support::EngineFixture {
protected:
    // The top-up screen that takes the 91 results is built from the dialog frames,
    // the login layer's account panel from its own; the login layer is known only
    // when it starts with a network.
    void SetUp() override {
        EngineFixture::SetUp();
        testing_support::addScreenFrames();
        testing_support::addLoginPanelFrames();
        engine::Device::getInstance()->setNetworkType(1);
    }

    // The login scene with its account panel up.
    HelloViewScene* runLoginSceneWithPanel() {
        runScene(HelloViewScene::scene());
        HelloViewScene* layer = HelloViewScene::instance();
        EXPECT_NE(layer, nullptr);
        if (layer) layer->openLoginTile(3);
        return layer;
    }

    Node* resultMessage() const { return runningScene()->getChildByTag(kResultMessageTag); }

    // Whether the message shown holds the text of `key`.
    bool resultMessageShows(const std::string& key) const {
        Node* message = resultMessage();
        return message && testing_support::findByText(message, LOC_TEXT(key));
    }

    // Steps up to the frame before a deferred step is due, checks that it has not
    // run, then steps the frame in which it runs.
    void stepUntilDue(const std::function<bool()>& ran) {
        stepFrames(kHandOverFrame + kFramesBeforeDue);
        EXPECT_FALSE(ran()) << "ran before 0.1 s had passed";
        step();
        EXPECT_TRUE(ran()) << "did not run 0.1 s later";
    }

    // The number of frames a message of `seconds` stays: it goes in the first frame
    // after its time has passed.
    void expectShownFor(float seconds) {
        const int frames = static_cast<int>(seconds / testing_support::kFrame);
        stepFrames(frames - 1);
        EXPECT_NE(resultMessage(), nullptr) << "gone before " << seconds << " s";
        step();
        EXPECT_NE(resultMessage(), nullptr) << "gone at exactly " << seconds << " s";
        step();
        EXPECT_EQ(resultMessage(), nullptr) << "still there after " << seconds << " s";
    }
};

// ---- the login layer ---------------------------------------------------------------

TEST_F(TPSDKTest, LoginLayerIsKnownWhileItLivesAndANewFirstSceneKeepsItsOwn) {
    EXPECT_EQ(HelloViewScene::instance(), nullptr);
    runScene(HelloViewScene::scene());
    HelloViewScene* first = HelloViewScene::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(findByClass<HelloViewScene>(runningScene()), first);

    // The store SDK's init runs the first scene again: the new layer is made before
    // the old one goes, and stays known after.
    runScene(HelloViewScene::scene());
    HelloViewScene* second = HelloViewScene::instance();
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(findByClass<HelloViewScene>(runningScene()), second);

    runScene(Scene::create());
    EXPECT_EQ(HelloViewScene::instance(), nullptr);
}

TEST_F(TPSDKTest, AccountPanelShowsOnceAndCancelTakesItOff) {
    HelloViewScene* layer = runLoginSceneWithPanel();
    ASSERT_NE(layer, nullptr);
    layer->openLoginTile(3);
    EXPECT_EQ(testing_support::findAllByClass<LoginTile>(runningScene()).size(), 1u);
    LoginTile* tile = findByClass<LoginTile>(runningScene());
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->getDelegate(), layer);
    EXPECT_EQ(tile->getZOrder(), 2);

    layer->Cancel();
    EXPECT_EQ(findByClass<LoginTile>(runningScene()), nullptr);
    layer->Cancel();  // nothing to take off
    layer->openLoginTile(3);
    EXPECT_EQ(findByClass<LoginTile>(runningScene()), tile);
}

// ---- a cancelled store login -------------------------------------------------------

TEST_F(TPSDKTest, CancelledLoginTakesThePanelOffAtOnceAndShowsTheNoticeATenthOfASecondLater) {
    ASSERT_NE(runLoginSceneWithPanel(), nullptr);
    ASSERT_NE(findByClass<LoginTile>(runningScene()), nullptr);

    native_entry::loginCancel();
    step();  // the call is taken over
    EXPECT_EQ(findByClass<LoginTile>(runningScene()), nullptr) << "the panel goes at once";
    EXPECT_EQ(resultMessage(), nullptr);
    stepFrames(kFramesBeforeDue);
    EXPECT_EQ(resultMessage(), nullptr) << "the notice comes 0.1 s later";
    step();
    ASSERT_NE(resultMessage(), nullptr);
    EXPECT_EQ(resultMessage()->getZOrder(), kResultMessageZ);
    EXPECT_TRUE(resultMessageShows("U_TPSDK_001"));
    expectShownFor(1.0f);
    // Once only.
    stepFrames(20);
    EXPECT_EQ(resultMessage(), nullptr);
}

TEST_F(TPSDKTest, CancelledLoginWithoutALoginLayerDoesNothing) {
    ASSERT_EQ(HelloViewScene::instance(), nullptr);
    native_entry::loginCancel();
    stepFrames(30);
    EXPECT_EQ(resultMessage(), nullptr);
    EXPECT_FALSE(Director::getInstance()->getScheduler()->isScheduled(SCHEDULE_FN(TPSDK::showLoginCancelInfo),
                                                                      TPSDK::getInstance()));
}

TEST_F(TPSDKTest, LaterNoticeReplacesTheOneShown) {
    ASSERT_NE(runLoginSceneWithPanel(), nullptr);
    native_entry::loginCancel();
    stepFrames(kHandOverFrame + kFramesBeforeDue + 1);
    ASSERT_TRUE(resultMessageShows("U_TPSDK_001"));
    native_entry::paymentFinished(TPSDK::kPaymentSucceeded);
    stepFrames(kHandOverFrame + kFramesBeforeDue + 1);
    EXPECT_TRUE(resultMessageShows("U_TPSDK_002"));
    int shown = 0;
    for (Node* child : each<Node>(runningScene()->getChildren())) shown += child->getTag() == kResultMessageTag;
    EXPECT_EQ(shown, 1);
    expectShownFor(1.5f);
}

// ---- store logins ------------------------------------------------------------------

TEST_F(TPSDKTest, LoginResultOnlyLogsThatNoStoreSdkIsConfigured) {
    LogSink::clear();
    native_entry::loginResult(std::string("uid-secret-1"), std::string("player"), std::string("sign-secret"),
                              std::nullopt, std::nullopt);
    native_entry::loginResult(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(LogSink::count("请确认配置了正确的SDK"), 0u) << "not before the game loop takes it";
    step();
    EXPECT_EQ(LogSink::count("请确认配置了正确的SDK（ANDROID_TARGET_TPSDK）。"), 2u);
    stepFrames(10);
    TPSDK* sdk = TPSDK::getInstance();
    for (const std::string* field : {&sdk->getUId(), &sdk->getUName(), &sdk->getSign(), &sdk->getSignTime()}) {
        EXPECT_EQ(*field, "");
    }
    EXPECT_FALSE(LogSink::contains("uid-secret-1"));
    EXPECT_FALSE(LogSink::contains("sign-secret"));
    EXPECT_EQ(findByClass<HelloViewScene>(runningScene()), nullptr) << "no login starts";
}

// ---- finished payments -------------------------------------------------------------

struct PaymentCase {
    const char* name;
    int resultCode;
    bool shown;
};

class TPSDKPayment : public TPSDKTest, public testing::WithParamInterface<PaymentCase> {};

TEST_P(TPSDKPayment, SuccessMessageOnlyForTheSuccessCode) {
    const PaymentCase& c = GetParam();
    LogSink::clear();
    native_entry::paymentFinished(c.resultCode);
    EXPECT_TRUE(LogSink::contains("nativePaymentFinished", "JNIMSG"));
    if (!c.shown) {
        stepFrames(30);
        EXPECT_EQ(resultMessage(), nullptr);
        EXPECT_TRUE(LogSink::contains("result code " + std::to_string(c.resultCode) + ": not a success"));
        return;
    }
    stepUntilDue([this] { return resultMessage() != nullptr; });
    EXPECT_TRUE(resultMessageShows("U_TPSDK_002"));
    expectShownFor(1.5f);
}

INSTANTIATE_TEST_SUITE_P(ResultCodes, TPSDKPayment,
                         testing::Values(PaymentCase{"Succeeded", TPSDK::kPaymentSucceeded, true},
                                         PaymentCase{"Cancelled", -18003, false},
                                         PaymentCase{"Failed", 1, false}),
                         [](const testing::TestParamInfo<PaymentCase>& info) { return info.param.name; });

// ---- 91 payments -------------------------------------------------------------------

struct Order {
    int64_t orderId;
    std::string userId;
};

std::vector<Order> ordersFrom(size_t first) {
    const auto& pending = ViewManager::getInstance()->getPaymentController()->getPendingStoreOrders();
    std::vector<Order> orders;
    for (size_t i = first; i < pending.size(); ++i) orders.push_back({pending[i].orderId, pending[i].userId});
    return orders;
}

TEST_F(TPSDKTest, EveryNdComPaymentIsHandedOverInOrderNoneReplacedByALaterOne) {
    // The controller lives for the process; count only what this test adds.
    const size_t before = ViewManager::getInstance()->getPaymentController()->getPendingStoreOrders().size();
    TPSDK* sdk = TPSDK::getInstance();

    // The 91 SDK calls back on its own thread.
    std::thread store([] {
        native_entry::paymentResultBy91("0", "123", "uin-1");
        native_entry::paymentResultBy91("-18004", "4294967297", "uin-2");
    });
    store.join();
    step();  // taken over: stored and queued, not yet handed on
    EXPECT_EQ(sdk->getPayCode(), "-18004");
    EXPECT_EQ(sdk->getPayOrderId(), "4294967297");
    EXPECT_EQ(sdk->getPayUId(), "uin-2");
    EXPECT_EQ(sdk->pendingPaymentCount(), 2u);
    // Results while the first two wait join their step; an order id is the whole text.
    stepFrames(3);
    for (const char* notAnOrder : {"not a number", "124abc", " 125", "", "9223372036854775808"}) {
        native_entry::paymentResultBy91("0", notAnOrder, "uin-3");
    }
    stepFrames(3);
    EXPECT_TRUE(ordersFrom(before).empty()) << "handed on before 0.1 s";
    step();

    // The results without an order id are not queued for a confirmation.
    const std::vector<Order> orders = ordersFrom(before);
    ASSERT_EQ(orders.size(), 2u);
    const Order expected[] = {{123, "uin-1"}, {4294967297LL, "uin-2"}};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(orders[i].orderId, expected[i].orderId) << i;
        EXPECT_EQ(orders[i].userId, expected[i].userId) << i;
    }
    EXPECT_EQ(sdk->pendingPaymentCount(), 0u);
    // Once: nothing is handed on twice.
    stepFrames(20);
    EXPECT_EQ(ordersFrom(before).size(), 2u);

    // A later result gets a step of its own.
    native_entry::paymentResultBy91("0", "77", "uin-4");
    stepUntilDue([&] { return ordersFrom(before).size() == 3; });
    EXPECT_EQ(ordersFrom(before).back().orderId, 77);
}

TEST_F(TPSDKTest, NdComPaymentLogLineKeepsOrderIdAndUserIdOutOfTheLog) {
    LogSink::clear();
    native_entry::paymentResultBy91("0", "9876543210123", "store-user-42");
    stepFrames(kHandOverFrame + kFramesBeforeDue + 1);
    EXPECT_TRUE(LogSink::contains("\n\n----------------->\npaymentResultBy91: 0 orderId: <redacted> UID: <redacted>"));
    EXPECT_FALSE(LogSink::contains("9876543210123"));
    EXPECT_FALSE(LogSink::contains("store-user-42"));
}

}  // namespace
