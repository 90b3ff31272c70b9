#pragma once
// A half page (210 x 256) that is one list: a table (178 x 230) centred at
// (105, 120), whose data source and delegate are the page's controller. The list
// pages of one-line rows (the arena information, the daily activities, the
// monster-hunt entries) are of this kind.

#include "game/view/control/DialogView.h"

namespace ce {
class CETableView;
}

class TablePageView : public DialogViewM {
public:
    bool init() override;

    virtual ce::CETableView* getTableView() const { return tableView_; }

private:
    ce::CETableView* tableView_ = nullptr;  // a child
};
