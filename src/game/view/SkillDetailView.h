#pragma once
// The view of the skill detail: a half page (210 x 256), in its smallest form. Its
// children join it with the screen.

#include "game/view/control/DialogView.h"

class SkillDetailView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(SkillDetailView)
};
