#pragma once
// The view of the worn-equipment screen of the leading actor or a mercenary: a half
// page (210 x 256), in its smallest form: the role bar at its top, whose selected
// figure is the one an item from the pack is used on. The slot panel and the rest
// join it with the screen.

#include "game/view/control/DialogView.h"

class RoleBar;

class EquipmentView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(EquipmentView)
    bool init() override;

    // A child.
    virtual RoleBar* getRoleBar() const { return roleBar_; }

private:
    RoleBar* roleBar_ = nullptr;
};
