#pragma once
// The dragon arena screen, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/DragonArenaView.h"

class DragonArenaController : public ScreenController<DragonArenaController, DragonArenaView> {
public:
    using ScreenController::ScreenController;
};
