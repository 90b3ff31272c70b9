#pragma once
// The NPC equipment shop, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/EquipmentShopView.h"

class EquipmentShopController : public ScreenController<EquipmentShopController, EquipmentShopView> {
public:
    using ScreenController::ScreenController;

    // The NPC whose equipment goods the shop shows (0 at first), as the NPC dialog sets
    // it before opening the shop.
    virtual int getCurrentNpcId() const { return currentNpcId_; }
    virtual void setCurrentNpcId(int npcId) { currentNpcId_ = npcId; }

private:
    int currentNpcId_ = 0;
};
