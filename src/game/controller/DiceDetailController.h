#pragma once
// The dice game's detail and start panel, in its smallest form: the controller that the
// screen cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/DiceDetailView.h"

class DiceDetailController : public ScreenController<DiceDetailController, DiceDetailView> {
public:
    using ScreenController::ScreenController;
};
