#include "game/view/MercenaryDetailView.h"

#include "game/view/control/DVButtons.h"

DVButtons* MercenaryDetailView::setButtons(engine::Array* items) {
    buttons_ = DVButtons::replaceOnPage(this, buttons_, items);
    return buttons_;
}

void MercenaryDetailView::onExit() {
    DialogViewM::onExit();
    setButtons(nullptr);
}
