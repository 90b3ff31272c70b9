#pragma once
// The pop-up list of the players on the current map, in its smallest form: the
// controller that the screen cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/NearbyActorView.h"

class NearbyActorController : public ScreenController<NearbyActorController, NearbyActorView> {
public:
    using ScreenController::ScreenController;
};
