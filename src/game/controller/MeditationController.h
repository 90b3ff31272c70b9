#pragma once
// The meditation ground, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/MeditationView.h"

class MeditationController
    : public ScreenController<MeditationController, MeditationView>,
      public ScreenTicks {
public:
    using ScreenController::ScreenController;

    // The one-second tick of the game timer.
    void doUpdateTime() { countTick(); }
};
