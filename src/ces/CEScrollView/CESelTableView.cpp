/*
 * Keeps the marked rows as a set of indices, which decides what the cells show. A touch changes
 * the set and the displayed cell together, while updateCECellStateAtIndex brings a cell in line
 * with the set.
 */
#include "ces/CEScrollView/CESelTableView.h"

#include <string>

#include "ces/CEScrollView/CETableViewCell.h"
#include "engine/base/Create.h"

namespace ce {

CESelTableView* CESelTableView::create(const engine::Size& viewSize, unsigned maxTouchedAmount) {
    CESelTableView* table = new CESelTableView();
    const bool initialised = table->initWithViewSize(viewSize);
    if (initialised) table->maxTouchedAmount_ = maxTouchedAmount;
    return engine::autoreleased(table, initialised);
}

void CESelTableView::setMaxTouchedAmount(unsigned amount) {
    maxTouchedAmount_ = amount;
    clearTouchedIndexSet();
}

void CESelTableView::setTouchedIndexSet(const std::set<unsigned>& indices) {
    touchedIndexSet_ = indices;
    reloadData();
}

void CESelTableView::clearTouchedIndexSet() {
    // A marked row without a displayed cell is skipped here and loses its mark when the set is
    // cleared.
    for (unsigned idx : touchedIndexSet_) {
        if (auto* cell = dynamic_cast<CETableViewCell*>(cellAtIndex(idx))) cell->setTouched(false);
    }
    touchedIndexSet_.clear();
}

void CESelTableView::setTouchedIdx(unsigned idx, bool) {
    auto* cell = dynamic_cast<CETableViewCell*>(cellAtIndex(idx));
    if (!cell) return;
    // erase tells whether the row was marked, so one call both tests and unmarks. With a maximum
    // of 2 and rows 1 and 4 marked, touching 7 changes nothing; touching 4 and then 7 leaves 1 and
    // 7.
    if (touchedIndexSet_.erase(idx) > 0) {
        cell->setTouched(false);
    } else if (touchedIndexSet_.size() < maxTouchedAmount_) {
        touchedIndexSet_.insert(idx);
        cell->setTouched(true);
    }
}

void CESelTableView::updateCECellStateAtIndex(unsigned idx, engine::TableViewCell* cell) {
    if (auto* ceCell = dynamic_cast<CETableViewCell*>(cell)) {
        ceCell->setTouched(touchedIndexSet_.count(idx) > 0);
    } else {
        touchedIndexSet_.erase(idx);
    }
}

void CESelTableView::describe(engine::DumpFields& fields) const {
    CETableView::describe(fields);
    fields.addInt("maxTouched", maxTouchedAmount_);
    if (!touchedIndexSet_.empty()) {
        std::string marked;
        // The set iterates in ascending order, so rows marked as 4, then 1 are listed as 1,4.
        for (unsigned idx : touchedIndexSet_) marked += (marked.empty() ? "" : ",") + std::to_string(idx);
        fields.add("marked", marked);
    }
}

}  // namespace ce
