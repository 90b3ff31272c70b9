#pragma once
// The view of the cultivation screen of a figure: a half page (210 x 256), in its
// smallest form. Its children join it with the screen; until then the controls that the
// novice guide points at are places of their size.

#include "game/view/control/DialogView.h"

namespace ce {
class CETableView;
}

class CultivationView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(CultivationView)
    bool init() override;

    // The cultivation rows; empty until the screen fills it.
    ce::CETableView* getTableView() const { return tableView_; }

private:
    ce::CETableView* tableView_ = nullptr;  // a child
};
