#pragma once
// The market's offer detail, 210 x 256: the item's detail (frame 188 x 156, detail
// 178 x 152 centred at (105, 152)), the price with its currency's icon, the
// seller's name and the purchase button at (105, 18).

#include "game/view/control/OfferDetailView.h"

namespace ce {
class CELabelTTFStroke;
}

class MTradeDetailView : public OfferDetailView {
public:
    ENGINE_CREATE_FUNC(MTradeDetailView)
    bool init() override;

    virtual ce::CEButton* getPurchaseBtn() const { return button(); }
    virtual ce::CELabelTTFStroke* getSellerNameTL() const { return sellerNameTL_; }

private:
    ce::CELabelTTFStroke* sellerNameTL_ = nullptr;  // a child
};
