#pragma once
// The give-flowers dialog, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/PresentFlowerView.h"

class PresentFlowerController : public ScreenController<PresentFlowerController, PresentFlowerView> {
public:
    using ScreenController::ScreenController;

    virtual void setTargetId(int value) { targetId_ = value; }
    int getTargetId() const { return targetId_; }

private:
    int targetId_ = 0;
};
