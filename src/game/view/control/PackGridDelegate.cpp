/*
 * Builds a pack's grid and its locked row into a new container and answers the drawing questions
 * of both, telling them apart by pointer. initPackGrid comes first, since a rebuild without a
 * locked row leaves that row out. Both grids are retained here, apart from the hold of the
 * container they sit in.
 */
#include "game/view/control/PackGridDelegate.h"

#include "Models/CEObject.h"
#include "Models/model/ActorArticleVO.h"
#include "engine/base/Array.h"
#include "game/model_addition/ArticleAddition.h"
#include "game/view/control/GridTileItem.h"
#include "platform/EngineUtil.h"

namespace {

constexpr int kUnlockCells = 4;
constexpr const char* kLockFrame = "tile_bg_lock.png";

ActorArticleVO* ownedItem(GridTileItem* tile) { return tile ? dynamic_cast<ActorArticleVO*>(tile->getData()) : nullptr; }

}  // namespace

PackGridDelegate::~PackGridDelegate() {
    // A container may keep the grids alive after this object is gone, so they must stop pointing
    // to it before they are released.
    if (grid_) grid_->setDelegate(nullptr);
    if (unlockGrid_) unlockGrid_->setDelegate(nullptr);
    engine::safeRelease(grid_);
    engine::safeRelease(unlockGrid_);
}

void PackGridDelegate::setUnlockGT(GridTile* grid) { engine::assignRetained(unlockGrid_, grid); }

bool PackGridDelegate::initPackGrid(int unlockPriority) {
    GridTile* unlock = GridTile::create(this, 1, kUnlockCells, kGap, kGap);
    if (!unlock) return false;
    unlock->setTouchPriority(unlockPriority);
    engine::Array* placeholders = engine::Array::create();
    // The placeholders are not owned items, so ownedItem gives none for a locked cell.
    for (int i = 0; i < kUnlockCells; ++i) placeholders->addObject(CENull::create());
    unlock->setGridData(placeholders);
    setUnlockGT(unlock);
    return true;
}

engine::Node* PackGridDelegate::rebuildPackGrid(int cells, bool unlockRow, int priority, int choiceMode) {
    // The old grid can live on in its old container and must not ask this object about tiles any
    // more.
    if (grid_) grid_->setDelegate(nullptr);
    engine::safeRelease(grid_);
    // A node has one parent at a time, so the row leaves the old container before it joins the new
    // one.
    if (unlockGrid_) unlockGrid_->removeFromParent();
    // Rounds up: 9 cells give (9 + 3) / 4 = 3 rows. Zero or fewer give no grid, only a container.
    const int rows = cells > 0 ? (cells + kColumns - 1) / kColumns : 0;
    GridTile* grid = rows > 0 ? GridTile::create(this, rows, kColumns, kGap, kGap) : nullptr;
    engine::Node* container = engine::Node::create();
    engine::Size area = grid ? grid->getContentSize() : engine::Size(kColumns * (GridTileItem::kSize + kGap) - kGap, 0);
    if (unlockRow && unlockGrid_) {
        // Filled again, so that its cells show the lock of the pictures loaded now.
        unlockGrid_->setGridData(unlockGrid_->getData());
        EngineUtil::addChildToParent(unlockGrid_, container, engine::Point(0, 0), engine::Point(0, 0));
        // The row sits at the bottom, so the added height lifts the pack's grid, hung from the top
        // edge, clear of it by one gap.
        area.height += unlockGrid_->getContentSize().height + kGap;
    }
    container->setContentSize(area);
    if (grid) {
        grid->setTouchPriority(priority);
        grid->setChoiceMode(choiceMode);
        EngineUtil::addChildToParent(grid, container, engine::Point(0, area.height), engine::Point(0, 1));
        engine::assignRetained(grid_, grid);
    }
    return container;
}

ActorArticleVO* PackGridDelegate::packItem(GridTile* grid, GridTileItem* item) const {
    // The null test keeps a null grid from matching grid_ while there is no pack grid.
    return grid && grid == grid_ ? ownedItem(item) : nullptr;
}

engine::SpriteFrame* PackGridDelegate::gridTileItemContnet(GridTile* grid, GridTileItem* item) {
    if (grid && grid == unlockGrid_) return EngineUtil::getSpriteFrame(kLockFrame);
    ActorArticleVO* article = packItem(grid, item);
    return article ? addition::article::getContentSF(article) : nullptr;
}

engine::SpriteFrame* PackGridDelegate::gridTileItemBorder(GridTile* grid, GridTileItem* item) {
    ActorArticleVO* article = packItem(grid, item);
    return article ? addition::article::getBorderSF(article) : nullptr;
}

std::string PackGridDelegate::gridTileItemLabel(GridTile* grid, GridTileItem* item) {
    ActorArticleVO* article = packItem(grid, item);
    return article ? addition::article::getLabel(article) : std::string();
}
