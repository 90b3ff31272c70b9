#pragma once
// The monster-hunt list, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/BaiYaoView.h"

class BaiYaoController : public ScreenController<BaiYaoController, BaiYaoView> {
public:
    using ScreenController::ScreenController;
};
