#pragma once
// The multi-draw result of the inn: ten cards in a random order (the first
// mercenary among them), flipping over one after another. Continue draws the
// multi-draw again through the inn.

#include "game/controller/MercenaryDrawResultPage.h"
#include "game/view/MercenaryMultiDrawView.h"

class MercenaryMultiDrawController
    : public MercenaryDrawResultPage<MercenaryMultiDrawController, MercenaryMultiDrawView> {
public:
    using MercenaryDrawResultPage::MercenaryDrawResultPage;

    bool init() override;
    // Shows the result while the page is shown, in a new order each time.
    void refreshView();
};
