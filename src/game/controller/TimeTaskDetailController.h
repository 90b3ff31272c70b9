#pragma once
// The timed-event detail, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/TimeTaskDetailView.h"

class TimeTaskDetailController : public ScreenController<TimeTaskDetailController, TimeTaskDetailView> {
public:
    using ScreenController::ScreenController;
};
