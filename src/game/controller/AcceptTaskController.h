#pragma once
// The accept and hand-in task dialog, opened in the middle of the running scene in
// one of two modes that the opener sets before showing it: accept (the NPC dialog
// passes type 2, "acceptTask") or hand-in (type 1, from the main screen's task
// panel, "awardTask" with the chosen optional award). Every entry rebuilds the
// column of the task given and forgets the previous choice.
//
// An accepted task becomes the main screen's tracked task and the panel reloads;
// the dialog closes after every accept reply. A hand-in applies and shows the gains,
// offers the first usable one in the main screen's use tip, and stores and
// announces a raised realm; a refused hand-in leaves the dialog open.

#include "game/controller/ScreenController.h"
#include "game/controller/TaskAwards.h"
#include "game/view/AcceptTaskView.h"

class AcceptTaskController : public ScreenController<AcceptTaskController, AcceptTaskView>, public TaskAwards {
public:
    static constexpr int kHandInMode = 1;

    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onClose(CEEvent* event) override;

    // Set by the main screen's task panel; nothing here reads it.
    virtual bool getIsSelected() const { return isSelected_; }
    virtual void setIsSelected(bool selected) { isSelected_ = selected; }
    // 1 hand-in mode, anything else accept mode (-1 until an opener sets it).
    virtual int getTaskType() const { return taskType_; }
    virtual void setTaskType(int type) { taskType_ = type; }

    void doAcceptButtionCall(engine::Object* sender);
    void acceptTaskResult(engine::Object* reply);
    void acceptTaskFault(engine::Object* error);
    void do_AwardTask(engine::Object* sender);
    void do_AwardTaskResult(engine::Object* reply);
    void do_AwardTaskFault(engine::Object* error);

    void gridTileItemTouched(GridTile* grid, GridTileItem* item) override;

private:
    bool handInMode() const { return taskType_ == kHandInMode; }
    // Shows the bottom of the column, where the award sections lie.
    void scrollToAwards();
    // After every accept reply: the dialog closes, auto-play stops, the map guide runs.
    void endAccept();

    bool isSelected_ = false;
    int taskType_ = -1;
};
