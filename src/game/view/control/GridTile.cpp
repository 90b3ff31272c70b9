/*
 * Lays out a fixed set of tiles, fills them from a data array and keeps track of which are
 * selected. init makes the tiles once; setGridData later refills those same tiles, asking the
 * delegate for pictures and captions. Each tile's touch event comes back to onTileTouched, which
 * consults the delegate and then changes the selection through selectItem or unselectItem.
 * Selection lives in two places, the tile's own flag and selectedItems_, and these methods change
 * both together.
 */
#include "game/view/control/GridTile.h"

#include <algorithm>

#include "common/ce/CEEvent.h"
#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "game/view/control/GridTileDelegate.h"
#include "game/view/control/GridTileItem.h"

using engine::Array;
using engine::Point;

GridTile::GridTile(GridTileDelegate* delegate, int rows, int columns, int hgap, int vgap)
    : delegate_(delegate), rows_(rows), columns_(columns), hgap_(hgap), vgap_(vgap), selectedItems_(Array::create()) {
    selectedItems_->retain();
}

GridTile* GridTile::create(GridTileDelegate* delegate, int rows, int columns, int hgap, int vgap) {
    if (rows <= 0 || columns <= 0) return nullptr;
    GridTile* grid = new GridTile(delegate, rows, columns, hgap, vgap);
    return engine::autoreleased(grid, grid->init());
}

GridTile::~GridTile() {
    // A tile kept by somebody else must not call a grid that is gone.
    if (tiles_) {
        for (GridTileItem* tile : engine::each<GridTileItem>(tiles_)) {
            tile->removeEventListener(this, CEEvent::EVENT_TOUCHED);
        }
    }
    engine::safeRelease(tiles_);
    engine::safeRelease(data_);
    engine::safeRelease(selectedItems_);
}

bool GridTile::init() {
    if (!CELayer::init()) return false;
    const float tile = GridTileItem::kSize;
    // Gaps lie only between tiles: 5 columns with a gap of 4 are 4 x 4 + 5 x 36 = 196 wide, and 4
    // rows are 156 high.
    const float width = static_cast<float>(hgap_ * (columns_ - 1)) + tile * static_cast<float>(columns_);
    const float height = static_cast<float>(vgap_ * (rows_ - 1)) + tile * static_cast<float>(rows_);
    setContentSize(engine::Size(width, height));
    tiles_ = Array::createWithCapacity(static_cast<unsigned>(rows_ * columns_));
    tiles_->retain();
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            GridTileItem* item = GridTileItem::create();
            if (!item) return false;
            item->setAnchorPoint(Point(0, 1));
            // In that grid tile 6 is row 1, column 1, so its top-left corner is at (40, 156 - 40)
            // = (40, 116).
            item->setPosition(Point(static_cast<float>(c) * (tile + static_cast<float>(hgap_)),
                                    height - static_cast<float>(r) * (tile + static_cast<float>(vgap_))));
            tiles_->addObject(item);
            addChild(item);
            item->addEventListener(this, CEEVENT_FN(GridTile::onTileTouched), CEEvent::EVENT_TOUCHED);
        }
    }
    return true;
}

GridTileItem* GridTile::getTile(int index) const {
    if (index < 0 || static_cast<unsigned>(index) >= tiles_->count()) return nullptr;
    return static_cast<GridTileItem*>(tiles_->objectAtIndex(static_cast<unsigned>(index)));
}

void GridTile::setChoiceMode(int mode) {
    if (mode == choiceMode_) return;
    choiceMode_ = mode;
    unselectAllItem();
}

