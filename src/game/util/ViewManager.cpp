#include "game/util/ViewManager.h"

#include "common/ce/CEView.h"
#include "engine/base/Object.h"
#include "game/controller/PaymentController.h"

ViewManager* ViewManager::getInstance() {
    // Never freed: the controllers it keeps are engine objects that must not go
    // after the engine at process exit.
    static ViewManager* instance = new ViewManager();
    return instance;
}

PaymentController* ViewManager::getPaymentController() {
    if (!paymentController_) engine::assignRetained(paymentController_, PaymentController::create(CEView::create()));
    return paymentController_;
}
