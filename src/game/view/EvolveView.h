#pragma once
// The view of mercenary evolution: a half page (210 x 256), in its smallest form: the
// grid of the mercenaries to swallow (one row of four empty tiles) and the place of
// the swallow button. The rest joins it with the screen.

#include "game/view/control/DialogView.h"

class GridTile;

class EvolveView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(EvolveView)
    bool init() override;

    // Children.
    GridTile* getMercenaryGridTiles() const { return mercenaryGridTiles_; }
    engine::Node* getSwallowBtn() const { return swallowBtn_; }

private:
    GridTile* mercenaryGridTiles_ = nullptr;
    engine::Node* swallowBtn_ = nullptr;
};
