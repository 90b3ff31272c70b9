#pragma once
// The challenge award table, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/ChallengeAwardView.h"

class ChallengeAwardController : public ScreenController<ChallengeAwardController, ChallengeAwardView> {
public:
    using ScreenController::ScreenController;
};
