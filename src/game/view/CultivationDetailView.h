#pragma once
// The view of the cultivation of one attribute: a half page (210 x 256), in its
// smallest form. Its children join it with the screen; until then the controls that the
// novice guide points at are places of their size.

#include "game/view/control/DialogView.h"

class CultivationDetailView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(CultivationDetailView)
    bool init() override;

    // The place of the cultivate button.
    engine::Node* getCultivationBtn() const { return cultivationBtn_; }

private:
    engine::Node* cultivationBtn_ = nullptr;  // a child
};
