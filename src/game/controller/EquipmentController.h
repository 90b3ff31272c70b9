#pragma once
// The worn-equipment screen of the leading actor or a mercenary, in its smallest form:
// the controller that the screen cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/EquipmentView.h"

class EquipmentController
    : public ScreenController<EquipmentController, EquipmentView>,
      public ScreenFigure,
      public ScreenViewState,
      public ScreenRefreshes {
public:
    using ScreenController::ScreenController;
};
