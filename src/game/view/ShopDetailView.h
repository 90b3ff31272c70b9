#pragma once
// The view of the buy dialog of shop and mall items: a half page (210 x 256), in its
// smallest form. Its children join it with the screen.

#include "game/view/control/DialogView.h"

class ShopDetailView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(ShopDetailView)
};
