#pragma once
// The mercenary handbook list, in its smallest form: the controller that the screen
// cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/MercenaryGuideView.h"

class MercenaryGuideController : public ScreenController<MercenaryGuideController, MercenaryGuideView> {
public:
    using ScreenController::ScreenController;
};
