/*
 * Leaves the building to ShopListView, passing tabs, caption and money icon.
 */
#include "game/view/PropertyShopView.h"

bool PropertyShopView::init() {
    return initWithLayout({{"TABBAR_007", "TABBAR_012"}, -3, plainCaption("V_PROPERTYSHOP_001"), "icon_money.png"});
}
