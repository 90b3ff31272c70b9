#pragma once
// The challenge event detail, in its smallest form: the controller that the screen
// cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/ChallengeDetailView.h"

class ChallengeDetailController
    : public ScreenController<ChallengeDetailController, ChallengeDetailView>,
      public ScreenTicks {
public:
    using ScreenController::ScreenController;

    // The one-second tick of the game timer.
    void timerHandler() { countTick(); }
};
