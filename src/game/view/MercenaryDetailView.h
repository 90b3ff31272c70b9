#pragma once
// The view of the mercenary detail: a half page (210 x 256) with the action buttons
// of the mercenary shown at its foot, in its smallest form. The tabs and panels join
// it with the screen.

#include "game/view/control/DialogView.h"

namespace engine {
class Array;
}
class DVButtons;

class MercenaryDetailView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(MercenaryDetailView)

    // The button row, none while there is none.
    virtual DVButtons* getButtons() const { return buttons_; }
    // Replaces the row: none for no items (DVButtons::replaceOnPage); the new row.
    DVButtons* setButtons(engine::Array* items);
    // Leaving the stage takes the row with it.
    void onExit() override;

private:
    DVButtons* buttons_ = nullptr;  // a child while there is a row
};
