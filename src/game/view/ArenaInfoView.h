#pragma once
// The view of the arena information list: a half page (210 x 256) with a one-row
// table (178 x 230) centred at (105, 120). The controller is its data source and
// delegate.

#include "game/view/control/DialogView.h"

namespace ce {
class CETableView;
}

class ArenaInfoView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(ArenaInfoView)
    bool init() override;

    virtual ce::CETableView* getTableView() const { return tableView_; }

private:
    ce::CETableView* tableView_ = nullptr;  // a child
};
