#pragma once
// The clan member list, in its smallest form: the controller that the screen cache
// makes with its view and keeps. Operations with an empty body are those whose requests
// and effects join with the screen.

#include "game/controller/ScreenController.h"
#include "game/view/ClanMemberView.h"

namespace engine {
class Array;
}

class ClanMemberController
    : public ScreenController<ClanMemberController, ClanMemberView>,
      public ScreenRefreshes {
public:
    using ScreenController::ScreenController;

    // 0 until the screen's data joins it.
    int getCurClanId() const { return 0; }
    // Empty until the screen's list joins it.
    engine::Array* getClanMemberVOs() const { return clanMemberVOs_.get(); }
    void getClanMembers(int /*clanId*/, int /*page*/, int /*totalCount*/) {}

private:
    KeptList clanMemberVOs_;
};
