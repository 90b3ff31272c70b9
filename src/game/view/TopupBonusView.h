#pragma once
// The view of the top-up bonus list: a whole panel (420 x 256) with the framed
// table of the rewards (392 x 220, rows 392 x 72), both centred at (210, 124). The
// controller is the table's data source and delegate.

#include "game/view/control/DialogView.h"

namespace ce {
class CETableView;
}

class TopupBonusView : public DialogViewL {
public:
    ENGINE_CREATE_FUNC(TopupBonusView)
    bool init() override;

    ce::CETableView* getTableView() const { return tableView_; }

private:
    ce::CETableView* tableView_ = nullptr;  // a child
};
