#pragma once
// The view of the player's graduated apprentices: a half page (210 x 256) with
// the framed table of graduates, the line of their count and a note below it.
// The controller is the table's data source and delegate.

#include "game/view/control/DialogView.h"
#include "game/view/control/PlayerTablePage.h"

class GraduateView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(GraduateView)
    bool init() override;

    virtual ce::CETableView* getTableView() const { return page_.table; }
    virtual ce::CELabelTTFStroke* getInfoTL() const { return page_.info; }

private:
    PlayerTablePage page_;
};
