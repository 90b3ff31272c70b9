#pragma once
// The cultivation screen of a figure, in its smallest form: the controller that the
// screen cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/CultivationView.h"

class CultivationController
    : public ScreenController<CultivationController, CultivationView>,
      public ScreenFigure,
      public ScreenTicks {
public:
    using ScreenController::ScreenController;

    // The one-second tick of the game timer.
    void timerHandler() { countTick(); }
};
