#pragma once
// The view of the buy dialog of shop and mall items: a half page (210 x 256), in its
// smallest form. Its children join it with the screen; until then the controls that the
// novice guide points at are places of their size.

#include "game/view/control/DialogView.h"

class ShopDetailView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(ShopDetailView)
    bool init() override;

    // The place of the purchase button.
    engine::Node* getPurchaseBtn() const { return purchaseBtn_; }

private:
    engine::Node* purchaseBtn_ = nullptr;  // a child
};
