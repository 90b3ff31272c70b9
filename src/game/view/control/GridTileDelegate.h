#pragma once
// What a grid of tiles asks of the screen that shows it, and what it tells it. The
// grid never reads its data objects: per tile it asks the delegate for the
// picture, the border and the caption, and it reports touches and selections. The
// operations keep their historical spelling ("Seleted", "Contnet"): every screen
// controller that shows a grid implements them under these names. An operation a
// screen does not override answers as noted.

#include <string>

class GridTile;
class GridTileItem;
namespace engine {
class SpriteFrame;
}

class GridTileDelegate {
public:
    virtual ~GridTileDelegate() = default;

    // A tile was touched: after the will-select question, before any selection
    // changes.
    virtual void gridTileItemTouched(GridTile* grid, GridTileItem* item);
    // Not called by the grid; screens that count taps themselves call it.
    virtual void gridTileItemDoubleTouched(GridTile* grid, GridTileItem* item);
    // Whether the touched tile is to be selected: by default exactly when it holds
    // a data object.
    virtual bool gridTileItemWillSeleted(GridTile* grid, GridTileItem* item);
    // A touch selected the tile (in single choice also a touch on the tile already
    // selected).
    virtual void gridTileItemSelected(GridTile* grid, GridTileItem* item);

    // What a filled tile shows: none, none and the empty text by default.
    virtual engine::SpriteFrame* gridTileItemContnet(GridTile* grid, GridTileItem* item);
    virtual engine::SpriteFrame* gridTileItemBorder(GridTile* grid, GridTileItem* item);
    virtual std::string gridTileItemLabel(GridTile* grid, GridTileItem* item);
};
