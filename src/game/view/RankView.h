#pragma once
// The view of a ranking board: a half page (210 x 256) with the headers (rank, name
// and the board's number column) above the framed rows table (178 x 196, rows 178 x
// 22) and the player's own ranking below it. The controller is the table's data
// source and delegate.

#include "game/view/control/DialogView.h"

namespace ce {
class CELabelTTFStroke;
class CETableView;
}  // namespace ce

class RankView : public DialogViewM {
public:
    static constexpr float kRowWidth = 178;
    static constexpr float kRowHeight = 22;

    ENGINE_CREATE_FUNC(RankView)
    bool init() override;

    virtual ce::CETableView* getTableView() const { return tableView_; }
    // The number column's header: the level or the credit.
    virtual ce::CELabelTTFStroke* getLastTL() const { return lastTL_; }
    // The player's own ranking.
    virtual ce::CELabelTTFStroke* getInfoTL() const { return infoTL_; }

private:
    ce::CETableView* tableView_ = nullptr;  // children
    ce::CELabelTTFStroke* lastTL_ = nullptr;
    ce::CELabelTTFStroke* infoTL_ = nullptr;
};
