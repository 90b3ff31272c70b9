#pragma once
// The mercenary handbook detail, in its smallest form: the controller that the screen
// cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/MercenaryGuideDetailView.h"

class MercenaryGuideDetailController
    : public ScreenController<MercenaryGuideDetailController, MercenaryGuideDetailView> {
public:
    using ScreenController::ScreenController;
};
