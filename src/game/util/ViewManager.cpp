#include "game/util/ViewManager.h"

#include "common/ce/CEView.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "game/controller/MainUIController.h"
#include "game/controller/PaymentController.h"

namespace {

// The controller kept in `slot`, made with a new view of its kind on first use.
template <class Controller, class View = CEView>
Controller* cached(Controller*& slot) {
    if (!slot) engine::assignRetained(slot, Controller::create(View::create()));
    return slot;
}

// Unloads and releases the controller in `slot` unless its view is on the stage.
template <class Controller>
void purge(Controller*& slot) {
    if (!slot || (slot->getView() && slot->getView()->isRunning())) return;
    slot->unload();
    engine::safeRelease(slot);
}

}  // namespace

ViewManager* ViewManager::getInstance() {
    // Never freed: the controllers it keeps are engine objects that must not go
    // after the engine at process exit.
    static ViewManager* instance = new ViewManager();
    return instance;
}

MainUIController* ViewManager::getMainUIController() { return cached(mainUIController_); }

PaymentController* ViewManager::getPaymentController() { return cached(paymentController_); }

void ViewManager::purgeControllers(bool screensOnly) {
    engine::androidLog(engine::kLogDebug, "ViewManager", "purgeControllers:%d", screensOnly ? 1 : 0);
    purge(paymentController_);
    if (screensOnly) return;
    purge(mainUIController_);
}
