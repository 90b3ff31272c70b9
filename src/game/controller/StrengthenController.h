#pragma once
// The strengthen container screen, in its smallest form: the controller that the screen
// cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/StrengthenView.h"

class StrengthenController : public ScreenController<StrengthenController, StrengthenView> {
public:
    using ScreenController::ScreenController;
};
