#pragma once
// The check-in rules pop-up, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/CheckInDetailView.h"

class CheckInDetailController : public ScreenController<CheckInDetailController, CheckInDetailView> {
public:
    using ScreenController::ScreenController;
};
