#pragma once
// The single-draw result of the inn: the drawn mercenary with its picture, name,
// five element, attributes and skills, under the draw's name. Continue draws the
// same draw again through the inn.

#include "game/controller/MercenaryDrawResultPage.h"
#include "game/view/MercenaryDrawView.h"

class MercenaryDrawController : public MercenaryDrawResultPage<MercenaryDrawController, MercenaryDrawView> {
public:
    using MercenaryDrawResultPage::MercenaryDrawResultPage;

    bool init() override;
    // Shows the result while the page is shown.
    void refreshView();
};
