#pragma once
// The player's fans, in its smallest form: the controller that the screen cache makes
// with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/FansView.h"

namespace engine {
class Array;
}
class BuddyVO;

class FansController : public ScreenController<FansController, FansView> {
public:
    using ScreenController::ScreenController;

    // Empty until the screen's list joins it.
    engine::Array* getBuddyVOs() const { return buddyVOs_.get(); }
    // None until the screen's list joins it.
    BuddyVO* getTouchedBuddyVO() const { return nullptr; }

private:
    KeptList buddyVOs_;
};
