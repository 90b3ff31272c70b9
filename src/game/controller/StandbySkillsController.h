#pragma once
// The standby-skills list, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/StandbySkillsView.h"

class StandbySkillsController : public ScreenController<StandbySkillsController, StandbySkillsView> {
public:
    using ScreenController::ScreenController;
};
