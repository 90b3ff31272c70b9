#pragma once
// The monster-hunt entry detail, in its smallest form: the controller that the screen
// cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/BaiYaoDetailView.h"

class BaiYaoDetailController : public ScreenController<BaiYaoDetailController, BaiYaoDetailView> {
public:
    using ScreenController::ScreenController;
};
