#pragma once
// The view of the monster-hunt list: a half page (210 x 256), in its smallest form. Its
// children join it with the screen.

#include "game/view/control/DialogView.h"

class BaiYaoView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(BaiYaoView)
};
