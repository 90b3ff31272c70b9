#pragma once
// The generic award dialog, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/AwardView.h"

class AwardController : public ScreenController<AwardController, AwardView> {
public:
    using ScreenController::ScreenController;
};
