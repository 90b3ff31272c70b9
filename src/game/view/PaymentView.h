#pragma once
// The view of the top-up screen: a whole panel (420 x 256), in its smallest form.
// Its children join it with the screen.

#include "game/view/control/DialogView.h"

class PaymentView : public DialogViewL {
public:
    ENGINE_CREATE_FUNC(PaymentView)
};
