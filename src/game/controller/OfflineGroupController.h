#pragma once
// The offline fight-group candidate list, in its smallest form: the controller that the
// screen cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/OfflineGroupView.h"

class OfflineGroupController : public ScreenController<OfflineGroupController, OfflineGroupView> {
public:
    using ScreenController::ScreenController;
};
