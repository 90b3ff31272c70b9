#pragma once
// Buying one listed market item, in its smallest form: the controller that the screen
// cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/MTradeDetailView.h"

class MTradeDetailController : public ScreenController<MTradeDetailController, MTradeDetailView> {
public:
    using ScreenController::ScreenController;
};
