#pragma once
// The nearby players tab, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/NearbyView.h"

class NearbyController : public ScreenController<NearbyController, NearbyView> {
public:
    using ScreenController::ScreenController;
};
