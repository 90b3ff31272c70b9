#pragma once
// The arena information list, in its smallest form: the controller that the screen
// cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/ArenaInfoView.h"

class ArenaInfoController : public ScreenController<ArenaInfoController, ArenaInfoView> {
public:
    using ScreenController::ScreenController;
};
