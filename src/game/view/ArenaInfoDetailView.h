#pragma once
// The view of the arena information detail: a half page (210 x 256), in its smallest
// form. Its children join it with the screen.

#include "game/view/control/DialogView.h"

class ArenaInfoDetailView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(ArenaInfoDetailView)
};
