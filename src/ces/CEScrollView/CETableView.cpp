/*
 * Keeps one touched row index while cells come and go, and corrects the vertical offset when the
 * content height changes. A touch ends in ccTouchEnded, which stores the row through setTouchedIdx
 * and then tells the delegate; updateCellAtIndex puts the stored state on a row's cell. Insertions
 * and removals shift the index before the engine's table changes its rows. The minimum offset
 * shows the top of the content, the maximum the bottom.
 */
#include "ces/CEScrollView/CETableView.h"

#include "ces/CEScrollView/CETableViewCell.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Create.h"
#include "engine/event/Touch.h"
#include "engine/scene/Director.h"

namespace ce {

using engine::Point;
using engine::Size;
using engine::TableViewCell;

bool CETableView::playSoundEffect = true;

CETableView* CETableView::create(const Size& viewSize) {
    CETableView* table = new CETableView();
    return engine::autoreleased(table, table->initWithViewSize(viewSize));
}

bool CETableView::initWithViewSize(const Size& viewSize, engine::Node* container) {
    // The engine's table is already vertical and filled from the top.
    if (!TableView::initWithViewSize(viewSize, container)) return false;
    setContentSize(Size());
    ignoreAnchorPointForPosition(false);
    return true;
}

// ---- the touched row

void CETableView::setTouchedIdx(unsigned idx, bool notify) {
    if (idx != touchedIdx_) {
        // Rows without a displayed cell and cells of another class give null here and are skipped;
        // the old index is still needed, so it is overwritten last.
        if (auto* old = dynamic_cast<CETableViewCell*>(cellAtIndex(touchedIdx_))) old->setTouched(false);
        if (auto* now = dynamic_cast<CETableViewCell*>(cellAtIndex(idx))) now->setTouched(true);
        touchedIdx_ = idx;
    }
    engine::TableViewDelegate* delegate = getDelegate();
    if (!notify || !delegate) return;
    TableViewCell* cell = cellAtIndex(idx);
    engine::TableViewDataSource* source = getDataSource();
    // A row out of view has no cell, so one is made just for the delegate and told its row by
    // hand. The bound also turns away kNoRow, which is below no row count.
    if (!cell && source && idx < source->numberOfCellsInTableView(this)) {
        cell = source->tableCellAtIndex(this, idx);
        if (cell) cell->setIdx(idx);
    }
    if (cell) delegate->tableCellTouched(this, cell);
}

void CETableView::updateCECellStateAtIndex(unsigned idx, TableViewCell* cell) {
    if (auto* ceCell = dynamic_cast<CETableViewCell*>(cell)) {
        ceCell->setTouched(idx == touchedIdx_);
    } else if (idx == touchedIdx_) {
        touchedIdx_ = kNoRow;
    }
}

void CETableView::updateCellAtIndex(unsigned idx) {
    TableView::updateCellAtIndex(idx);
    if (TableViewCell* cell = cellAtIndex(idx)) updateCECellStateAtIndex(idx, cell);
}

// ---- scrolling

float CETableView::clampedOffsetY(float y) const { return clampOffset(Point(0, y)).y; }

void CETableView::scrollToTop(bool animated) { setContentOffset(Point(0, minContainerOffset().y), animated); }

void CETableView::scrollToBottom(bool animated) { setContentOffset(Point(0, maxContainerOffset().y), animated); }

void CETableView::scrollCellToTop(unsigned idx, bool animated) {
    float above = 0;
    engine::TableViewDataSource* source = getDataSource();
    if (source && idx < source->numberOfCellsInTableView(this)) {
        // Rows of 40 and 60 points above row 2 raise the offset by 100 from the top position. An
        // index past the end adds nothing and so shows the top.
        for (unsigned row = 0; row < idx; ++row) above += source->tableCellSizeForIndex(this, row).height;
    }
    setContentOffset(Point(0, clampedOffsetY(minContainerOffset().y + above)), animated);
}

void CETableView::reloadDataAndFix() {
    // Both values must be read before the reload changes them. Offset plus height is where the
    // content's top edge stands, and the sum is kept: height 500 at y -150 puts it at 350, so a
    // new height of 600 gives y -250, before clamping.
    const float oldHeight = getContentSize().height;
    const float oldY = getContentOffset().y;
    reloadData();
    setContentOffset(Point(0, clampedOffsetY(oldY - getContentSize().height + oldHeight)), false);
}

Point CETableView::offsetAfterRowChange(float oldHeight) const {
    // Clamping between changes would lose distance. With height 500 at y -150, removing 180 points
    // gives y 30 and adding them back gives -150 again; cut to 0 in between, it would end at -180.
    if (!keepingTopRows_) return TableView::offsetAfterRowChange(oldHeight);
    // Not clamped yet: changeRowsAndFix clamps once every change is made.
    return Point(0, getContentOffset().y - getContentSize().height + oldHeight);
}

// ---- row-wise changes

void CETableView::insertCellAtIndex(unsigned idx) {
    // With row 3 touched, inserting at 3 makes it 4, while inserting at 4 leaves it. Without the
    // kNoRow test the increment would wrap to 0 and touch the first row.
    if (touchedIdx_ != kNoRow && idx <= numberOfCells() && touchedIdx_ >= idx) ++touchedIdx_;
    TableView::insertCellAtIndex(idx);
}

void CETableView::removeCellAtIndex(unsigned idx) {
    if (touchedIdx_ != kNoRow && idx < numberOfCells()) {
        if (touchedIdx_ == idx) {
            touchedIdx_ = kNoRow;
        } else if (touchedIdx_ > idx) {
            --touchedIdx_;
        }
    }
    TableView::removeCellAtIndex(idx);
}

// ---- touches

void CETableView::setTouchSwallow(bool swallow) {
    if (swallow == touchSwallow_) return;
    touchSwallow_ = swallow;
    // The dispatcher is given the swallow flag only on registration, so an enabled table goes off
    // and on again; a disabled one passes the new flag when it next registers.
    if (isTouchEnabled()) {
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

void CETableView::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(),
                                                                              touchSwallow_);
}

bool CETableView::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!isVisibleAndHasVisibleParents(this)) return false;
    return TableView::ccTouchBegan(touch, event);
}

