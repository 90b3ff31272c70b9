#pragma once
// The view of reading one mail: a whole panel (420 x 256), in its smallest form. Its
// children join it with the screen.

#include "game/view/control/DialogView.h"

class MailReadView : public DialogViewL {
public:
    ENGINE_CREATE_FUNC(MailReadView)
};
