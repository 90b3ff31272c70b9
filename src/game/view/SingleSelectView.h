#pragma once
// The view of the single-choice dialog over a list of articles or mercenaries: a half
// page (210 x 256), in its smallest form. Its children join it with the screen.

#include "game/view/control/DialogView.h"

class SingleSelectView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(SingleSelectView)
};
