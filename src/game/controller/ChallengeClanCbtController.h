#pragma once
// The clan-contributors list of a challenge event, in its smallest form: the controller
// that the screen cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/ChallengeClanCbtView.h"

class ChallengeClanCbtController : public ScreenController<ChallengeClanCbtController, ChallengeClanCbtView> {
public:
    using ScreenController::ScreenController;
};
