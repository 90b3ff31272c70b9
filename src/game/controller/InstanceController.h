#pragma once
// The instance list, in its smallest form: the controller that the screen cache makes
// with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/InstanceView.h"

class InstanceController : public ScreenController<InstanceController, InstanceView> {
public:
    using ScreenController::ScreenController;

    // The page the list opens on (1 the instances of the map's region); the list
    // joins the screen, until then the state is kept.
    void setState(int state) { state_ = state; }
    int getState() const { return state_; }

private:
    int state_ = 0;
};
