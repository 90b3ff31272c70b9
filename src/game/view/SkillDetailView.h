#pragma once
// The view of the skill detail: a half page (210 x 256), in its smallest form. Its
// children join it with the screen; until then the controls that the novice guide
// points at are places of their size.

#include "game/view/control/DialogView.h"

class SkillDetailView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(SkillDetailView)
    bool init() override;

    // The place of the learn button.
    engine::Node* getRightButton() const { return rightButton_; }

private:
    engine::Node* rightButton_ = nullptr;  // a child
};
