#pragma once
// The view of the clan-contributors list of a challenge event: a whole panel (420 x
// 256), in its smallest form. Its children join it with the screen.

#include "game/view/control/DialogView.h"

class ChallengeClanCbtView : public DialogViewL {
public:
    ENGINE_CREATE_FUNC(ChallengeClanCbtView)
};
