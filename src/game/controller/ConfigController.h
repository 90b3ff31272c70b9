#pragma once
// The settings dialog, in its smallest form: the controller that the screen cache makes
// with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/ConfigView.h"

class ConfigController : public ScreenController<ConfigController, ConfigView> {
public:
    using ScreenController::ScreenController;

    // Leaves the played role for role selection and stops auto-play. The sign-out
    // request joins with the settings screen.
    void changeRole();
};
