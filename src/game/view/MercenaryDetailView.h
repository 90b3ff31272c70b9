#pragma once
// The view of the mercenary detail: a half page (210 x 256), in its smallest form. Its
// children join it with the screen.

#include "game/view/control/DialogView.h"

class MercenaryDetailView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(MercenaryDetailView)
};
