#pragma once
// The talisman injection page, in its smallest form: the controller that the screen
// cache makes with its view and keeps.

#include "Models/model/ActorArticleVO.h"
#include "game/controller/ScreenController.h"
#include "game/view/TrumpInjectView.h"

class TrumpInjectController : public ScreenController<TrumpInjectController, TrumpInjectView> {
public:
    using ScreenController::ScreenController;

    // Kept (retained) until another is set.
    virtual void setActorTrump(ActorEquipmentVO* record) { actorTrump_.set(record); }
    ActorEquipmentVO* getActorTrump() const { return actorTrump_.get(); }

private:
    KeptRecord<ActorEquipmentVO> actorTrump_;
};
