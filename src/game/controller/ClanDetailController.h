#pragma once
// The clan detail, in its smallest form: the controller that the screen cache makes
// with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/ClanDetailView.h"

class ClanDetailController : public ScreenController<ClanDetailController, ClanDetailView> {
public:
    using ScreenController::ScreenController;
};
