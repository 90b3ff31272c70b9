#include "platform/TPSDK.h"

#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "game/controller/PaymentController.h"
#include "game/util/ViewManager.h"
#include "platform/ApplicationShell.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "scenes/login/HelloViewScene.h"

namespace {

constexpr float kHandOverDelay = 0.1f;
constexpr float kLoginCancelSeconds = 1.0f;
constexpr float kPaymentSucceededSeconds = 1.5f;
// What the log shows in place of an order id or a store user id.
constexpr const char* kRedacted = "<redacted>";

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

void TPSDK::runOnceSoon(engine::ScheduleFn step) {
    // A step already pending keeps its time and does the work of both calls.
    if (scheduler()->isScheduled(step, this)) return;
    scheduler()->scheduleSelector(step, this, kHandOverDelay, false);
}

void TPSDK::stopStep(engine::ScheduleFn step) { scheduler()->unscheduleSelector(step, this); }

// ---- entered from the natives

void TPSDK::initTPSDKFinished() {
    runOnceSoon(SCHEDULE_FN(TPSDK::_initTPSDKFinished));
}

void TPSDK::loginResultHandler(const char*, const char*, const char*, const char*, const char*) {
    engine::log("请确认配置了正确的SDK（ANDROID_TARGET_TPSDK）。");
}

void TPSDK::loginCancel() {
    HelloViewScene* layer = HelloViewScene::instance();
    if (!layer) return;
    runOnceSoon(SCHEDULE_FN(TPSDK::showLoginCancelInfo));
    layer->Cancel();
}

void TPSDK::paymentResultHandler(int resultCode) {
    if (resultCode != kPaymentSucceeded) {
        engine::log("store payment finished with result code %d: not a success, nothing shown", resultCode);
        return;
    }
    runOnceSoon(SCHEDULE_FN(TPSDK::_showPaymentSucceed));
}

void TPSDK::paymentResultBy91(const std::string& payCode, const std::string& orderId, const std::string& uid) {
    setPayOrderId(orderId);
    setPayUId(uid);
    setPayCode(payCode);
    pendingPayments_.push_back(Payment91{payCode, orderId, uid});
    runOnceSoon(SCHEDULE_FN(TPSDK::paymentResultScheduler));
}

// ---- the steps on the game loop

void TPSDK::_initTPSDKFinished(float) {
    engine::log("_initTPSDKFinished:%d", 0);
    stopStep(SCHEDULE_FN(TPSDK::_initTPSDKFinished));
    ApplicationShell::runFirstScene();
}

void TPSDK::showLoginCancelInfo(float) {
    stopStep(SCHEDULE_FN(TPSDK::showLoginCancelInfo));
    ce::showSucMsg(LOC_TEXT("U_TPSDK_001"), kLoginCancelSeconds);
}

void TPSDK::_showPaymentSucceed(float) {
    stopStep(SCHEDULE_FN(TPSDK::_showPaymentSucceed));
    ce::showSucMsg(LOC_TEXT("U_TPSDK_002"), kPaymentSucceededSeconds);
}

void TPSDK::paymentResultScheduler(float) {
    stopStep(SCHEDULE_FN(TPSDK::paymentResultScheduler));
    PaymentController* controller = ViewManager::getInstance()->getPaymentController();
    if (!controller) {
        // The results wait for the next one, which tries the top-up screen again.
        engine::androidLog(engine::kLogError, "TPSDK", "no top-up screen: %zu payment results wait",
                           pendingPayments_.size());
        return;
    }
    // Taken out first: the controller may run code that queues the next result.
    std::deque<Payment91> payments;
    payments.swap(pendingPayments_);
    for (const Payment91& payment : payments) {
        engine::log("\n\n----------------->\npaymentResultBy91: %s orderId: %s UID: %s", payment.payCode.c_str(),
                    kRedacted, kRedacted);
        // Read whole: "123abc" is no order 123, whose confirmation would be another's.
        int64_t orderId = 0;
        if (!MyUtilities::readInt64(payment.orderId, orderId)) {
            engine::androidLog(engine::kLogError, "TPSDK", "a payment result whose order id is no number: not confirmed");
            continue;
        }
        controller->doNdComPaymentResult(orderId, payment.uid);
    }
}