bool CETableView::endsInside(const engine::Touch* touch) const {
    engine::Rect bounds = boundingBox();
    // The bounding box is in the parent's space, while the touch location is compared in world
    // space.
    if (engine::Node* parent = getParent()) bounds = parent->nodeToWorldTransform().applyToRect(bounds);
    return bounds.containsPoint(touch->getLocation());
}

void CETableView::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    TableViewCell* cell = getTouchedCell();
    setTouchedCell(nullptr);
    // A table hidden while the finger was down reports nothing, but its scroll view
    // still lets the touch go: otherwise it would refuse every later touch.
    if (cell && isVisible()) {
        // The delegate may reload the table, which recycles the cell.
        cell->retain();
        engine::TableViewDelegate* delegate = getDelegate();
        // Comes before the inside test, so a finger lifted outside still ends the highlight but
        // touches no row.
        if (delegate) delegate->tableCellUnhighlight(this, cell);
        if (endsInside(touch)) {
            if (playSoundEffect && dynamic_cast<CETableViewCell*>(cell)) {
                playClickSound();
            }
            // No notification here, because the delegate is called directly below and would
            // otherwise hear of the touch twice.
            setTouchedIdx(cell->getIdx(), false);
            // Asked again: the unhighlight callback may have cleared it.
            if ((delegate = getDelegate())) delegate->tableCellTouched(this, cell);
        }
        cell->release();
    }
    ScrollView::ccTouchEnded(touch, event);
}

void CETableView::describe(engine::DumpFields& fields) const {
    TableView::describe(fields);
    if (touchedIdx_ != kNoRow) fields.addInt("touchedIdx", touchedIdx_);
}

}  // namespace ce
