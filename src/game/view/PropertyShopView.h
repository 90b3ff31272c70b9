#pragma once
// The view of the NPC property shop: a half page (210 x 256), in its smallest form. Its
// children join it with the screen; until then the controls that the novice guide
// points at are places of their size.

#include "game/view/control/DialogView.h"

namespace ce {
class CETableView;
}

class PropertyShopView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(PropertyShopView)
    bool init() override;

    // The shop's rows; empty until the shop list fills it.
    ce::CETableView* getTableView() const { return tableView_; }

private:
    ce::CETableView* tableView_ = nullptr;  // a child
};
