#pragma once
// The player's mercenary list, in its smallest form: the controller that the screen
// cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/MyMercenaryView.h"

class MyMercenaryController : public ScreenController<MyMercenaryController, MyMercenaryView> {
public:
    using ScreenController::ScreenController;
};
