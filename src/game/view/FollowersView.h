#pragma once
// The view of the players the player follows: a half page (210 x 256) with the
// framed table of follows and the line of their count and limit below it.
// The controller is the table's data source and delegate.

#include "game/view/control/DialogView.h"
#include "game/view/control/PlayerTablePage.h"

class FollowersView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(FollowersView)
    bool init() override;

    virtual ce::CETableView* getTableView() const { return page_.table; }
    virtual ce::CELabelTTFStroke* getInfoTL() const { return page_.info; }

private:
    PlayerTablePage page_;
};
