#pragma once
// The mail inbox, in its smallest form: the controller that the screen cache makes with
// its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/MailListView.h"

class MailListController : public ScreenController<MailListController, MailListView> {
public:
    using ScreenController::ScreenController;
};
