#pragma once
// Equipment refinement, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/RefineView.h"

class RefineController : public ScreenController<RefineController, RefineView> {
public:
    using ScreenController::ScreenController;
};
