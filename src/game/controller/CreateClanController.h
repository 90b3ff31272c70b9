#pragma once
// The create-clan dialog, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/CreateClanView.h"

class CreateClanController : public ScreenController<CreateClanController, CreateClanView> {
public:
    using ScreenController::ScreenController;
};
