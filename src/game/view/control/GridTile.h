#pragma once
// The grid of 36 x 36 tiles that most screens show items, skills, heads and awards
// in: a fixed number of rows and columns of GridTileItems, row 0 at the top, filled
// from an array of data objects, with the selection it keeps and the touches it
// reports to its delegate (as a rule the screen controller, not retained: the screen
// outlives its grid).
//
//     GridTile* grid = GridTile::create(this, 4, 5, 4, 4);   // 4 rows of 5 tiles
//     grid->setGridData(items);                              // asks the delegate per tile
//     ...
//     void gridTileItemSelected(GridTile*, GridTileItem* tile) override { show(tile->getData()); }
//
// - Size: columns x 36 + (columns - 1) x hgap wide, rows x 36 + (rows - 1) x vgap
//   high; tile (r, c) has its top-left corner at (c x (36 + hgap), height - r x
//   (36 + vgap)). Tiles are listed row by row: index = r x columns + c.
// - Filling: every tile is emptied first; tile i then gets data object i and, with a
//   delegate, the content, border and caption the delegate gives for it. Objects
//   beyond the last tile are kept but shown nowhere; tiles beyond the last object
//   stay empty.
// - A tap on a tile: without a delegate nothing more. Otherwise the delegate is
//   asked whether to select it (gridTileItemWillSeleted), hears the touch
//   (gridTileItemTouched), and then: in multiple choice a tile already selected is
//   unselected, nothing more; else, when it said yes, the tile is selected and
//   gridTileItemSelected follows (in single choice also for the tile already
//   selected).
// - Single choice (1, the default) keeps one tile selected, multiple choice (2) any
//   number; the selected tiles are listed in the order they were selected. A change
//   of mode unselects everything.

#include "common/ce/CELayer.h"

class CEEvent;
class GridTileDelegate;
class GridTileItem;
namespace engine {
class Array;
class SpriteFrame;
}  // namespace engine

enum GridTileChoiceMode { kGridTileSingleChoice = 1, kGridTileMultipleChoice = 2 };

class GridTile : public CELayer {
public:
    // None for 0 rows or 0 columns.
    static GridTile* create(GridTileDelegate* delegate, int rows, int columns, int hgap, int vgap);
    ~GridTile() override;
    bool init() override;

    virtual GridTileDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(GridTileDelegate* delegate) { delegate_ = delegate; }
    virtual int getRows() const { return rows_; }
    virtual int getColumns() const { return columns_; }
    // The rows x columns tiles, row by row.
    virtual engine::Array* getTiles() const { return tiles_; }
    GridTileItem* getTile(int index) const;
    // The array last given to setGridData (retained, not copied); none before.
    virtual engine::Array* getData() const { return data_; }
    virtual int getChoiceMode() const { return choiceMode_; }
    virtual void setChoiceMode(int mode);
    // The selected tiles, the most recent last.
    virtual engine::Array* getMultiSelectedItems() const { return selectedItems_; }

    void setGridData(engine::Array* data);
    // Unselects and empties every tile.
    void clear();

    // Out of range does nothing.
    void selectItemByIndex(int index, bool post);
    // Selects the tile (in single choice alone); with `post` the tile then
    // dispatches CEEvent::EVENT_TOUCHED as if tapped, so the delegate hears it as
    // after a tap (and in multiple choice the tile ends unselected again). None or a
    // tile already selected changes nothing.
    void selectItem(GridTileItem* item, bool post);
    void unselectItem(GridTileItem* item);
    void unselectAllItem();
    // The most recently selected tile, or none.
    GridTileItem* singleSelectedItem() const;

    // Passed to every tile.
    void setISMState(int state);
    void setMarkIsTwinkle(bool twinkle);
    void setBgImage(engine::SpriteFrame* frame);
    // The grid's own and every tile's.
    void setTouchPriority(int priority) override;

private:
    GridTile(GridTileDelegate* delegate, int rows, int columns, int hgap, int vgap);
    void onTileTouched(CEEvent* event);

    GridTileDelegate* delegate_;  // not retained
    const int rows_;
    const int columns_;
    const int hgap_;
    const int vgap_;
    int choiceMode_ = kGridTileSingleChoice;
    engine::Array* tiles_ = nullptr;          // retained
    engine::Array* data_ = nullptr;           // retained
    engine::Array* selectedItems_ = nullptr;  // retained
};
