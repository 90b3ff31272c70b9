#pragma once
// The daily-activity detail, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/DailyTaskDetailView.h"

class DailyTaskDetailController : public ScreenController<DailyTaskDetailController, DailyTaskDetailView> {
public:
    using ScreenController::ScreenController;
};
