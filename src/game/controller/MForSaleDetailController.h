#pragma once
// Putting one article on the market, in its smallest form: the controller that the
// screen cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/MForSaleDetailView.h"

class MForSaleDetailController : public ScreenController<MForSaleDetailController, MForSaleDetailView> {
public:
    using ScreenController::ScreenController;
};
