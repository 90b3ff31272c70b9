#pragma once
// The mercenary feature dialog, in its smallest form: the controller that the screen
// cache makes with its view and keeps. The follow requests send their commands; what
// their replies change (the follower on the map, the detail's buttons) joins with the
// screen, until then a reply only ends the loading message and shows a refusal.

#include "Models/model/ActorMercenaryVO.h"
#include "game/controller/ScreenController.h"
#include "game/view/MercenaryFeatureView.h"

class MercenaryFeatureController : public ScreenController<MercenaryFeatureController, MercenaryFeatureView> {
public:
    using ScreenController::ScreenController;

    // The mercenary the dialog shows (retained).
    virtual void setActorMercenary(ActorMercenaryVO* mercenary) { mercenary_.set(mercenary); }
    ActorMercenaryVO* getActorMercenary() const { return mercenary_.get(); }
    virtual void setIsMyActor(bool on) { isMyActor_ = on; }
    bool getIsMyActor() const { return isMyActor_; }
    // "showMercenary" with "true": the mercenary follows the player on the map.
    void mercenaryFollowActor(int mercenaryId);
    // "showMercenary" with "false".
    void mercenaryCancelFollow(int mercenaryId);

private:
    bool isMyActor_ = false;
    KeptRecord<ActorMercenaryVO> mercenary_;
};
