#pragma once
// The view of the top-up bonus list: a whole panel (420 x 256), in its smallest form.
// Its children join it with the screen.

#include "game/view/control/DialogView.h"

class TopupBonusView : public DialogViewL {
public:
    ENGINE_CREATE_FUNC(TopupBonusView)
};
