/*
 * Supplies the offer page's measures to initWithLayout() and then adds a row of its own for the
 * seller: a caption and an empty name label.
 */
#include "game/view/MTradeDetailView.h"

#include "game/view/control/ControlParts.h"
#include "platform/GameLocalize.h"

using control_parts::kLeftMiddle;
using engine::Point;

bool MTradeDetailView::init() {
    Layout layout;
    layout.frame = engine::Size(188, 156);
    layout.detail = engine::Size(178, 152);
    layout.detailCentre = Point(105, 152);
    layout.priceCaption = "V_MTRADEDETAIL_001";
    layout.captionAt = Point(12, 59);
    layout.iconAt = Point(40, 60);
    layout.priceAt = Point(58, 60);
    layout.buttonTitle = "BTN_046";
    // The shared parts come first, and the seller's row is added only once they have succeeded.
    if (!initWithLayout(layout)) return false;
    control_parts::addLabel(this, LOC_TEXT("V_MTRADEDETAIL_002"), kCaptionSize, control_parts::kCaption,
                            Point(12, 37), kLeftMiddle);
    sellerNameTL_ = control_parts::addLabel(this, "", kCaptionSize, control_parts::kWhite, Point(43, 38), kLeftMiddle);
    // Failing here means getSellerNameTL() is never null on a finished view.
    return sellerNameTL_ != nullptr;
}
