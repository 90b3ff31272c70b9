#pragma once
// The view of the equipment upgrade screen: a half page (210 x 256), in its smallest
// form. Its children join it with the screen; until then the controls that the novice
// guide points at are places of their size.

#include "game/view/control/DialogView.h"

class EquipmentUpgradeView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(EquipmentUpgradeView)
    bool init() override;

    // The place of the upgrade button.
    engine::Node* getUpgradeBtn() const { return upgradeBtn_; }

private:
    engine::Node* upgradeBtn_ = nullptr;  // a child
};
