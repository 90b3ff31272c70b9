#pragma once
// The view of the players the player follows: a half page (210 x 256), in its smallest
// form. Its children join it with the screen.

#include "game/view/control/DialogView.h"

class FollowersView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(FollowersView)
};
