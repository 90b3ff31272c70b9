#pragma once
// The dice game's option list, in its smallest form: the controller that the screen
// cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/DiceOptionView.h"

class DiceOptionController : public ScreenController<DiceOptionController, DiceOptionView> {
public:
    using ScreenController::ScreenController;
};
