#pragma once
// The dice game table, in its smallest form: the controller that the screen cache makes
// with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/DiceGameView.h"

class DiceGameController : public ScreenController<DiceGameController, DiceGameView> {
public:
    using ScreenController::ScreenController;
};
