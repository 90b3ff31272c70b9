#pragma once
// The NPC equipment shop, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/EquipmentShopView.h"

class EquipmentShopController : public ScreenController<EquipmentShopController, EquipmentShopView> {
public:
    using ScreenController::ScreenController;
};
