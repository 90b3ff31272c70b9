#pragma once
// The arena information detail, in its smallest form: the controller that the screen
// cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/ArenaInfoDetailView.h"

class ArenaInfoDetailController : public ScreenController<ArenaInfoDetailController, ArenaInfoDetailView> {
public:
    using ScreenController::ScreenController;
};
