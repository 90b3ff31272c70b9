#pragma once
// The view of writing a mail: a whole panel (420 x 256), in its smallest form. Its
// children join it with the screen.

#include "game/view/control/DialogView.h"

class MailWriteView : public DialogViewL {
public:
    ENGINE_CREATE_FUNC(MailWriteView)
};
