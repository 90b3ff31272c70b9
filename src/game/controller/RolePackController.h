#pragma once
// The inventory, in its smallest form: the controller that the screen cache makes with
// its view and keeps, and the pack it shows.

#include "Models/model/ActorPackVO.h"
#include "game/controller/ScreenController.h"
#include "game/view/RolePackView.h"

class RolePackController : public ScreenController<RolePackController, RolePackView> {
public:
    using ScreenController::ScreenController;

    // The pack shown (set by the pack tabs); none before one is shown.
    ActorPackVO* currentActorPack() const { return currentPack_.get(); }
    void setCurrentActorPack(ActorPackVO* pack) { currentPack_.set(pack); }

private:
    KeptRecord<ActorPackVO> currentPack_;
};
