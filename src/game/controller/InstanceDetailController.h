#pragma once
// The instance detail, in its smallest form: the controller that the screen cache makes
// with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/InstanceDetailView.h"

class InstanceDetailController : public ScreenController<InstanceDetailController, InstanceDetailView> {
public:
    using ScreenController::ScreenController;
};
