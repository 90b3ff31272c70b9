#pragma once
// The view of the fight-group screen: a half page (210 x 256) with the framed table
// of the group (the leader first, then the members in their order) and the bottom
// button that dissolves or leaves the group. The controller is the table's data
// source and delegate and titles the button.

#include "game/view/control/DialogView.h"

namespace ce {
class CEButton;
class CETableView;
}  // namespace ce

class FightGroupView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(FightGroupView)
    bool init() override;

    virtual ce::CETableView* getTableView() const { return tableView_; }
    virtual ce::CEButton* getDismissBtn() const { return dismissBtn_; }

private:
    ce::CETableView* tableView_ = nullptr;  // children
    ce::CEButton* dismissBtn_ = nullptr;
};
