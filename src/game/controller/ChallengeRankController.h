#pragma once
// The challenge ranking history, in its smallest form: the controller that the screen
// cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/ChallengeRankView.h"

class ChallengeRankController : public ScreenController<ChallengeRankController, ChallengeRankView> {
public:
    using ScreenController::ScreenController;
};
