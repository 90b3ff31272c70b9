#pragma once
// The NPC's accept and hand-in task dialog, in its smallest form: the controller that
// the screen cache makes with its view and keeps.

#include "Models/model/TaskVO.h"
#include "game/controller/ScreenController.h"
#include "game/view/AcceptTaskView.h"

class AcceptTaskController : public ScreenController<AcceptTaskController, AcceptTaskView> {
public:
    using ScreenController::ScreenController;

    // What the dialog shows next: the task (retained until replaced) and how it was
    // reached (the NPC dialog passes 2; 0 at first).
    virtual int getTaskType() const { return taskType_; }
    virtual void setTaskType(int type) { taskType_ = type; }
    virtual TaskVO* getTask() const { return task_.get(); }
    // Whether the dialog opens on a task chosen beforehand (the task panel's
    // hand-in) rather than on the list's first.
    virtual bool getIsSelected() const { return isSelected_; }
    virtual void setIsSelected(bool selected) { isSelected_ = selected; }
    virtual void setTask(TaskVO* task) { task_.set(task); }

private:
    int taskType_ = 0;
    bool isSelected_ = false;
    KeptRecord<TaskVO> task_;
};
