#pragma once
// The list of the player's masters, in its smallest form: the controller that the
// screen cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/ApprenticeView.h"

namespace engine {
class Array;
}

class ApprenticeController
    : public ScreenController<ApprenticeController, ApprenticeView>,
      public ScreenRefreshes,
      public ScreenTouchedRow {
public:
    using ScreenController::ScreenController;

    // Empty until the screen's list joins it.
    engine::Array* getActorApprenticeshipVOs() const { return actorApprenticeshipVOs_.get(); }

private:
    KeptList actorApprenticeshipVOs_;
};
