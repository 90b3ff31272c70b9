#pragma once
// The graduated apprenticeships, in its smallest form: the controller that the screen
// cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/GraduateView.h"

class GraduateController : public ScreenController<GraduateController, GraduateView> {
public:
    using ScreenController::ScreenController;
};
