#pragma once
// The view of the multi-draw result screen of the inn: a whole panel (420 x 256), in
// its smallest form. Its children join it with the screen.

#include "game/view/control/DialogView.h"

class MercenaryMultiDrawView : public DialogViewL {
public:
    ENGINE_CREATE_FUNC(MercenaryMultiDrawView)
};
