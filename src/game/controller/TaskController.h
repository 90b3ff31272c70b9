#pragma once
// The task list, in its smallest form: the controller that the screen cache makes with
// its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/TaskView.h"

class TaskController : public ScreenController<TaskController, TaskView> {
public:
    using ScreenController::ScreenController;

    // Asks for the task list again; the list joins the screen, until then the
    // requests are counted.
    void doGetTaskList() { ++taskListRequests_; }
    unsigned getTaskListRequests() const { return taskListRequests_; }

private:
    unsigned taskListRequests_ = 0;
};
