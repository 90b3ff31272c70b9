#pragma once
// The view of one of the player's listed market items: a half page (210 x 256), in its
// smallest form. Its children join it with the screen.

#include "game/view/control/DialogView.h"

class MMyTradeDetailView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(MMyTradeDetailView)
};
