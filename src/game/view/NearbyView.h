#pragma once
// The view of the nearby players half of the social screen: a half page (210 x
// 256) with the caption and the framed table of the map's other players. The
// controller is the table's data source and delegate.

#include "game/view/control/DialogView.h"
#include "game/view/control/PlayerTablePage.h"

class NearbyView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(NearbyView)
    bool init() override;

    virtual ce::CETableView* getTableView() const { return page_.table; }

private:
    PlayerTablePage page_;
};
