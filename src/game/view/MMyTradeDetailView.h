#pragma once
// The detail of one of the player's own offers, 210 x 256: the item's detail
// (frame 178 x 186, detail 168 x 182, centred at (105, 145)), the price with its
// currency's icon and the end-sale button at (105, 18).

#include "game/view/control/OfferDetailView.h"

class MMyTradeDetailView : public OfferDetailView {
public:
    ENGINE_CREATE_FUNC(MMyTradeDetailView)
    bool init() override;

    virtual ce::CEButton* getEndSaleBtn() const { return button(); }
};
