#pragma once
// The market's for-sale tab, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/MForSaleView.h"

class MForSaleController : public ScreenController<MForSaleController, MForSaleView> {
public:
    using ScreenController::ScreenController;
};
