#pragma once
// The fight-group screen, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/FightGroupView.h"

class FightGroupController
    : public ScreenController<FightGroupController, FightGroupView>,
      public ScreenRefreshes {
public:
    using ScreenController::ScreenController;
};
