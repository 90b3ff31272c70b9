#include "engine/scroll/TableView.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/event/Touch.h"

namespace engine {

// ---- TableViewCell

void TableViewCell::describe(DumpFields& fields) const {
    Node::describe(fields);
    if (idx_ != kInvalidIndex) fields.addInt("idx", idx_);
}

// ---- TableView

TableView::TableView() : cellsUsed_(new Array()), cellsFreed_(new Array()) {}

TableView::~TableView() {
    cellsUsed_->release();
    cellsFreed_->release();
}

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container) {
    TableView* table = new TableView();
    const bool initialised = table->initWithViewSize(viewSize, container);
    if (initialised) table->setDataSource(dataSource);
    return autoreleased(table, initialised);
}

bool TableView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!ScrollView::initWithViewSize(viewSize, container)) return false;
    setDirection(kDirectionVertical);
    return true;
}

void TableView::setDelegate(ScrollViewDelegate* delegate) {
    ScrollView::setDelegate(delegate);
    tableDelegate_ = dynamic_cast<TableViewDelegate*>(delegate);
}

void TableView::setVerticalFillOrder(int order) {
    if (order == fillOrder_) return;
    fillOrder_ = order;
    placeDisplayedCells();
    didScroll();
}

// ---- rows

void TableView::measureRows() {
    rowStarts_.assign(1, 0.0f);
    const unsigned rows = dataSource_ ? dataSource_->numberOfCellsInTableView(this) : 0;
    rowStarts_.reserve(rows + 1);
    for (unsigned i = 0; i < rows; ++i) {
        float height = dataSource_->tableCellSizeForIndex(this, i).height;
        if (height < 0) {
            warn("TableView: row %u has a negative height; it counts as 0", i);
            height = 0;
        }
        rowStarts_.push_back(rowStarts_.back() + height);
    }
    setContentSize(Size(getViewSize().width, rowStarts_.back()));
}

float TableView::fillDistance(float y) const {
    return fillOrder_ == kFillTopDown ? rowStarts_.back() - y : y;
}

Point TableView::offsetFromIndex(unsigned idx) const {
    if (idx >= numberOfCells()) {
        warn("TableView::offsetFromIndex: row %u out of range (%u rows)", idx, numberOfCells());
        return Point();
    }
    const float y = fillOrder_ == kFillTopDown ? rowStarts_.back() - rowStarts_[idx + 1] : rowStarts_[idx];
    return Point(0, y);
}

unsigned TableView::indexFromOffset(const Point& point) const {
    const float distance = fillDistance(point.y);
    if (distance < 0 || distance >= rowStarts_.back()) return TableViewCell::kInvalidIndex;
    // The last row starting at or before the distance: zero-height rows are skipped.
    const auto after = std::upper_bound(rowStarts_.begin(), rowStarts_.end(), distance);
    return static_cast<unsigned>(after - rowStarts_.begin()) - 1;
}

bool TableView::visibleRange(unsigned& first, unsigned& last) const {
    const unsigned rows = numberOfCells();
    const float scale = getContainer()->getScaleY();
    if (rows == 0 || scale == 0) return false;
    // The view's bottom and top in the container, then as distances along the fill.
    const float offsetY = getContentOffset().y;
    const float bottom = -offsetY / scale;
    const float top = (getViewSize().height - offsetY) / scale;
    const float near = std::min(fillDistance(bottom), fillDistance(top));
    const float far = std::max(fillDistance(bottom), fillDistance(top));
    if (far <= 0 || near >= rowStarts_.back()) return false;
    // Rows that overlap (near, far): touching an edge is not overlapping.
    const auto begin = rowStarts_.begin();
    const long firstRow = (std::upper_bound(begin, rowStarts_.end(), near) - begin) - 1;
    const long lastRow = (std::lower_bound(begin, rowStarts_.end(), far) - begin) - 1;
    first = static_cast<unsigned>(std::clamp(firstRow, 0L, static_cast<long>(rows) - 1));
    last = static_cast<unsigned>(std::clamp(lastRow, 0L, static_cast<long>(rows) - 1));
    return first <= last;
}

