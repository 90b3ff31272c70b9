#pragma once
// The instance list, in its smallest form: the controller that the screen cache makes
// with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/InstanceView.h"

class InstanceController : public ScreenController<InstanceController, InstanceView> {
public:
    using ScreenController::ScreenController;
};
