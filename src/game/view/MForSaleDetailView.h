#pragma once
// The view of putting one article on the market: a half page (210 x 256), in its
// smallest form. Its children join it with the screen.

#include "game/view/control/DialogView.h"

class MForSaleDetailView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(MForSaleDetailView)
};
