#pragma once
// The view of the dice game's option list: a half page (210 x 256), in its smallest
// form. Its children join it with the screen.

#include "game/view/control/DialogView.h"

class DiceOptionView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(DiceOptionView)
};
