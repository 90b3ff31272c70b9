#pragma once
// The list of every screen: the engine's table view, vertical and filled from the
// top, that remembers the row the player touched last and shows it with the
// selected look of its `CETableViewCell`, plays the click sound, scrolls a row to
// the top, reloads without jumping, and swallows touches when told to.
//
// - The touched row survives reloads and scrolling: every row is made through
//   updateCellAtIndex, which gives a recycled cell the touched state of its new row.
// - Touches begin only while the table and all its ancestors are visible.
// - The data source and the delegate are the screen's controller and are not
//   retained: a controller that unloads clears them (setDataSource(nullptr),
//   setDelegate(nullptr)) before it goes.

#include <climits>

#include "engine/scroll/TableView.h"

namespace ce {

class CETableView : public engine::TableView {
public:
    // The touched-row value that means no row.
    static constexpr unsigned kNoRow = UINT_MAX;

    // The click sound of a touched row; set with the other widgets' switches by
    // ce::setCEcomponentSoundEffect.
    static bool playSoundEffect;

    // No data source yet; the container starts at (0, 0); anchor honoured.
    static CETableView* create(const engine::Size& viewSize);
    bool initWithViewSize(const engine::Size& viewSize, engine::Node* container = nullptr) override;

    // Shows `idx` as the touched row (kNoRow for none). With `notify`, the
    // delegate's tableCellTouched hears of the row's cell: the displayed one, or
    // one the data source makes for it.
    virtual void setTouchedIdx(unsigned idx, bool notify);
    virtual unsigned getTouchedIdx() const { return touchedIdx_; }

    // Reloads and keeps the rows at the top of the view where they were, whatever
    // was added or removed below them.
    virtual void reloadDataAndFix();
    // Runs `change`, row-wise changes of the table (insertCellAtIndex,
    // removeCellAtIndex, reloadRows) each made after the data source's, and keeps
    // the rows at the top of the view where they were, as reloadDataAndFix does.
    // Each change moves the content by what it added or took above the view's
    // bottom before the rows in view are made, so that the rows that stay in view
    // keep their cells.
    template <class Change>
    void changeRowsAndFix(Change&& change) {
        using engine::Point;
        ++keepingTopRows_;
        change();
        --keepingTopRows_;
        setContentOffset(Point(0, clampedOffsetY(getContentOffset().y)), false);
    }
    // The touched row follows its row: rows inserted before it move it down, rows
    // removed before it up; removing the touched row leaves none touched.
    void insertCellAtIndex(unsigned idx) override;
    void removeCellAtIndex(unsigned idx) override;
    // Also gives the cell the touched state of its row.
    void updateCellAtIndex(unsigned idx) override;
    // A CETableViewCell shows touched exactly on the touched row; a cell of another
    // class on the touched row clears it.
    virtual void updateCECellStateAtIndex(unsigned idx, engine::TableViewCell* cell);

    void scrollToTop(bool animated);
    void scrollToBottom(bool animated);
    // Row `idx` at the top of the view, as far as the content allows.
    void scrollCellToTop(unsigned idx, bool animated);

    // Whether the table swallows the touches it claims; re-registers when changed.
    void setTouchSwallow(bool swallow);
    bool isTouchSwallow() const { return touchSwallow_; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void describe(engine::DumpFields& fields) const override;

protected:
    engine::Point offsetAfterRowChange(float oldHeight) const override;

private:
    // Offset y clamped into the content's range (the top for content shorter
    // than the view).
    float clampedOffsetY(float y) const;
    // Whether a touch ends inside the table's bounding box in world space.
    bool endsInside(const engine::Touch* touch) const;

    unsigned touchedIdx_ = kNoRow;
    int keepingTopRows_ = 0;  // inside changeRowsAndFix
    bool touchSwallow_ = false;
};

}  // namespace ce