// ---- cells

TableViewCell* TableView::cellAtIndex(unsigned idx) const {
    if (idx == TableViewCell::kInvalidIndex) return nullptr;
    for (Object* object : *cellsUsed_) {
        TableViewCell* cell = static_cast<TableViewCell*>(object);
        if (cell->getIdx() == idx) return cell;
    }
    return nullptr;
}

std::vector<TableViewCell*> TableView::displayedCells() const {
    std::vector<TableViewCell*> cells;
    cells.reserve(cellsUsed_->count());
    for (Object* object : *cellsUsed_) cells.push_back(static_cast<TableViewCell*>(object));
    return cells;
}

std::set<unsigned> TableView::displayedIndices() const {
    std::set<unsigned> indices;
    for (Object* object : *cellsUsed_) indices.insert(static_cast<TableViewCell*>(object)->getIdx());
    return indices;
}

TableViewCell* TableView::dequeueCell() {
    if (cellsFreed_->empty()) return nullptr;
    TableViewCell* cell = static_cast<TableViewCell*>(cellsFreed_->objectAtIndex(0));
    cell->retain();
    cell->autorelease();
    cellsFreed_->removeObjectAtIndex(0);
    return cell;
}

void TableView::moveCellOutOfSight(TableViewCell* cell) {
    if (!cell || !cellsUsed_->containsObject(cell)) {
        warn("TableView::moveCellOutOfSight: the cell is not displayed");
        return;
    }
    // A recycled cell no longer stands for the row the finger is on.
    if (cell == touchedCell_) touchedCell_ = nullptr;
    if (tableDelegate_) tableDelegate_->tableCellWillReuse(this, cell);
    cellsFreed_->addObject(cell);
    cellsUsed_->removeObject(cell);
    cell->reset();
    if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
}

void TableView::setIndexForCell(unsigned idx, TableViewCell* cell) {
    cell->setAnchorPoint(Point());
    cell->setPosition(offsetFromIndex(idx));
    cell->setIdx(idx);
}

void TableView::addCellIfNecessary(TableViewCell* cell) {
    Node* container = getContainer();
    if (cell->getParent() != container) {
        if (cell->getParent()) {
            warn("TableView: a cell with another parent moves to the table");
            cell->removeFromParentAndCleanup(false);
        }
        container->addChild(cell);
    }
    // A data source may hand back a pooled cell without dequeuing it.
    cellsFreed_->removeObject(cell);
    if (cellsUsed_->containsObject(cell)) return;
    unsigned at = 0;
    while (at < cellsUsed_->count() &&
           static_cast<TableViewCell*>(cellsUsed_->objectAtIndex(at))->getIdx() < cell->getIdx()) {
        ++at;
    }
    cellsUsed_->insertObject(cell, at);
}

void TableView::updateCellAtIndex(unsigned idx) {
    if (idx >= numberOfCells()) {
        warn("TableView::updateCellAtIndex: row %u out of range (%u rows)", idx, numberOfCells());
        return;
    }
    if (!dataSource_) return;
    if (TableViewCell* shown = cellAtIndex(idx)) moveCellOutOfSight(shown);
    TableViewCell* cell = dataSource_->tableCellAtIndex(this, idx);
    if (!cell) {
        warn("TableView: the data source gave no cell for row %u", idx);
        return;
    }
    setIndexForCell(idx, cell);
    addCellIfNecessary(cell);
}

void TableView::placeDisplayedCells() {
    for (TableViewCell* cell : displayedCells()) {
        if (cell->getIdx() < numberOfCells()) setIndexForCell(cell->getIdx(), cell);
        else moveCellOutOfSight(cell);
    }
}

