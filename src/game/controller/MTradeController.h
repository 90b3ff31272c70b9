#pragma once
// The market's search tab, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/MTradeView.h"

class MTradeController : public ScreenController<MTradeController, MTradeView> {
public:
    using ScreenController::ScreenController;
};
