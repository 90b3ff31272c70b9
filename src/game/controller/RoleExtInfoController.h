#pragma once
// The extended character info of a figure, in its smallest form: the controller that
// the screen cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/RoleExtInfoView.h"

class RoleExtInfoController
    : public ScreenController<RoleExtInfoController, RoleExtInfoView>,
      public ScreenFigure,
      public ScreenTicks {
public:
    using ScreenController::ScreenController;

    // The one-second tick of the game timer.
    void timerHandler() { countTick(); }
};
