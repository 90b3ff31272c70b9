/*
 * Sets up the inherited shop list with five tab titles, a caption and a money icon.
 */
#include "game/view/EquipmentShopView.h"

bool EquipmentShopView::init() {
    return initWithLayout({{"TABBAR_027", "TABBAR_028", "TABBAR_029", "TABBAR_030", "TABBAR_031"},
                           -5,
                           plainCaption("V_EQUIPMENTSHOP_001"),
                           "icon_money.png"});
}
