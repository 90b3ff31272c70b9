#pragma once
// The view of the pop-up list of the players on the current map: a whole panel (420 x
// 256), in its smallest form. Its children join it with the screen.

#include "game/view/control/DialogView.h"

class NearbyActorView : public DialogViewL {
public:
    ENGINE_CREATE_FUNC(NearbyActorView)
};
