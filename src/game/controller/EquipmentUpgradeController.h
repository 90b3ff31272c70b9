#pragma once
// The equipment upgrade screen, in its smallest form: the controller that the screen
// cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/EquipmentUpgradeView.h"

class EquipmentUpgradeController : public ScreenController<EquipmentUpgradeController, EquipmentUpgradeView> {
public:
    using ScreenController::ScreenController;
};
