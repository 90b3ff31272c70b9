#pragma once
// The first top-up reward dialog, in its smallest form: the controller that the screen
// cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/FirstTopupView.h"

class FirstTopupController : public ScreenController<FirstTopupController, FirstTopupView> {
public:
    using ScreenController::ScreenController;
};
