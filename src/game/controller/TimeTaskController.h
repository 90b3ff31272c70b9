#pragma once
// The timed-event dashboard, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/TimeTaskView.h"

class TimeTaskController : public ScreenController<TimeTaskController, TimeTaskView> {
public:
    using ScreenController::ScreenController;

    // The event the dashboard selects when it opens next (0 for none).
    virtual int getInitSelecteEventId() const { return initSelecteEventId_; }
    virtual void setInitSelecteEventId(int id) { initSelecteEventId_ = id; }

private:
    int initSelecteEventId_ = 0;
};
