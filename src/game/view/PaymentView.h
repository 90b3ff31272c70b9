#pragma once
// The view of the top-up screen: a whole panel (420 x 256) with a framed list of
// the top-up options, the frame (402 x 229) and the table (392 x 225) both centred
// at (210, 123). The controller is the table's data source and delegate.

#include "game/view/control/DialogView.h"

namespace ce {
class CETableView;
}

class PaymentView : public DialogViewL {
public:
    ENGINE_CREATE_FUNC(PaymentView)
    bool init() override;

    ce::CETableView* getTableView() const { return tableView_; }

private:
    ce::CETableView* tableView_ = nullptr;  // a child
};
