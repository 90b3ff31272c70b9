#pragma once
// The arena screen, in its smallest form: the controller that the screen cache makes
// with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/ArenaView.h"

class ArenaController : public ScreenController<ArenaController, ArenaView> {
public:
    using ScreenController::ScreenController;
};
