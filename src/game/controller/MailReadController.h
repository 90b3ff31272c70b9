#pragma once
// Reading one mail, in its smallest form: the controller that the screen cache makes
// with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/MailReadView.h"

class MailReadController : public ScreenController<MailReadController, MailReadView> {
public:
    using ScreenController::ScreenController;
};
