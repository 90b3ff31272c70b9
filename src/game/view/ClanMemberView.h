#pragma once
// The view of a clan's member list: a half page (210 x 256) with its title and the
// framed table of members (178 x 206 on a 188 x 210 frame, centred at (105, 116)).
// The controller is the table's data source and delegate.

#include "game/view/control/DialogView.h"

namespace ce {
class CETableView;
}

class ClanMemberView : public DialogViewM {
public:
    static constexpr float kRowWidth = 178;

    ENGINE_CREATE_FUNC(ClanMemberView)
    bool init() override;

    virtual ce::CETableView* getTableView() const { return tableView_; }

private:
    ce::CETableView* tableView_ = nullptr;  // a child
};
