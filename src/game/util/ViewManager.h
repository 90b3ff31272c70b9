#pragma once
// The screen manager: one controller per screen, made with its view on first
// request and kept for the rest of the session. For now it knows the top-up
// screen. Made on first use and alive for the whole process. GL thread only.

class PaymentController;

class ViewManager {
public:
    static ViewManager* getInstance();

    // The top-up screen's controller; never none.
    PaymentController* getPaymentController();

    ViewManager(const ViewManager&) = delete;
    ViewManager& operator=(const ViewManager&) = delete;

private:
    ViewManager() = default;

    PaymentController* paymentController_ = nullptr;  // retained
};
