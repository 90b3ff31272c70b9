#pragma once
// The list half of the mall (210 x 256): the three item types as tabs
// ("TABBAR_006" special offers, "TABBAR_007", "TABBAR_008"), the offers table,
// and the player's gold.

#include "game/view/control/ShopListView.h"

class MallView : public ShopListView {
public:
    ENGINE_CREATE_FUNC(MallView)
    bool init() override;
};
