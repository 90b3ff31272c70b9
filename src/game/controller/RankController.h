#pragma once
// A ranking board, in its smallest form: the controller that the screen cache makes
// with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/RankView.h"

class RankController : public ScreenController<RankController, RankView> {
public:
    using ScreenController::ScreenController;
};
