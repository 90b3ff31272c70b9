#pragma once
// The view of the NPC's accept and hand-in task dialog: a whole panel (420 x 256), in
// its smallest form. Its children join it with the screen.

#include "game/view/control/DialogView.h"

class AcceptTaskView : public DialogViewL {
public:
    ENGINE_CREATE_FUNC(AcceptTaskView)
};
