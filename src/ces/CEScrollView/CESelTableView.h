#pragma once
// A table in which the player marks several rows, up to a maximum: touching a
// marked row unmarks it; at the maximum a touch on an unmarked row changes nothing.
// The marked rows survive reloads and scrolling. There is no single touched row.

#include <set>

#include "ces/CEScrollView/CETableView.h"

namespace ce {

class CESelTableView : public CETableView {
public:
    static CESelTableView* create(const engine::Size& viewSize, unsigned maxTouchedAmount);

    virtual unsigned getMaxTouchedAmount() const { return maxTouchedAmount_; }
    // Also unmarks every row.
    virtual void setMaxTouchedAmount(unsigned amount);
    virtual const std::set<unsigned>& getTouchedIndexSet() const { return touchedIndexSet_; }
    // Replaces the marked rows and reloads.
    virtual void setTouchedIndexSet(const std::set<unsigned>& indices);
    unsigned getTouchedIdx() const override { return kNoRow; }
    void clearTouchedIndexSet();

    // Toggles the mark of a displayed CETableViewCell row; `notify` is ignored.
    void setTouchedIdx(unsigned idx, bool notify) override;
    // A CETableViewCell shows touched exactly when its row is marked; a cell of
    // another class unmarks its row.
    void updateCECellStateAtIndex(unsigned idx, engine::TableViewCell* cell) override;

    void describe(engine::DumpFields& fields) const override;

private:
    unsigned maxTouchedAmount_ = 0;
    std::set<unsigned> touchedIndexSet_;
};

}  // namespace ce
