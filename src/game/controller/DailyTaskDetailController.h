#pragma once
// The daily-activity detail, the right page beside the dashboard: the selected
// activity's task in its column (description, targets with their progress, fixed
// awards) and one button. A finished task's button claims the award through the
// dashboard; an unfinished task with a path sends the player along it on
// auto-play; otherwise the button stays disabled. A rare-monster hunt shows its
// description only and no button. The page sends no request of its own.
//
// An item award tile opens the article detail on the left of the page.

#include "Models/model/DailyActivityVO.h"
#include "game/controller/ScreenController.h"
#include "game/controller/TaskAwards.h"
#include "game/view/DailyTaskDetailView.h"

class DailyTaskDetailController : public ScreenController<DailyTaskDetailController, DailyTaskDetailView>,
                                  public TaskAwards {
public:
    using ScreenController::ScreenController;

    void onViewEnter(CEEvent* event) override;

    virtual DailyActivityVO* getActivity() const { return activity_.get(); }
    // Shows another activity; the one already held changes nothing.
    virtual void setActivity(DailyActivityVO* activity);

    // The button and the column from the held activity, while the page is shown.
    void refreshView();
    void setContentByActorTask(ActorTaskVO* task);

    void onAwardButtonTouched(engine::Object* sender);
    void onAutoCompleteButtonTouched(engine::Object* sender);

    void gridTileItemTouched(GridTile* grid, GridTileItem* item) override;

private:
    // The held activity's task, none without one.
    ActorTaskVO* heldTask() const;

    KeptRecord<DailyActivityVO> activity_;
};
