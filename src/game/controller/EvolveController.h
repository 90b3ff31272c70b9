#pragma once
// Mercenary evolution, in its smallest form: the controller that the screen cache makes
// with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/EvolveView.h"

class EvolveController : public ScreenController<EvolveController, EvolveView> {
public:
    using ScreenController::ScreenController;
};
