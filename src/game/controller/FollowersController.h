#pragma once
// The players the player follows, in its smallest form: the controller that the screen
// cache makes with its view and keeps. Operations with an empty body are those whose
// requests and effects join with the screen.

#include "game/controller/ScreenController.h"
#include "game/view/FollowersView.h"

namespace engine {
class Array;
}
class BuddyVO;

class FollowersController
    : public ScreenController<FollowersController, FollowersView>,
      public ScreenRefreshes,
      public ScreenTouchedRow {
public:
    using ScreenController::ScreenController;

    // Empty until the screen's list joins it.
    engine::Array* getBuddyVOs() const { return buddyVOs_.get(); }
    // None until the screen's list joins it.
    BuddyVO* getTouchedBuddyVO() const { return nullptr; }
    // Asks for the list again; counted until the screen's request joins it.
    void getFollows() { ++followsRequests_; }
    unsigned getFollowsRequests() const { return followsRequests_; }

private:
    KeptList buddyVOs_;
    unsigned followsRequests_ = 0;
};
