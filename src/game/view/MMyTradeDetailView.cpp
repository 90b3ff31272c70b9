/*
 * Supplies the measures and text keys of the own-offer page; initWithLayout() does the building,
 * and its result decides whether the view is usable.
 */
#include "game/view/MMyTradeDetailView.h"

using engine::Point;

bool MMyTradeDetailView::init() {
    Layout layout;
    layout.frame = engine::Size(178, 186);
    layout.detail = engine::Size(168, 182);
    layout.detailCentre = Point(105, 145);
    layout.priceCaption = "V_MMYTRADEDETAIL_001";
    layout.captionAt = Point(12, 39);
    layout.iconAt = Point(36, 40);
    layout.priceAt = Point(54, 40);
    layout.buttonTitle = "BTN_045";
    return initWithLayout(layout);
}
