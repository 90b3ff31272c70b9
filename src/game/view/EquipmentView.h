#pragma once
// The view of the worn-equipment page: a half page (210 x 256) with the slot panel
// of the selected figure centred at (105, 142) and the role bar of its party along
// the bottom edge (its bottom centre at (105, 2)); the figure selected in the bar is
// also the one an item from the pack is used on.

#include "game/view/control/DialogView.h"

class MountedControl;
class RoleBar;

class EquipmentView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(EquipmentView)
    bool init() override;

    // A child.
    virtual RoleBar* getRoleBar() const { return roleBar_; }
    // A child.
    MountedControl* getMountedControl() const { return mountedControl_; }

private:
    RoleBar* roleBar_ = nullptr;
    MountedControl* mountedControl_ = nullptr;
};
