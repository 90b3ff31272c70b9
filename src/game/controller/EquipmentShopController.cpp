/*
 * Maps shop tabs to item types and requests the list for the current type.
 */
#include "game/controller/EquipmentShopController.h"

#include "services/GameService.h"

namespace {
constexpr int kTypes = 5;
}  // namespace

void EquipmentShopController::selectFirstType() {
    setCurrentSub(1);
    setCurrentItemType(1);
}

// Tags count from 0 and types from 1: tag 2 gives type 3, and a tag outside 0 to 4 gives type 1.
void EquipmentShopController::selectTypeOfTag(int tag) { setCurrentItemType(tag >= 0 && tag < kTypes ? tag + 1 : 1); }

void EquipmentShopController::doGetEquipmentShopList(int) {
    listenForShopList();
    GameService::getInstance()->equipmentShopAtNpc(getCurrentNpcId(), getCurrentItemType(), 0, 1, 0);
}
