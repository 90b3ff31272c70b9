#pragma once
// The view of the mall: a half page (210 x 256), in its smallest form: the places of
// the tab bar's two tabs (child tags 1 and 2, one per mall type) and the mall's list,
// empty until the mall list fills it. The rest joins it with the screen.

#include "game/view/control/DialogView.h"

namespace ce {
class CETableView;
}

class MallView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(MallView)
    bool init() override;

    // Children.
    engine::Node* getTabBar() const { return tabBar_; }
    ce::CETableView* getTableView() const { return tableView_; }

private:
    engine::Node* tabBar_ = nullptr;
    ce::CETableView* tableView_ = nullptr;
};
