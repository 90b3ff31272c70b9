#pragma once
// The view of the applications to the player's clan: a half page (210 x 256) with
// its title and the framed table of applications (178 x 206 on a 188 x 210 frame,
// centred at (105, 116)).
// The controller is the table's data source and delegate.

#include "game/view/control/DialogView.h"

namespace ce {
class CETableView;
}

class ClanApproveView : public DialogViewM {
public:
    static constexpr float kRowWidth = 178;

    ENGINE_CREATE_FUNC(ClanApproveView)
    bool init() override;

    virtual ce::CETableView* getTableView() const { return tableView_; }

private:
    ce::CETableView* tableView_ = nullptr;  // a child
};
