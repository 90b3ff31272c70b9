#pragma once
// The view of the cultivation of one attribute: a half page (210 x 256), in its
// smallest form. Its children join it with the screen.

#include "game/view/control/DialogView.h"

class CultivationDetailView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(CultivationDetailView)
};
