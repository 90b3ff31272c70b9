#pragma once
// The top-up bonus list, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/TopupBonusView.h"

class TopupBonusController : public ScreenController<TopupBonusController, TopupBonusView> {
public:
    using ScreenController::ScreenController;
};
