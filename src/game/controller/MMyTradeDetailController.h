#pragma once
// One of the player's listed market items, in its smallest form: the controller that
// the screen cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/MMyTradeDetailView.h"

class MMyTradeDetailController : public ScreenController<MMyTradeDetailController, MMyTradeDetailView> {
public:
    using ScreenController::ScreenController;
};
