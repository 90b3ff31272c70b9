#pragma once
// The online-event screen, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/OnlineEventView.h"

class OnlineEventController : public ScreenController<OnlineEventController, OnlineEventView> {
public:
    using ScreenController::ScreenController;
};
