#pragma once
// The market's own-offers tab, 210 x 256: the offer table in its frame (188 x 210
// and 178 x 206, centred at (105, 130)) and the count of offers below it, its lower
// left at (15, 8).

#include "game/view/control/DialogView.h"

namespace ce {
class CELabelTTFStroke;
class CETableView;
}  // namespace ce

class MMyTradeView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(MMyTradeView)
    bool init() override;

    virtual ce::CETableView* getTableView() const { return tableView_; }
    virtual ce::CELabelTTFStroke* getTotalTL() const { return totalTL_; }

private:
    // Children.
    ce::CETableView* tableView_ = nullptr;
    ce::CELabelTTFStroke* totalTL_ = nullptr;
};
