#pragma once
// The mercenary inn, in its smallest form: the controller that the screen cache makes
// with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/MercenaryInnView.h"

class MercenaryInnController
    : public ScreenController<MercenaryInnController, MercenaryInnView>,
      public ScreenTicks {
public:
    using ScreenController::ScreenController;

    // The one-second tick of the game timer.
    void updateInnViewItemsPerSecond() { countTick(); }
};
