#pragma once
// The view of the mercenary handbook list, a half page (210 x 256): the two tabs
// of the list (high grade, god grade) hanging outside the page's left edge, and
// the framed table of recipes (rows 160 x 44).

#include "game/view/control/DialogView.h"

namespace ce {
class CETabBar;
class CETableView;
}  // namespace ce

class MercenaryGuideView : public DialogViewM {
public:
    static constexpr float kRowWidth = 160;
    static constexpr float kRowHeight = 44;

    ENGINE_CREATE_FUNC(MercenaryGuideView)
    bool init() override;

    virtual ce::CETableView* getTableView() const { return tableView_; }
    virtual ce::CETabBar* getTabBar() const { return tabBar_; }

private:
    ce::CETableView* tableView_ = nullptr;  // children
    ce::CETabBar* tabBar_ = nullptr;
};
