#pragma once
// The on-fight skills page of a figure (a half page, 210 x 256): the title, the
// panel of the skills put into the fight set (four grids by skill type, centred
// 10 above the page's middle) and, along the bottom, the role bar of the figure's
// party.

#include "game/view/control/DialogView.h"

class OnFightSkillsControl;
class RoleBar;

class OnFightSkillsView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(OnFightSkillsView)
    bool init() override;

    virtual RoleBar* getRoleBar() const { return roleBar_; }
    virtual OnFightSkillsControl* getOnFightSkillsControl() const { return onFightSkillsControl_; }
    virtual void setOnFightSkillsControl(OnFightSkillsControl* control) { onFightSkillsControl_ = control; }

private:
    RoleBar* roleBar_ = nullptr;  // children
    OnFightSkillsControl* onFightSkillsControl_ = nullptr;
};
