#pragma once
// The multi-draw result screen of the inn, in its smallest form: the controller that
// the screen cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/MercenaryMultiDrawView.h"

class MercenaryMultiDrawController
    : public ScreenController<MercenaryMultiDrawController, MercenaryMultiDrawView> {
public:
    using ScreenController::ScreenController;
};
