#pragma once
// The list half of the NPC equipment shop (210 x 256): the five equipment types
// as tabs ("TABBAR_027" to "TABBAR_031"), the goods table, and the player's money.

#include "game/view/control/ShopListView.h"

class EquipmentShopView : public ShopListView {
public:
    ENGINE_CREATE_FUNC(EquipmentShopView)
    bool init() override;
};
