#pragma once
// The view of the challenge award table: a whole panel (420 x 256), in its smallest
// form. Its children join it with the screen.

#include "game/view/control/DialogView.h"

class ChallengeAwardView : public DialogViewL {
public:
    ENGINE_CREATE_FUNC(ChallengeAwardView)
};
