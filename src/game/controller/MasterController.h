#pragma once
// The list of the player's apprentices, in its smallest form: the controller that the
// screen cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/MasterView.h"

namespace engine {
class Array;
}

class MasterController
    : public ScreenController<MasterController, MasterView>,
      public ScreenRefreshes,
      public ScreenTouchedRow {
public:
    using ScreenController::ScreenController;

    // Empty until the screen's list joins it.
    engine::Array* getActorApprenticeshipVOs() const { return actorApprenticeshipVOs_.get(); }

private:
    KeptList actorApprenticeshipVOs_;
};
