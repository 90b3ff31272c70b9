#pragma once
// The store-SDK bridge. What the app stores' SDKs report through the Java side
// (initialisation finished, a login result, a cancelled login, a finished payment)
// arrives here on the GL thread: the natives hand their calls over to it first.
// From here every effect is deferred once more, to a one-shot step 0.1 s later on
// the director's scheduler, except that a cancelled login takes the login panel
// off at once.
//
// - Store logins lead to no game login: a login result only logs that no store
//   SDK is configured, and keeps nothing.
// - A finished payment shows the success message only when the store's result
//   code says that the payment succeeded.
// - Every 91 payment result is kept, in arrival order, until its step hands it to
//   the top-up screen's controller, which confirms it with the master server; a
//   later result never replaces an earlier one that is still waiting. An order id
//   that is not wholly a decimal number is not handed on.
//
// Order ids and store user ids are never logged in the clear.
//
// Reference-counted, so that the scheduler can hold it; made on first use and alive
// for the whole process (LastingSingleton). GL thread only.

#include <deque>
#include <string>

#include "common/Singleton.h"
#include "engine/base/Object.h"

class TPSDK : public engine::Object, public LastingSingleton<TPSDK> {
public:
    // The result code with which a store reports a payment that succeeded.
    static constexpr int kPaymentSucceeded = 0;

    // ---- what the last store login and the last 91 payment left; empty at first
    virtual const std::string& getUId() const { return uId_; }
    virtual void setUId(const std::string& value) { uId_ = value; }
    virtual const std::string& getUName() const { return uName_; }
    virtual void setUName(const std::string& value) { uName_ = value; }
    virtual const std::string& getSign() const { return sign_; }
    virtual void setSign(const std::string& value) { sign_ = value; }
    virtual const std::string& getSignTime() const { return signTime_; }
    virtual void setSignTime(const std::string& value) { signTime_ = value; }
    virtual const std::string& getPayCode() const { return payCode_; }
    virtual void setPayCode(const std::string& value) { payCode_ = value; }
    virtual const std::string& getPayOrderId() const { return payOrderId_; }
    virtual void setPayOrderId(const std::string& value) { payOrderId_ = value; }
    virtual const std::string& getPayUId() const { return payUId_; }
    virtual void setPayUId(const std::string& value) { payUId_ = value; }

    // ---- entered from the natives
    // The store SDK has initialised: the first scene starts (again) 0.1 s later.
    void initTPSDKFinished();
    // A store login finished; each text may be none. Only logged.
    void loginResultHandler(const char* first, const char* second, const char* third, const char* fourth,
                            const char* fifth);
    // The player cancelled a store login. With a login layer on, its login panel goes
    // at once and the cancel notice shows 0.1 s later; without one, nothing happens.
    void loginCancel();
    // A store payment has finished with the store's result code; the success
    // message shows 0.1 s later when the code is kPaymentSucceeded.
    void paymentResultHandler(int resultCode);
    // A 91 payment result: kept as the last payment and queued; 0.1 s later every
    // queued result goes to the top-up screen's controller, oldest first.
    void paymentResultBy91(const std::string& payCode, const std::string& orderId, const std::string& uid);

    // How many 91 results wait for their step.
    size_t pendingPaymentCount() const { return pendingPayments_.size(); }

    // ---- the one-shot steps on the game loop; each unschedules itself first
    void _initTPSDKFinished(float dt);
    void showLoginCancelInfo(float dt);
    void _showPaymentSucceed(float dt);
    void paymentResultScheduler(float dt);

private:
    struct Payment91 {
        std::string payCode;
        std::string orderId;
        std::string uid;
    };

    friend class LastingSingleton<TPSDK>;
    TPSDK() = default;
    // Schedules a step of this object to run 0.1 s from now.
    void runOnceSoon(engine::ScheduleFn step);
    // Called by a step as it starts, so that it runs only once.
    void stopStep(engine::ScheduleFn step);

    std::string uId_;
    std::string uName_;
    std::string sign_;
    std::string signTime_;
    std::string payCode_;
    std::string payOrderId_;
    std::string payUId_;
    std::deque<Payment91> pendingPayments_;
};
