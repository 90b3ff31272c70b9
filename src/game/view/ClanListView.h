#pragma once
// The view of the clan list: a half page (210 x 256) with its title, the framed
// table of clans (178 x 176 on a 188 x 180 frame, centred at (105, 123)) and the
// create button under it. The controller is the table's data source and delegate.

#include "game/view/control/DialogView.h"

namespace ce {
class CEButton;
class CETableView;
}  // namespace ce

class ClanListView : public DialogViewM {
public:
    static constexpr float kRowWidth = 178;

    ENGINE_CREATE_FUNC(ClanListView)
    bool init() override;

    virtual ce::CETableView* getTableView() const { return tableView_; }
    virtual ce::CEButton* getCreateClanBtn() const { return createClanBtn_; }
    virtual void setCreateClanBtn(ce::CEButton* button) { createClanBtn_ = button; }

private:
    ce::CETableView* tableView_ = nullptr;  // children
    ce::CEButton* createClanBtn_ = nullptr;
};
