#pragma once
// The view of the player's masters: a whole panel (420 x 256) with the framed
// table of wide master rows, the line of their count and limit and a note below
// it. The controller is the table's data source and delegate.

#include "game/view/control/DialogView.h"
#include "game/view/control/PlayerTablePage.h"

class ApprenticeView : public DialogViewL {
public:
    ENGINE_CREATE_FUNC(ApprenticeView)
    bool init() override;

    virtual ce::CETableView* getTableView() const { return page_.table; }
    virtual ce::CELabelTTFStroke* getInfoTL() const { return page_.info; }

private:
    PlayerTablePage page_;
};
