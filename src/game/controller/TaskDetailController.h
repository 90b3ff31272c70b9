#pragma once
// The task detail, in its smallest form: the controller that the screen cache makes
// with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/TaskDetailView.h"

class TaskDetailController : public ScreenController<TaskDetailController, TaskDetailView> {
public:
    using ScreenController::ScreenController;
};
