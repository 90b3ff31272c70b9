#pragma once
// The single-draw result screen of the inn, in its smallest form: the controller that
// the screen cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/MercenaryDrawView.h"

class MercenaryDrawController : public ScreenController<MercenaryDrawController, MercenaryDrawView> {
public:
    using ScreenController::ScreenController;
};
