#pragma once
// The challenge entry screen, in its smallest form: the controller that the screen
// cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/ChallengeView.h"

class ChallengeController : public ScreenController<ChallengeController, ChallengeView>, public ScreenTicks {
public:
    using ScreenController::ScreenController;

    // The one-second tick of the game timer.
    void timerHandler() { countTick(); }
};
