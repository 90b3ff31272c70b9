#pragma once
// The view of the player's mercenary list: a half page (210 x 256) with the framed
// table of own mercenaries (184 x 204 on a 188 x 208 frame, centred at (105, 135)),
// the summary line under it at its left and the VIP button at its right. The
// controller is the table's data source and delegate and fills the rows.

#include "game/view/control/DialogView.h"

class RTLabel;
namespace ce {
class CEButton;
class CETableView;
}  // namespace ce

class MyMercenaryView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(MyMercenaryView)
    bool init() override;

    virtual ce::CETableView* getTableView() const { return tableView_; }
    virtual ce::CEButton* getUpGradeVIPBtn() const { return upGradeVIPBtn_; }
    virtual RTLabel* getTotalInfoRTL() const { return totalInfoRTL_; }

private:
    ce::CETableView* tableView_ = nullptr;  // children
    ce::CEButton* upGradeVIPBtn_ = nullptr;
    RTLabel* totalInfoRTL_ = nullptr;
};
