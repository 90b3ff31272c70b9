#pragma once
// The view of the first top-up reward dialog: a whole panel (420 x 256) with its
// picture, the 1 x 5 prize grid and the button that claims the reward or leads to
// the top-up screen. The controller is the button's target and the grid's delegate.

#include "game/view/control/DialogView.h"

class GridTile;
namespace ce {
class CEButton;
}

class FirstTopupView : public DialogViewL {
public:
    ENGINE_CREATE_FUNC(FirstTopupView)
    bool init() override;

    GridTile* getGridTile() const { return gridTile_; }
    ce::CEButton* getTopupBtn() const { return topupBtn_; }

private:
    GridTile* gridTile_ = nullptr;  // children
    ce::CEButton* topupBtn_ = nullptr;
};
