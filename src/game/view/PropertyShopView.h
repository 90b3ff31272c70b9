#pragma once
// The list half of the NPC property shop (210 x 256): the two property types as
// tabs ("TABBAR_007", "TABBAR_012"), the goods table, and the player's money.

#include "game/view/control/ShopListView.h"

class PropertyShopView : public ShopListView {
public:
    ENGINE_CREATE_FUNC(PropertyShopView)
    bool init() override;
};
