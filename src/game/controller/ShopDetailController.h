#pragma once
// The buy dialog of shop and mall items, in its smallest form: the controller that the
// screen cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/ShopDetailView.h"

class ShopDetailController : public ScreenController<ShopDetailController, ShopDetailView> {
public:
    using ScreenController::ScreenController;
};
