/*
 * Opens the shop on its first item type and sets the reply listener before each list request goes
 * out.
 */
#include "game/controller/PropertyShopController.h"

#include "services/GameService.h"

bool PropertyShopController::init() {
    if (!ScreenController::init()) return false;
    setCurrentType1(kFirstType);
    return true;
}

void PropertyShopController::doGetPropertyShopList(int) {
    listenForShopList();
    GameService::getInstance()->propertyShopAtNpc(getCurrentNpcId(), getCurrentType1(), 1, 0);
}
