#pragma once
// The equipment upgrade page, the right page of the strengthening screen (tab 1001):
// one worn piece, handed over by the worn-equipment page, turns into the next piece
// of its upgrade line for money and one kind of material. The page shows the piece
// and what it becomes, and the cost in the player's colours (green enough, red
// short); the buttons check the record, the material, the next piece, the level,
// the money and the material count, in that order, before anything is sent. A
// reply goes to the figure the request was sent for, even when the role bar has
// moved on meanwhile.

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ArticleVO.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/EquipmentUpgradeView.h"

class CEEvent;
class EquipmentUpgradeVO;

class EquipmentUpgradeController : public ScreenController<EquipmentUpgradeController, EquipmentUpgradeView> {
public:
    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    virtual ActorEquipmentVO* getActorEquipmentVO() const { return actorEquipment_.get(); }
    // Shows the piece (none: the page is idle); the same piece again changes nothing.
    virtual void setActorEquipmentVO(ActorEquipmentVO* item);
    virtual EquipmentVO* getNextEquipment() const { return nextEquipment_.get(); }
    virtual void setNextEquipment(EquipmentVO* next) { nextEquipment_.set(next); }

    void refreshView();
    void onUpgradeButtonTouched(engine::Object* sender);
    void onOneClickUpgradeButtonTouched(engine::Object* sender);
    void onItemTouched(CEEvent* event);
    void upgradeEquipment(int aeid);
    void oneClickUpgradeEquipment(int aeid);
    // The reply of either upgrade, for the figure wearing the piece when it was sent.
    void getUpgradeEquipmentResult(engine::Object* wearer, engine::Object* reply);

private:
    void _refreshViewWithUpgradeVO(EquipmentUpgradeVO* record);
    bool _canSubmitRequest() const;
    // Loading message, the request kept with the figure wearing the piece, then the
    // command.
    void send(void (*command)(int aeid), int aeid);
    void _palyChangeEffect();

    KeptRecord<ActorEquipmentVO> actorEquipment_;
    KeptRecord<EquipmentVO> nextEquipment_;
    KeptRequests requests_;
};
