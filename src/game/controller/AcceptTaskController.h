#pragma once
// The NPC's accept and hand-in task dialog, in its smallest form: the controller that
// the screen cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/AcceptTaskView.h"

class AcceptTaskController : public ScreenController<AcceptTaskController, AcceptTaskView> {
public:
    using ScreenController::ScreenController;
};
