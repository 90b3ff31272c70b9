#pragma once
// The cultivation of one attribute, in its smallest form: the controller that the
// screen cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/CultivationDetailView.h"

class CultivationDetailController
    : public ScreenController<CultivationDetailController, CultivationDetailView> {
public:
    using ScreenController::ScreenController;
};
