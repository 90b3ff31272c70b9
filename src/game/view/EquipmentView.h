#pragma once
// The view of the worn-equipment screen of the leading actor or a mercenary: a half
// page (210 x 256), in its smallest form: the role bar at its top, whose selected
// figure is the one an item from the pack is used on, and the slot panel of what
// the figure wears under it. The rest joins it with the screen.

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
