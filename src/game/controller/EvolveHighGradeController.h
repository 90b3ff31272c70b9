#pragma once
// High-grade mercenary evolution, in its smallest form: the controller that the screen
// cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/EvolveHighGradeView.h"

class EvolveHighGradeController : public ScreenController<EvolveHighGradeController, EvolveHighGradeView> {
public:
    using ScreenController::ScreenController;
};
