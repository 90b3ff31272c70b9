#pragma once
// Writing a mail, in its smallest form: the controller that the screen cache makes with
// its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/MailWriteView.h"

class MailWriteController : public ScreenController<MailWriteController, MailWriteView> {
public:
    using ScreenController::ScreenController;
};
