#pragma once
// The strengthen page: laid out for enhancing one owned piece with a spirit, and
// inert: it fills none of its fields, its options and buttons do nothing and it
// sends nothing. The own item detail's strengthen action pushes it with the piece;
// its close button pops it from its side of the screen stack.

#include "Models/model/ActorArticleVO.h"
#include "game/controller/ScreenController.h"
#include "game/view/StrengthenView.h"

class StrengthenController : public ScreenController<StrengthenController, StrengthenView> {
public:
    using ScreenController::ScreenController;

    void onViewExit(CEEvent* event) override;

    virtual ActorEquipmentVO* getActorEquipment() const { return actorEquipment_.get(); }
    virtual void setActorEquipment(ActorEquipmentVO* item) { actorEquipment_.set(item); }
    virtual ActorPropertyVO* getMaterial() const { return material_.get(); }
    virtual void setMaterial(ActorPropertyVO* stack) { material_.set(stack); }
    // Draws nothing: the page shows its layout only.
    void refreshView() {}

private:
    KeptRecord<ActorEquipmentVO> actorEquipment_;
    KeptRecord<ActorPropertyVO> material_;
};
