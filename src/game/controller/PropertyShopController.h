#pragma once
// The NPC property shop, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/PropertyShopView.h"

class PropertyShopController : public ScreenController<PropertyShopController, PropertyShopView> {
public:
    using ScreenController::ScreenController;

    // The NPC whose shop is shown (its id); 0 at first.
    virtual int getCurrentNpcId() const { return currentNpcId_; }
    virtual void setCurrentNpcId(int npcId) { currentNpcId_ = npcId; }

private:
    int currentNpcId_ = 0;
};
