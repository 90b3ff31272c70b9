#pragma once
// The clan list, in its smallest form: the controller that the screen cache makes with
// its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/ClanListView.h"

class ClanListController : public ScreenController<ClanListController, ClanListView> {
public:
    using ScreenController::ScreenController;
};
