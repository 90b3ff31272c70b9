#pragma once
// The task detail, the right page of the task screen: one accepted task chosen in
// the list, with its column (description, targets with the player's progress,
// fixed and optional awards) and its bottom row. A task under way offers
// auto-complete (walking its own path, when it has one); a finished task offers
// the hand-in; a task that is not mandatory can also be stopped (abandoned). The two
// buttons of a row stand apart, the stop button on the right.
//
// An item award tile opens the article detail beside the page, a mercenary award
// the mercenary feature page with the mercenary's description. Every tile touched
// becomes the choice a hand-in sends when the task has optional awards.

#include <string>

#include "game/controller/ScreenController.h"
#include "game/controller/TaskAwards.h"
#include "game/view/TaskDetailView.h"

namespace engine {
class Dictionary;
}

class TaskDetailController : public ScreenController<TaskDetailController, TaskDetailView>, public TaskAwards {
public:
    static constexpr int kStatusAbandonRefused = 8051;

    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    // Shows a task: with `kind` 1 (an accepted task) `status` decides the buttons
    // and the targets show the progress maps.
    void doSetActorTaskDetail(TaskVO* task, engine::Dictionary* monsters, engine::Dictionary* articles, int kind,
                              int status);
    int getTaskId() const { return taskId_; }

    void doAbandonTask(engine::Object* sender);
    void doAbandonTaskResult(engine::Object* reply);
    void doAbandonTaskFault(engine::Object* error);
    void doAwardTask(engine::Object* sender);
    void doAwardTaskResult(engine::Object* reply);
    void doAwardTaskFault(engine::Object* error);
    void doAutoCompleteCall(engine::Object* sender);

    void gridTileItemTouched(GridTile* grid, GridTileItem* item) override;

private:
    int taskId_ = -1;
};
