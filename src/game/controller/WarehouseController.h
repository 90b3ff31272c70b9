#pragma once
// The warehouse, in its smallest form: the controller that the screen cache makes with
// its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/WarehouseView.h"

class WarehouseController : public ScreenController<WarehouseController, WarehouseView> {
public:
    using ScreenController::ScreenController;
};
