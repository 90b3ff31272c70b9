#pragma once
// The mall, in its smallest form: the controller that the screen cache makes with its
// view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/MallView.h"

class MallController : public ScreenController<MallController, MallView>, public ScreenTicks {
public:
    using ScreenController::ScreenController;

    // The one-second tick of the game timer.
    void doUpdateTime() { countTick(); }

    // The mall type whose list shows (1 or 2), as the mall list leaves it.
    int getCurrentMallType() const { return currentMallType_; }
    void setCurrentMallType(int type) { currentMallType_ = type; }

private:
    int currentMallType_ = 1;
};
