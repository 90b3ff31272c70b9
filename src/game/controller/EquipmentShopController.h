#pragma once
// The NPC equipment shop: five tabs of equipment types (1 to 5), asked for with
// "equipmentShop" (sub type 0, the first page only).

#include "game/controller/NpcShopController.h"
#include "game/controller/ScreenController.h"
#include "game/view/EquipmentShopView.h"

class EquipmentShopController
    : public ScreenController<EquipmentShopController, EquipmentShopView, NpcShopController> {
public:
    using ScreenController::ScreenController;

    virtual int getCurrentItemType() const { return currentItemType_; }
    virtual void setCurrentItemType(int type) { currentItemType_ = type; }
    virtual int getCurrentSub() const { return currentSub_; }
    virtual void setCurrentSub(int sub) { currentSub_ = sub; }

    // Asks for the goods of the current item type; the argument plays no part.
    void doGetEquipmentShopList(int unused);

protected:
    void selectFirstType() override;
    void selectTypeOfTag(int tag) override;
    void requestList() override { doGetEquipmentShopList(0); }

private:
    int currentItemType_ = 1;
    int currentSub_ = 0;
};
