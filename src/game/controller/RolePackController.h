#pragma once
// The inventory, in its smallest form: the controller that the screen cache makes with
// its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/RolePackView.h"

class RolePackController : public ScreenController<RolePackController, RolePackView> {
public:
    using ScreenController::ScreenController;
};
