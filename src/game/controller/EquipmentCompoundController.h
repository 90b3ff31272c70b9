#pragma once
// Equipment enhancement, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/EquipmentCompoundView.h"

class EquipmentCompoundController
    : public ScreenController<EquipmentCompoundController, EquipmentCompoundView> {
public:
    using ScreenController::ScreenController;
};
