#pragma once
// The pending clan applications, in its smallest form: the controller that the screen
// cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/ClanApproveView.h"

namespace engine {
class Array;
}

class ClanApproveController
    : public ScreenController<ClanApproveController, ClanApproveView>,
      public ScreenRefreshes,
      public ScreenTouchedRow {
public:
    using ScreenController::ScreenController;

    // Empty until the screen's list joins it.
    engine::Array* getClanWaitingListVOs() const { return clanWaitingListVOs_.get(); }

private:
    KeptList clanWaitingListVOs_;
};
