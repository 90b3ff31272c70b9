#pragma once
// What the inventory and the warehouse share: a pack shown as a grid of owned-item
// tiles, four to a row and a row for every four cells (a last row that is not full
// still shows), with the row of four locked cells below while the pack can still
// grow. The grid is made anew on each rebuild; the locked row is made once and moved
// into each new container. Tiles show their item's picture, grade border and corner
// text; the locked cells show the lock. Screens with a pack grid mix it in and keep
// their touches and choice rules.

#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileDelegate.h"

class ActorArticleVO;
namespace engine {
class Node;
}

class PackGridDelegate : public GridTileDelegate {
public:
    static constexpr int kColumns = 4;
    static constexpr int kGap = 4;

    ~PackGridDelegate() override;

    // The row of locked cells (retained), made by initPackGrid.
    virtual GridTile* getUnlockGT() const { return unlockGrid_; }
    virtual void setUnlockGT(GridTile* grid);
    // The pack's grid; none before the first rebuild. Its container holds it too.
    GridTile* getGridTile() const { return grid_; }

    engine::SpriteFrame* gridTileItemContnet(GridTile* grid, GridTileItem* item) override;
    engine::SpriteFrame* gridTileItemBorder(GridTile* grid, GridTileItem* item) override;
    std::string gridTileItemLabel(GridTile* grid, GridTileItem* item) override;

protected:
    // The owned item of a tile of the pack's grid; none for another grid's tile or
    // an empty one.
    ActorArticleVO* packItem(GridTile* grid, GridTileItem* item) const;
    // Makes the locked row at that touch priority, its four cells holding
    // placeholders; false when it cannot be made.
    bool initPackGrid(int unlockPriority);
    // A new grid for `cells` cells at that priority and choice mode, in a new
    // container with the locked row below it when `unlockRow`; the container, for the
    // screen's scroll view. The old grid is let go.
    engine::Node* rebuildPackGrid(int cells, bool unlockRow, int priority, int choiceMode);

private:
    GridTile* grid_ = nullptr;        // retained
    GridTile* unlockGrid_ = nullptr;  // retained
};
