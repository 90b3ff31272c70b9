#pragma once
// The multi-select list of mercenaries to sacrifice when evolving, in its smallest
// form: the controller that the screen cache makes with its view and keeps.

#include "game/controller/MultiSelectController.h"
#include "game/controller/ScreenController.h"

class EvolveSelectController
    : public ScreenController<EvolveSelectController, MultiSelectView, MultiSelectController> {
public:
    using ScreenController::ScreenController;
};
