#pragma once
// The view of the screen-message overlay: a window-sized layer, in its smallest form.
// Its children join it with the screen.

#include "common/ce/CEView.h"

class ScreenMsgView : public CEView {
public:
    ENGINE_CREATE_FUNC(ScreenMsgView)
};
