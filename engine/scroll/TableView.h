#pragma once
// A vertical scroll view of rows that a data source fills on demand, reusing the
// cells of rows that scrolled out of sight.
//
// - Layout: the content is (view width, sum of row heights). Top down (the
//   default), row i's cell has anchor (0, 0) at (0, content height − start of row i
//   − its height); bottom up, at (0, start of row i).
// - The visible-range update runs on every offset change: nothing without rows;
//   the delegate's scrollViewDidScroll first; displayed cells outside the rows that
//   overlap the view go out of sight; each overlapping row not displayed yet comes
//   through updateCellAtIndex.
// - Out of sight: the delegate's tableCellWillReuse, into the reuse pool, index
//   reset, removed from the container with clean-up. `dequeueCell` gives the oldest
//   pooled cell, of whatever class; reused cells keep their old content.
// - `reloadData` puts every cell out of sight, counts and measures the rows and
//   rebuilds the range. The first reload shows the top of the content; later ones
//   keep the offset value. Row counts and heights are those of the last reload (or
//   insert, remove and reloadRows). The row-wise forms make only the cells of the
//   rows that changed, or that come into view.
// - Touches: began remembers and highlights the displayed cell under the touch; a
//   touch that counts as moved unhighlights and forgets it; the end unhighlights it
//   and, inside the table's bounding box in world space, reports it touched, then
//   the scroll view's end follows; a cancel unhighlights.
// - The data source and the delegate are not retained.

#include <climits>
#include <set>
#include <vector>

#include "engine/base/Create.h"
#include "engine/scroll/ScrollView.h"

namespace engine {

class TableView;

class TableViewCell : public Node {
public:
    static constexpr unsigned kInvalidIndex = UINT_MAX;

    ENGINE_CREATE_FUNC(TableViewCell)

    // The row shown; kInvalidIndex while out of sight.
    unsigned getIdx() const { return idx_; }
    void setIdx(unsigned idx) { idx_ = idx; }
    void reset() { idx_ = kInvalidIndex; }

    void describe(DumpFields& fields) const override;

private:
    unsigned idx_ = kInvalidIndex;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    // The size of every row unless tableCellSizeForIndex says otherwise.
    virtual Size cellSizeForTable(TableView* table) { return Size(); }
    virtual Size tableCellSizeForIndex(TableView* table, unsigned idx) { return cellSizeForTable(table); }
    // The cell for a row, as a rule one from the table's dequeueCell.
    virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) = 0;
    virtual unsigned numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) {}
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) {}
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) {}
    virtual void tableCellWillReuse(TableView* table, TableViewCell* cell) {}
};

class TableView : public ScrollView {
public:
    enum VerticalFillOrder { kFillTopDown = 0, kFillBottomUp = 1 };

    TableView();
    ~TableView() override;

    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize, Node* container = nullptr);
    // Vertical.
    bool initWithViewSize(const Size& viewSize, Node* container = nullptr) override;

    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    // A TableViewDelegate also hears about cells.
    void setDelegate(ScrollViewDelegate* delegate) override;
    TableViewDelegate* getDelegate() const { return tableDelegate_; }

    void setVerticalFillOrder(int order);
    int getVerticalFillOrder() const { return fillOrder_; }

    virtual void reloadData();
    // The displayed cell of a row, or none.
    TableViewCell* cellAtIndex(unsigned idx) const;
    // The oldest cell of the reuse pool (autoreleased), or none.
    TableViewCell* dequeueCell();
    // Rebuilds the cell of a row: the displayed one goes out of sight and the data
    // source's cell takes its place.
    virtual void updateCellAtIndex(unsigned idx);
    // After the data source gained the row: rows from idx on move down one; the
    // cells shown keep their content, only a row that comes into view is made.
    virtual void insertCellAtIndex(unsigned idx);
    // After the data source lost the row: its cell goes, the rows after it move up.
    virtual void removeCellAtIndex(unsigned idx);
    // After the data source changed rows [first, end) (`end` past the last row: every
    // row from `first` on, however many there are now): their cells shown are made
    // again, the others keep theirs; the rows are measured anew and the offset kept.
    // Before the first reload, a reload.
    void reloadRows(unsigned first, unsigned end = TableViewCell::kInvalidIndex);
    // Rows as last counted.
    unsigned numberOfCells() const { return static_cast<unsigned>(rowStarts_.size() - 1); }

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;
    void onExit() override;

    void describe(DumpFields& fields) const override;

protected:
    // The visible-range update.
    void didScroll() override;
    void moveCellOutOfSight(TableViewCell* cell);
    // Places the cell at its row and gives it the index.
    void setIndexForCell(unsigned idx, TableViewCell* cell);
    // Adds the cell to the container and to the displayed cells unless it is there.
    void addCellIfNecessary(TableViewCell* cell);
    // The displayed cells, in index order as they came.
    Array* getCellsUsed() const { return cellsUsed_; }
    std::set<unsigned> displayedIndices() const;
    TableViewCell* getTouchedCell() const { return touchedCell_; }
    void setTouchedCell(TableViewCell* cell) { touchedCell_ = cell; }
    // Where the container goes when a row-wise change has measured the rows anew,
    // before any cell is placed or made for the rows then in view: where it is, by
    // default. `oldHeight` is the content's height before the change.
    virtual Point offsetAfterRowChange(float oldHeight) const { return getContentOffset(); }
    // Where the cell of a row sits in the container.
    Point offsetFromIndex(unsigned idx) const;
    // The row under a point of the container; kInvalidIndex outside the rows.
    unsigned indexFromOffset(const Point& point) const;
    // The first and last rows overlapping the view; false when none does.
    bool visibleRange(unsigned& first, unsigned& last) const;

private:
    // Row starts from the data source, then the content size.
    void measureRows();
    // A copy of the displayed cells, to go through while cells come and go.
    std::vector<TableViewCell*> displayedCells() const;
    // Puts the displayed cells at their rows; those past the last row go out of sight.
    void placeDisplayedCells();
    // Displayed rows from `from` on move by `by`; then the rows are measured anew.
    void shiftRows(unsigned from, int by);
    // After a row-wise change of the data source: the rows measured anew, the
    // container where offsetAfterRowChange puts it, the cells shown placed and the
    // rows in view made.
    void rowsChanged();
    // Distance from the start of the fill (top or bottom) to a container y.
    float fillDistance(float y) const;
    // Forgets the touched cell, unhighlighting it; the cell or none.
    TableViewCell* takeTouchedCell();

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    int fillOrder_ = kFillTopDown;
    Array* cellsUsed_;
    Array* cellsFreed_;                // the reuse pool, oldest first
    std::vector<float> rowStarts_{0};  // row i spans [rowStarts_[i], rowStarts_[i + 1])
    TableViewCell* touchedCell_ = nullptr;
    bool reloaded_ = false;
};

}  // namespace engine
