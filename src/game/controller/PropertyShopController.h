#pragma once
// The NPC property shop, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/PropertyShopView.h"

class PropertyShopController : public ScreenController<PropertyShopController, PropertyShopView> {
public:
    using ScreenController::ScreenController;
};
