#pragma once
// The enhance page beside the worn-equipment page: the worn piece it is handed is
// raised step by step, each enhancement paid in money and, where its level's row
// names one, a material. The page shows the piece's stars and bonuses now and at
// the next level, the cost (green when held, red when short) and the step bar of
// the level; the last level (a row of step count 0) shows "---" and refuses both
// buttons. Whether an attempt succeeds, and how many one click makes, is the game
// server's decision: the page shows the piece it returns.
//
// Checks before sending, in order: a piece with its definition and level row
// (silently), not at the last level, enough money, enough of the material. A
// request keeps the figure selected in the worn-equipment page's role bar: the
// reply's addition and piece go to that figure whatever the bar shows by then.

#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/EquipmentCompoundView.h"

class ActorEquipmentVO;
class EquipmentEnhancementVO;
class FigureVO;
class GameService;
class PropertyVO;

class EquipmentCompoundController
    : public ScreenController<EquipmentCompoundController, EquipmentCompoundView> {
public:
    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    virtual ActorEquipmentVO* getActorEquipmentVO() const { return item_.get(); }
    // A different piece is kept and the page redrawn; the same one again does nothing.
    virtual void setActorEquipmentVO(ActorEquipmentVO* item);

    // Drawn whether or not the page is on the stage.
    void refreshView();

    void onEnhanceButtonTouched(engine::Object* sender);
    void onOneClickEnhanceButtonTouched(engine::Object* sender);
    // The material tile: its definition in the article detail beside the page.
    void onItemTouched(CEEvent* event);

    void enhanceEquipment(int aeid);
    void oneClickEnhanceEquipment(int aeid);
    // The reply of either command, for the figure the request was sent for.
    void getEnhanceEquipmentResult(FigureVO* figure, engine::Object* reply);
    void invokeServerFalut(engine::Object* error);

    unsigned getPendingCount() const { return requests_.pending(); }

private:
    // The refusals before sending; true when the enhancement may go.
    bool _canSubmitRequest() const;
    static bool __haveEnoughMat(PropertyVO* material, int amount);
    void send(int aeid, void (GameService::*command)(int));
    void _palyChangeEffect();

    KeptRecord<ActorEquipmentVO> item_;
    KeptRequests requests_;
};
