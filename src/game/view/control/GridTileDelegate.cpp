/*
 * Gives the grid's callbacks default answers: touches and selections are ignored, pictures are
 * null and captions empty.
 */
#include "game/view/control/GridTileDelegate.h"

#include "game/view/control/GridTileItem.h"

void GridTileDelegate::gridTileItemTouched(GridTile*, GridTileItem*) {}

void GridTileDelegate::gridTileItemDoubleTouched(GridTile*, GridTileItem*) {}

// A tile without data refuses selection, so tapping an empty place selects nothing unless a
// subclass answers differently.
bool GridTileDelegate::gridTileItemWillSeleted(GridTile*, GridTileItem* item) {
    return item && item->getData() != nullptr;
}

void GridTileDelegate::gridTileItemSelected(GridTile*, GridTileItem*) {}

engine::SpriteFrame* GridTileDelegate::gridTileItemContnet(GridTile*, GridTileItem*) { return nullptr; }

engine::SpriteFrame* GridTileDelegate::gridTileItemBorder(GridTile*, GridTileItem*) { return nullptr; }

std::string GridTileDelegate::gridTileItemLabel(GridTile*, GridTileItem*) { return std::string(); }
