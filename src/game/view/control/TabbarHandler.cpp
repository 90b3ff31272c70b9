#include "game/view/control/TabbarHandler.h"

#include "game/controller/PaymentController.h"
#include "game/controller/TopupBonusController.h"
#include "game/controller/VIPController.h"
#include "game/controller/VIPDetailController.h"
#include "game/util/ViewManager.h"
#include "game/view/control/TMView.h"

void actorTabbarHandler(int /*tag*/) {}

void mercenaryManageTabbarHandler(int /*tag*/) {}

void otherActorTabbarHandler(int /*tag*/) {}

void equipmentShopTabbarHandler(int /*tag*/) {}

void nearbyTabbarHandler(int /*tag*/) {}

void marketTabbarHandler(int /*tag*/) {}

void socialTabbarHandler(int /*tag*/) {}

void taskTabbarHandler(int /*tag*/) {}

void mallTabbarHandler(int /*tag*/) {}

void topupTabbarHandler(int tag) {
    ViewManager* screens = ViewManager::getInstance();
    TMView* stack = TMView::getInstance();
    switch (tag) {
        case 1001:
            stack->replaceView(viewOf(screens->getPaymentController()), DialogView::kAlignCenter);
            break;
        case 1002:
            stack->replaceViews(viewOf(screens->getVIPController()), viewOf(screens->getVIPDetailController()));
            break;
        case 1003:
            stack->replaceView(viewOf(screens->getTopupBonusController()), DialogView::kAlignCenter);
            break;
        default:
            break;
    }
}

void arenaTabbarHander(int /*tag*/) {}

void mainActivityTabbarHandler(int /*tag*/) {}

void equipmentStrengthenTabbarHandler(int /*tag*/) {}
