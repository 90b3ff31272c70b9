#pragma once
// The market's own-trades tab, in its smallest form: the controller that the screen
// cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/MMyTradeView.h"

class MMyTradeController : public ScreenController<MMyTradeController, MMyTradeView> {
public:
    using ScreenController::ScreenController;
};
