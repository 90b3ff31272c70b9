#pragma once
// The view of the worn-equipment screen of the leading actor or a mercenary: a half
// page (210 x 256), in its smallest form. Its children join it with the screen.

#include "game/view/control/DialogView.h"

class EquipmentView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(EquipmentView)
};