void GridTile::setGridData(Array* data) {
    // Selection belongs to the old records, so it is dropped before the tiles get new ones; the
    // delegate is not told.
    unselectAllItem();
    engine::assignRetained(data_, data);
    // The number of tiles the delegate fills: 7 objects in 20 tiles give 7, 25 give 20, and
    // without data or a delegate it is 0.
    const unsigned shown = data_ && delegate_ ? std::min(data_->count(), tiles_->count()) : 0;
    for (unsigned i = 0; i < tiles_->count(); ++i) {
        auto* tile = static_cast<GridTileItem*>(tiles_->objectAtIndex(i));
        tile->setMarkAnimateDirty();
        if (i >= shown) {
            tile->clear();
            // Without a delegate the tiles hold their records only.
            if (data_ && i < data_->count()) tile->setData(data_->objectAtIndex(i));
            continue;
        }
        // A tile refilled keeps what its new record shows alike (a stack's picture,
        // an unchanged caption): only what differs is made and drawn again.
        tile->clearFor(data_->objectAtIndex(i));
        tile->setContentImage(delegate_->gridTileItemContnet(this, tile));
        tile->setBorderImage(delegate_->gridTileItemBorder(this, tile));
        tile->setLabel(delegate_->gridTileItemLabel(this, tile));
    }
}

// Empties the tiles only: data_ stays, so getData still returns the last array.
void GridTile::clear() {
    unselectAllItem();
    for (GridTileItem* tile : engine::each<GridTileItem>(tiles_)) {
        tile->setMarkAnimateDirty();
        tile->clear();
    }
}

void GridTile::selectItemByIndex(int index, bool post) { selectItem(getTile(index), post); }

void GridTile::selectItem(GridTileItem* item, bool post) {
    if (!item || item->isSelected()) return;
    // Comes after the check for an already selected tile, so selecting the current tile again
    // neither unselects it nor posts a touch.
    if (choiceMode_ == kGridTileSingleChoice) unselectAllItem();
    item->setSelected(true);
    selectedItems_->addObject(item);
    // The event reaches onTileTouched with the tile already selected. In single choice its
    // selectItem call then returns at once, and the delegate still hears gridTileItemSelected if
    // it agreed.
    if (post) item->dispatchEvent(CEEvent::create(CEEvent::EVENT_TOUCHED));
}

void GridTile::unselectItem(GridTileItem* item) {
    if (!item || !item->isSelected()) return;
    item->setSelected(false);
    selectedItems_->removeObject(item);
}

void GridTile::unselectAllItem() {
    while (GridTileItem* last = static_cast<GridTileItem*>(selectedItems_->lastObject())) {
        if (last->isSelected()) {
            unselectItem(last);
        } else {
            // unselectItem ignores a tile whose flag is already off, so such an entry is taken out
            // directly; otherwise the loop would never end.
            selectedItems_->removeLastObject();
        }
    }
}

GridTileItem* GridTile::singleSelectedItem() const { return static_cast<GridTileItem*>(selectedItems_->lastObject()); }

void GridTile::setISMState(int state) {
    for (GridTileItem* tile : engine::each<GridTileItem>(tiles_)) tile->setISMState(state);
}

void GridTile::setMarkIsTwinkle(bool twinkle) {
    for (GridTileItem* tile : engine::each<GridTileItem>(tiles_)) tile->setMarkIsTwinkle(twinkle);
}

void GridTile::setBgImage(engine::SpriteFrame* frame) {
    for (GridTileItem* tile : engine::each<GridTileItem>(tiles_)) tile->setBgImage(frame);
}

void GridTile::setTouchPriority(int priority) {
    CELayer::setTouchPriority(priority);
    for (GridTileItem* tile : engine::each<GridTileItem>(tiles_)) tile->setTouchPriority(priority);
}

void GridTile::onTileTouched(CEEvent* event) {
    auto* tile = dynamic_cast<GridTileItem*>(event->getEventTarget());
    if (!tile || !delegate_) return;
    // The delegate may refill or drop the grid while it is told.
    tile->retain();
    retain();
    // Asked before the touch is reported, and the answer is kept whatever the delegate does in
    // gridTileItemTouched.
    const bool select = delegate_->gridTileItemWillSeleted(this, tile);
    delegate_->gridTileItemTouched(this, tile);
    // The flag is read after the touch callback, so a selection changed there counts. In multiple
    // choice a selected tile is unselected even if the delegate said no.
    if (choiceMode_ == kGridTileMultipleChoice && tile->isSelected()) {
        unselectItem(tile);
    } else if (select) {
        selectItem(tile, false);
        delegate_->gridTileItemSelected(this, tile);
    }
    // Balances the retain above and may destroy the grid, so no member may be used after it.
    release();
    tile->release();
}
