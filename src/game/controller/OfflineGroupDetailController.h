#pragma once
// The offline-group candidate detail, in its smallest form: the controller that the
// screen cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/OfflineGroupDetailView.h"

class OfflineGroupDetailController
    : public ScreenController<OfflineGroupDetailController, OfflineGroupDetailView> {
public:
    using ScreenController::ScreenController;
};
