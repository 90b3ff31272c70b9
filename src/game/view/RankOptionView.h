#pragma once
// The view of the list of ranking boards: a half page (210 x 256) with the table of
// the boards (178 x 210, rows 178 x 40) centred at (105, 110). The controller is the
// table's data source and delegate.

#include "game/view/control/DialogView.h"

namespace ce {
class CETableView;
}

class RankOptionView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(RankOptionView)
    bool init() override;

    virtual ce::CETableView* getTableView() const { return tableView_; }

private:
    ce::CETableView* tableView_ = nullptr;  // a child
};
