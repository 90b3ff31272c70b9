#pragma once
// The view of the monster-hunt entry detail: a half page (210 x 256), in its smallest
// form. Its children join it with the screen.

#include "game/view/control/DialogView.h"

class BaiYaoDetailView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(BaiYaoDetailView)
};
