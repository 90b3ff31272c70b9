#pragma once
// The view of forging an article from a formula: a half page (210 x 256), in its
// smallest form. Its children join it with the screen; until then the controls that the
// novice guide points at are places of their size.

#include "game/view/control/DialogView.h"

class MaterialForgeView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(MaterialForgeView)
    bool init() override;

    // The place of the forge button.
    engine::Node* getForgeBtn() const { return forgeBtn_; }

private:
    engine::Node* forgeBtn_ = nullptr;  // a child
};
