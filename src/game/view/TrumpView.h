#pragma once
// The view of the talisman panel of a figure: a half page (210 x 256) holding the
// figure's four talisman slots (TrumpControl) with its name, level line and
// picture, centred across the page at height 142.

#include "game/view/control/DialogView.h"

class TrumpControl;

class TrumpView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(TrumpView)
    bool init() override;

    TrumpControl* getTrumpControl() const { return trumpControl_; }

private:
    TrumpControl* trumpControl_ = nullptr;  // a child
};
