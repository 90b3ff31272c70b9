#pragma once
// The task list, in its smallest form: the controller that the screen cache makes with
// its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/TaskView.h"

class TaskController : public ScreenController<TaskController, TaskView> {
public:
    using ScreenController::ScreenController;
};
