#pragma once
// The grid delegate of the award grids, whose tiles hold AcquisitionVOs: each tile
// shows its article's picture and grade border, the amount from 2 upward, and a
// touch shows the article's short detail. Screens with award grids mix it in.

#include "game/view/control/GridTileDelegate.h"

class AcquisitionGridDelegate : public GridTileDelegate {
public:
    void gridTileItemTouched(GridTile* grid, GridTileItem* item) override;
    engine::SpriteFrame* gridTileItemContnet(GridTile* grid, GridTileItem* item) override;
    engine::SpriteFrame* gridTileItemBorder(GridTile* grid, GridTileItem* item) override;
    std::string gridTileItemLabel(GridTile* grid, GridTileItem* item) override;
};
