#pragma once
// The timed-event list: the left page (210 x 256) of the activity screen's timed
// tab, one table of entry windows (178 x 230, centred at (105, 120)). Its
// controller is the table's data source and delegate.

#include "game/view/control/DialogView.h"

namespace ce {
class CETableView;
}

class TimeTaskView : public DialogViewM {
public:
    static constexpr float kRowWidth = 178;

    ENGINE_CREATE_FUNC(TimeTaskView)
    bool init() override;

    virtual ce::CETableView* getTableView() const { return tableView_; }

private:
    ce::CETableView* tableView_ = nullptr;  // child
};
