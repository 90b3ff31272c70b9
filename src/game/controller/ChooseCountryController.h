#pragma once
// The choose-country dialog, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/ChooseCountryView.h"

class ChooseCountryController : public ScreenController<ChooseCountryController, ChooseCountryView> {
public:
    using ScreenController::ScreenController;
};
