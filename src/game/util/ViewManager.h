#pragma once
// The screen manager: one controller per screen, made with its view on first
// request and kept for the rest of the session. For now it knows the main screen
// and the top-up screen. Made on first use and alive for the whole process. GL
// thread only.

class MainUIController;
class PaymentController;

class ViewManager {
public:
    static ViewManager* getInstance();

    // The main screen's controller; never none.
    MainUIController* getMainUIController();
    // The top-up screen's controller; never none.
    PaymentController* getPaymentController();

    // Releases the cached screens whose views are not on the stage; with false
    // also the main screen. A purged screen is made afresh by its next getter.
    void purgeControllers(bool screensOnly);

    ViewManager(const ViewManager&) = delete;
    ViewManager& operator=(const ViewManager&) = delete;

private:
    ViewManager() = default;

    MainUIController* mainUIController_ = nullptr;    // retained
    PaymentController* paymentController_ = nullptr;  // retained
};
