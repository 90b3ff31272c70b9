#pragma once
// The privileges of one VIP level, in its smallest form: the controller that the screen
// cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/VIPDetailView.h"

class VIPDetailController : public ScreenController<VIPDetailController, VIPDetailView> {
public:
    using ScreenController::ScreenController;
};
