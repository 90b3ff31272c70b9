#pragma once
// The view of the timed-event dashboard: a half page (210 x 256), in its smallest form.
// Its children join it with the screen.

#include "game/view/control/DialogView.h"

class TimeTaskView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(TimeTaskView)
};
