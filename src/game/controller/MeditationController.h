#pragma once
// The meditation ground, in its smallest form: the controller that the screen cache
// makes with its view and keeps, and the end of a meditation, which a game entry
// waits for.

#include "game/controller/ScreenController.h"
#include "game/view/MeditationView.h"

namespace engine {
class Object;
}

class MeditationController
    : public ScreenController<MeditationController, MeditationView>,
      public ScreenTicks {
public:
    using ScreenController::ScreenController;

    // The one-second tick of the game timer.
    void doUpdateTime() { countTick(); }

    // The reply to leaving the seat. Accepted (a game-server envelope of status
    // 0): the leading actor's meditation record goes, the screen stack closes and
    // "EndMeditation" is posted, so that a pending game entry goes on to the map.
    // Refused or no envelope: the player stays on the ground. The gained
    // experience and the seats join with the screen.
    void doCheckoutMeditationResult(engine::Object* reply);
};
