#pragma once
// The VIP screen, in its smallest form: the controller that the screen cache makes with
// its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/VIPView.h"

class VIPController : public ScreenController<VIPController, VIPView> {
public:
    using ScreenController::ScreenController;
};
