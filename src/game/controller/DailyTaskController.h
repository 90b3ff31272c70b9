#pragma once
// The daily-activity dashboard, in its smallest form: the controller that the screen
// cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/DailyTaskView.h"

class DailyTaskController : public ScreenController<DailyTaskController, DailyTaskView>, public ScreenTicks {
public:
    using ScreenController::ScreenController;

    // The one-second tick of the game timer.
    void timerHandler() { countTick(); }
};
