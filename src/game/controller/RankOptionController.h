#pragma once
// The list of ranking boards, in its smallest form: the controller that the screen
// cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/RankOptionView.h"

class RankOptionController : public ScreenController<RankOptionController, RankOptionView> {
public:
    using ScreenController::ScreenController;
};