void TableView::didScroll() {
    if (numberOfCells() == 0) return;
    if (ScrollViewDelegate* delegate = ScrollView::getDelegate()) delegate->scrollViewDidScroll(this);
    unsigned first = 0, last = 0;
    const bool any = visibleRange(first, last);
    // Rows that left go first, so that the rows coming in can reuse their cells.
    for (TableViewCell* cell : displayedCells()) {
        if (!any || cell->getIdx() < first || cell->getIdx() > last) moveCellOutOfSight(cell);
    }
    if (!any) return;
    for (unsigned idx = first; idx <= last; ++idx) {
        if (!cellAtIndex(idx)) updateCellAtIndex(idx);
    }
}

void TableView::reloadData() {
    for (TableViewCell* cell : displayedCells()) moveCellOutOfSight(cell);
    measureRows();
    if (reloaded_) {
        didScroll();
        return;
    }
    reloaded_ = true;
    setContentOffset(Point(0, minContainerOffset().y));
}

void TableView::reloadRows(unsigned first, unsigned end) {
    if (!reloaded_) {
        reloadData();
        return;
    }
    for (TableViewCell* cell : displayedCells()) {
        if (cell->getIdx() >= first && cell->getIdx() < end) moveCellOutOfSight(cell);
    }
    rowsChanged();
}

void TableView::rowsChanged() {
    const float oldHeight = rowStarts_.back();
    measureRows();
    getContainer()->setPosition(offsetAfterRowChange(oldHeight));
    placeDisplayedCells();
    didScroll();
}

void TableView::insertCellAtIndex(unsigned idx) {
    if (idx > numberOfCells()) {
        warn("TableView::insertCellAtIndex: row %u out of range (%u rows)", idx, numberOfCells());
        return;
    }
    shiftRows(idx, 1);
}

void TableView::removeCellAtIndex(unsigned idx) {
    if (idx >= numberOfCells()) {
        warn("TableView::removeCellAtIndex: row %u out of range (%u rows)", idx, numberOfCells());
        return;
    }
    if (TableViewCell* cell = cellAtIndex(idx)) moveCellOutOfSight(cell);
    shiftRows(idx + 1, -1);
}

void TableView::shiftRows(unsigned from, int by) {
    for (TableViewCell* cell : displayedCells()) {
        if (cell->getIdx() >= from) cell->setIdx(static_cast<unsigned>(static_cast<long>(cell->getIdx()) + by));
    }
    rowsChanged();
}

// ---- touches

TableViewCell* TableView::takeTouchedCell() {
    TableViewCell* cell = touchedCell_;
    touchedCell_ = nullptr;
    if (cell && tableDelegate_) tableDelegate_->tableCellUnhighlight(this, cell);
    return cell;
}

bool TableView::ccTouchBegan(Touch* touch, Event* event) {
    if (!ScrollView::ccTouchBegan(touch, event)) return false;
    touchedCell_ = cellAtIndex(indexFromOffset(getContainer()->convertTouchToNodeSpace(touch)));
    if (touchedCell_ && tableDelegate_) tableDelegate_->tableCellHighlight(this, touchedCell_);
    return true;
}

void TableView::ccTouchMoved(Touch* touch, Event* event) {
    ScrollView::ccTouchMoved(touch, event);
    if (touchedCell_ && isTouchMoved()) takeTouchedCell();
}

void TableView::ccTouchEnded(Touch* touch, Event* event) {
    if (TableViewCell* cell = takeTouchedCell()) {
        Rect bounds = boundingBox();
        if (Node* parent = getParent()) bounds = parent->nodeToWorldTransform().applyToRect(bounds);
        if (tableDelegate_ && bounds.containsPoint(touch->getLocation())) tableDelegate_->tableCellTouched(this, cell);
    }
    ScrollView::ccTouchEnded(touch, event);
}

void TableView::ccTouchCancelled(Touch* touch, Event* event) {
    ScrollView::ccTouchCancelled(touch, event);
    takeTouchedCell();
}

void TableView::onExit() {
    takeTouchedCell();
    ScrollView::onExit();
}

void TableView::describe(DumpFields& fields) const {
    ScrollView::describe(fields);
    if (numberOfCells() > 0) fields.addInt("rows", numberOfCells());
    if (fillOrder_ != kFillTopDown) fields.addFlag("bottomUp");
}

}  // namespace engine
