#pragma once
// The skill detail, in its smallest form: the controller that the screen cache makes
// with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/SkillDetailView.h"

class SkillDetailController : public ScreenController<SkillDetailController, SkillDetailView> {
public:
    using ScreenController::ScreenController;
};
