#pragma once
// The daily check-in screen, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/CheckInView.h"

class CheckInController : public ScreenController<CheckInController, CheckInView> {
public:
    using ScreenController::ScreenController;
};
