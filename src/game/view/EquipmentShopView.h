#pragma once
// The view of the NPC equipment shop: a half page (210 x 256), in its smallest form.
// Its children join it with the screen.

#include "game/view/control/DialogView.h"

class EquipmentShopView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(EquipmentShopView)
};
