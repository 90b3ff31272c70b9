#pragma once
// The mercenary feature dialog, in its smallest form: the controller that the screen
// cache makes with its view and keeps. Operations with an empty body are those whose
// requests and effects join with the screen.

#include "game/controller/ScreenController.h"
#include "game/view/MercenaryFeatureView.h"

class MercenaryFeatureController : public ScreenController<MercenaryFeatureController, MercenaryFeatureView> {
public:
    using ScreenController::ScreenController;

    virtual void setIsMyActor(bool on) { isMyActor_ = on; }
    bool getIsMyActor() const { return isMyActor_; }
    void mercenaryFollowActor(int /*mercenaryId*/) {}
    void mercenaryCancelFollow(int /*mercenaryId*/) {}

private:
    bool isMyActor_ = false;
};
