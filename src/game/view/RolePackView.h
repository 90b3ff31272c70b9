#pragma once
// The view of the inventory: a half page (210 x 256), in its smallest form: the places
// of the four pack tabs (child tags 0 to 3 of the tab bar, the equipment pack's first,
// the properties' second) and the grid of the pack's items (four rows of five empty
// tiles). The rest joins it with the screen.

#include "game/view/control/DialogView.h"

class GridTile;

class RolePackView : public DialogViewM {
public:
    static constexpr int kTabs = 4;

    ENGINE_CREATE_FUNC(RolePackView)
    bool init() override;

    // Children.
    engine::Node* getTabBar() const { return tabBar_; }
    GridTile* getGridTile() const { return gridTile_; }

private:
    engine::Node* tabBar_ = nullptr;
    GridTile* gridTile_ = nullptr;
};
