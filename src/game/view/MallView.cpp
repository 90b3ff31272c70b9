/*
 * Gives the shared shop list its three tabs, caption and icon.
 */
#include "game/view/MallView.h"

bool MallView::init() {
    return initWithLayout({{"TABBAR_006", "TABBAR_007", "TABBAR_008"}, -5, strokedCaption("V_MALL_004"),
                           "icon_gold.png"});
}
