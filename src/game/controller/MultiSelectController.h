#pragma once
// The multi-choice dialog over articles or mercenaries, in its smallest form: the
// controller that the screen cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/MultiSelectView.h"

class MultiSelectController : public ScreenController<MultiSelectController, MultiSelectView> {
public:
    using ScreenController::ScreenController;
};
