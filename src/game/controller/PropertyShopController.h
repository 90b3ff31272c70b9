#pragma once
// The NPC property shop: two tabs, item type 3 (the first) and 2, asked for with
// "propertyShop" (the first page only).

#include "game/controller/NpcShopController.h"
#include "game/controller/ScreenController.h"
#include "game/view/PropertyShopView.h"

class PropertyShopController
    : public ScreenController<PropertyShopController, PropertyShopView, NpcShopController> {
public:
    static constexpr int kFirstType = 3;
    static constexpr int kSecondType = 2;

    using ScreenController::ScreenController;
    bool init() override;

    virtual int getCurrentType1() const { return currentType1_; }
    virtual void setCurrentType1(int type) { currentType1_ = type; }
    virtual int getCurrentType2() const { return currentType2_; }
    virtual void setCurrentType2(int type) { currentType2_ = type; }

    // Asks for the goods of the current item type; the argument plays no part.
    void doGetPropertyShopList(int unused);

protected:
    void selectFirstType() override { setCurrentType1(kFirstType); }
    void selectTypeOfTag(int tag) override { setCurrentType1(tag == 0 ? kFirstType : kSecondType); }
    void requestList() override { doGetPropertyShopList(0); }

private:
    int currentType1_ = kFirstType;
    int currentType2_ = 0;
};
