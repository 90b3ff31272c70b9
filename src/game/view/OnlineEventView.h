#pragma once
// The notice board (a whole panel, 420 x 256): one table of event pictures, a row
// of 392 x 100 each, in its frame. The controller is the table's data source and
// delegate.

#include "game/view/control/DialogView.h"

namespace ce {
class CETableView;
}

class OnlineEventView : public DialogViewL {
public:
    static constexpr float kRowWidth = 392;
    static constexpr float kRowHeight = 100;

    ENGINE_CREATE_FUNC(OnlineEventView)
    bool init() override;

    virtual ce::CETableView* getTableView() const { return tableView_; }

private:
    ce::CETableView* tableView_ = nullptr;  // a child
};
