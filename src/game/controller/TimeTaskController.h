#pragma once
// The timed-event dashboard, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/TimeTaskView.h"

class TimeTaskController : public ScreenController<TimeTaskController, TimeTaskView> {
public:
    using ScreenController::ScreenController;
};
