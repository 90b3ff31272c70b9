#pragma once
// The dragon arena page: a layout only. It sends no request, wires no button and
// fills nothing, so its places stay empty.

#include "game/controller/ScreenController.h"
#include "game/view/DragonArenaView.h"

class DragonArenaController : public ScreenController<DragonArenaController, DragonArenaView> {
public:
    using ScreenController::ScreenController;

    bool init() override { return ScreenController::init() && getView() != nullptr; }
    void refreshView() {}
};
