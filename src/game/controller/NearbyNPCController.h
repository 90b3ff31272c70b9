#pragma once
// The NPC and building list of the current map, in its smallest form: the controller
// that the screen cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/NearbyNPCView.h"

class NearbyNPCController : public ScreenController<NearbyNPCController, NearbyNPCView> {
public:
    using ScreenController::ScreenController;
};
