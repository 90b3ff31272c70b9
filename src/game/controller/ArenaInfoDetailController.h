#pragma once
// The detail half of the arena information page: the arena's conditions and
// description, and the go button (from realm 3 on), which walks the player to the
// arena NPC of the nearest main city and closes the screen stack.

#include "game/controller/ScreenController.h"
#include "game/view/ArenaInfoDetailView.h"

class ArenaInfoDetailController : public ScreenController<ArenaInfoDetailController, ArenaInfoDetailView> {
public:
    // The realm from which the arena opens.
    static constexpr int kArenaRealm = 3;

    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;

    void refreshView();
    void onGotoButtonTouched(engine::Object* sender);
};
