#pragma once
// The view of the player's apprentices: a half page (210 x 256) with the framed
// table of apprentices and the line of their count and limit below it.
// The controller is the table's data source and delegate.

#include "game/view/control/DialogView.h"
#include "game/view/control/PlayerTablePage.h"

class MasterView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(MasterView)
    bool init() override;

    virtual ce::CETableView* getTableView() const { return page_.table; }
    virtual ce::CELabelTTFStroke* getInfoTL() const { return page_.info; }

private:
    PlayerTablePage page_;
};
