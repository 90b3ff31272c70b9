#include "scenes/map/AStarPath.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "scenes/map/Entry.h"
#include "scenes/map/StaggeredGrid.h"

using engine::Array;
using engine::Point;

namespace {

int saturated(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// The integer part, plus 1 when the fraction is at least one half.
int roundedUp(double value) {
    const int whole = StaggeredGrid::integerPart(value);
    return value - whole >= 0.5 ? whole + 1 : whole;
}

}  // namespace

// ---- entries

int Entry::getH() const {
    return current() ? h_ : AStarPath::estimate(x_, y_, round_->endX, round_->endY);
}

int Entry::getCost() const {
    return current() ? cost_ : AStarPath::getCost(pt_, getH());
}

int Entry::getList() const { return current() ? list_ : kNoList; }

Entry* Entry::getParent() const { return current() ? parent_ : nullptr; }

// The reset state depends on the place and the kind of point: a setter takes the
// round's state first, as a reset of every entry at the start would have.
void Entry::setX(int x) {
    bringUpToDate();
    x_ = x;
}

void Entry::setY(int y) {
    bringUpToDate();
    y_ = y;
}

void Entry::setPt(int pt) {
    bringUpToDate();
    pt_ = pt;
}

void Entry::setH(int h) {
    bringUpToDate();
    h_ = h;
}

void Entry::setCost(int cost) {
    bringUpToDate();
    cost_ = cost;
}

void Entry::setList(int list) {
    bringUpToDate();
    list_ = list;
}

void Entry::setParent(Entry* parent) {
    bringUpToDate();
    parent_ = parent;
}

// ---- the finder

AStarPath* AStarPath::create() {
    AStarPath* path = new AStarPath();
    return engine::autoreleased(path, path->init());
}

AStarPath::~AStarPath() {
    releaseData();
    engine::safeRelease(listOpen_);
    engine::safeRelease(listClose_);
}

void AStarPath::setListOpen(Array* list) {
    engine::assignRetained(listOpen_, list);
    openBehind_ = false;
}

void AStarPath::setListClose(Array* list) {
    engine::assignRetained(listClose_, list);
    closeBehind_ = false;
}

namespace {

// Fills `list` from the search's own list when it is behind.
template <class List, class EntryOf>
void mirror(Array* list, const List& entries, bool& behind, EntryOf entryOf) {
    if (!behind || !list) return;
    behind = false;
    list->removeAllObjects();
    for (const auto& element : entries) list->addObject(entryOf(element));
}

}  // namespace

Array* AStarPath::getListOpen() const {
    mirror(listOpen_, open_, openBehind_, [this](const OpenPlace& place) { return grid_[place.slot]; });
    return listOpen_;
}

Array* AStarPath::getListClose() const {
    mirror(listClose_, closed_, closeBehind_, [](Entry* entry) { return entry; });
    return listClose_;
}

void AStarPath::clearLists() {
    open_.clear();
    closed_.clear();
    openBehind_ = closeBehind_ = true;
    for (Entry* entry : replaced_) letGo(entry);
    replaced_.clear();
}

void AStarPath::letGo(Entry* entry) {
    // An entry that someone else retained keeps the state it has now, and no parent.
    entry->bringUpToDate();
    entry->round_ = nullptr;
    entry->parent_ = nullptr;
    entry->release();
}

bool AStarPath::init() {
    releaseData();
    engine::safeRelease(listOpen_);
    engine::safeRelease(listClose_);
    listOpen_ = new Array();
    listClose_ = new Array();
    return true;
}

// ---- the grid

void AStarPath::initSearchMapSize(int offsetX, int offsetY) {
    if (!filledSlots_.empty()) {
        engine::warn("AStarPath::initSearchMapSize: the grid still holds %u entries", getEntryCount());
    }
    offsetX_ = offsetX;
    offsetY_ = offsetY;
}

bool AStarPath::initSearchMapForGrid(int columns, int rows) {
    const Point offset = StaggeredGrid::getLogicOffset(columns, rows);
    const int ox = StaggeredGrid::integerPart(offset.x), oy = StaggeredGrid::integerPart(offset.y);
    // Logic x grows with the column and falls with the row, logic y grows with
    // both: the corner cells hold the extremes.
    bool fits = columns > 0 && rows > 0;
    for (int column : {0, columns - 1}) {
        for (int row : {0, rows - 1}) {
            const Point logic = StaggeredGrid::getLogicPoint(column, row);
            const double c = logic.x - ox, r = logic.y - oy;
            fits = fits && c >= 0 && c < kGridSize && r >= 0 && r < kGridSize;
        }
    }
    if (!fits) {
        engine::warn("AStarPath: a map of %d x %d cells does not fit the %d x %d search grid", columns, rows,
                     kGridSize, kGridSize);
        return false;
    }
    initSearchMapSize(ox, oy);
    return true;
}

bool AStarPath::slotOf(long long x, long long y, int& column, int& row) const {
    const long long c = x - offsetX_, r = y - offsetY_;
    if (!inTable(c, r)) return false;
    column = static_cast<int>(c);
    row = static_cast<int>(r);
    return true;
}

bool AStarPath::createSearchMap(int x, int y, int value) {
    int column, row;
    if (!slotOf(x, y, column, row)) {
        engine::warn("AStarPath::createSearchMap: logic point (%d, %d) lies outside the search grid", x, y);
        return false;
    }
    Entry* entry = new Entry();
    entry->x_ = x;
    entry->y_ = y;
    entry->pt_ = value == 1 ? 1 : 0;
    entry->round_ = &round_;
    entry->stamp_ = round_.number;
    Entry*& slot = grid_[slotAt(column, row)];
    if (slot) {
        // The open list names its entries by slot: it takes the one it holds now.
        getListOpen();
        slot->setParent(nullptr);
        replaced_.push_back(slot);
    } else {
        filledSlots_.push_back(slotAt(column, row));
    }
    slot = entry;
    return true;
}

void AStarPath::releaseData() {
    if (listOpen_) listOpen_->removeAllObjects();
    if (listClose_) listClose_->removeAllObjects();
    clearLists();
    openBehind_ = closeBehind_ = false;
    for (int slot : filledSlots_) {
        letGo(grid_[slot]);
        grid_[slot] = nullptr;
    }
    filledSlots_.clear();
}

void AStarPath::refreshSearchMap() {
    round_.endX = StaggeredGrid::integerPart(end_.x);
    round_.endY = StaggeredGrid::integerPart(end_.y);
    if (++round_.number == 0) {
        // After four billion rounds the numbers come round again: every entry
        // counts as reached by none of them.
        round_.number = 1;
        for (int slot : filledSlots_) grid_[slot]->stamp_ = 0;
        for (Entry* entry : replaced_) entry->stamp_ = 0;
    }
}

// ---- searching

std::vector<Point> AStarPath::doSearchPath(const Point& start, const Point& end, bool trim, bool flag) {
    (void)flag;
    end_ = end;
    path_.clear();
    if (!listOpen_ || !listClose_) {
        engine::warn("AStarPath::doSearchPath: the open or closed list has been taken away");
        return path_;
    }
    clearLists();
    refreshSearchMap();

    int column, row;
    Entry* first = slotOf(StaggeredGrid::integerPart(start.x), StaggeredGrid::integerPart(start.y), column, row)
                       ? grid_[slotAt(column, row)]
                       : nullptr;
    const int endX = round_.endX, endY = round_.endY;
    Entry* target = getEntry(endX, endY);
    // Only the start may be an obstacle, and a start that is the end is no path:
    // an end that is missing or an obstacle is never reached.
    if (!first || !target || inRound(target)->cost_ > kWalkableCost) return path_;

    inRound(first)->g_ = 0;
    openPush(first, slotAt(column, row));
    while (!open_.empty()) {
        Entry* entry = openPop();
        if (entry->x_ == endX && entry->y_ == endY) {
            buildPath(entry, trim);
            break;
        }
        expand(entry);
    }
    return path_;
}

void AStarPath::expand(Entry* entry) {
    // The step costs between walkable points, as the general rule below gives them.
    static const long long kStraight = static_cast<long long>((double(kWalkableCost) + kWalkableCost) * 0.5);
    static const long long kDiagonal = static_cast<long long>((double(kWalkableCost) + kWalkableCost) * 0.707);
    const Entry* parent = entry->parent_;
    const bool walkable = entry->cost_ == kWalkableCost;
    // Neighbours by slot: off the table's edge only when the entry lies on it.
    const long long column = static_cast<long long>(entry->x_) - offsetX_, row = static_cast<long long>(entry->y_) - offsetY_;
    const bool inside = column > 0 && column < kGridSize - 1 && row > 0 && row < kGridSize - 1;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            if (!inside && !inTable(column + dx, row + dy)) continue;
            const int slot = slotAt(int(column) + dx, int(row) + dy);
            Entry* next = grid_[slot];
            // Obstacles are never entered, and need no reset to be passed over.
            if (!next || next->pt_ >= 1) continue;
            inRound(next);
            if (next->list_ == Entry::kClosedList) continue;

            // The neighbour is walkable (cost 1000); only the start may not be.
            const bool straight = dx == 0 || dy == 0;
            long long step = walkable ? (straight ? kStraight : kDiagonal)
                                      : static_cast<long long>((double(next->cost_) + entry->cost_) *
                                                               (straight ? 0.5 : 0.707));
            // In line when the parent lies one step back the same way.
            if (parent && (parent->x_ != entry->x_ - dx || parent->y_ != entry->y_ - dy)) step += kTurnPenalty;
            const int g = saturated(entry->g_ + step);

            if (next->list_ == Entry::kNoList) {
                next->g_ = g;
                next->parent_ = entry;
                openPush(next, slot);
            } else if (g < next->g_) {
                next->g_ = g;
                next->parent_ = entry;
                siftUp(openIndex_[slot], placeOf(next, slot));
            }
        }
    }
}

void AStarPath::buildPath(Entry* reached, bool trim) {
    // Obstacles never enter the open list, so the chain holds none but maybe the
    // start, which begins the path.
    for (const Entry* entry = reached; entry; entry = entry->parent_) {
        path_.emplace_back(static_cast<float>(entry->x_), static_cast<float>(entry->y_));
    }
    std::reverse(path_.begin(), path_.end());
    if (trim) {
        if (path_.size() < 4) {
            path_.clear();
        } else {
            path_.resize(path_.size() - 2);
        }
    }
    if (path_.size() < 2) path_.clear();
}

// ---- the open list

void AStarPath::openPush(Entry* entry, int slot) {
    entry->list_ = Entry::kOpenList;
    open_.emplace_back();
    siftUp(static_cast<unsigned>(open_.size()) - 1, placeOf(entry, slot));
}

Entry* AStarPath::openPop() {
    Entry* top = grid_[open_.front().slot];
    const OpenPlace last = open_.back();
    open_.pop_back();
    closed_.push_back(top);
    top->list_ = Entry::kClosedList;
    if (!open_.empty()) siftDown(0, last);
    return top;
}

// Both move `moving` from `index` to its place, shifting the places in between.
void AStarPath::siftUp(unsigned index, const OpenPlace& moving) {
    OpenPlace* heap = open_.data();
    while (index > 0) {
        const unsigned parentIndex = (index - 1) / 2;
        if (!(moving.order < heap[parentIndex].order)) break;
        heap[index] = heap[parentIndex];
        openIndex_[heap[index].slot] = index;
        index = parentIndex;
    }
    heap[index] = moving;
    openIndex_[moving.slot] = index;
}

void AStarPath::siftDown(unsigned index, const OpenPlace& moving) {
    OpenPlace* heap = open_.data();
    const unsigned count = static_cast<unsigned>(open_.size());
    for (;;) {
        unsigned child = 2 * index + 1;
        if (child >= count) break;
        // The second child only when it comes strictly first.
        if (child + 1 < count) child += heap[child + 1].order < heap[child].order;
        if (!(heap[child].order < moving.order)) break;
        heap[index] = heap[child];
        openIndex_[heap[index].slot] = index;
        index = child;
    }
    heap[index] = moving;
    openIndex_[moving.slot] = index;
}

// ---- straightening

bool AStarPath::straightenable(const Point& p1, const Point& p2) const {
    const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (length == 0) return true;
    const int fromX = roundedUp(std::min(x1, x2)), fromY = roundedUp(std::min(y1, y2));
    const double toX = std::max(x1, x2), toY = std::max(y1, y2);
    // Off the table there is no map to walk on: a segment that leaves it is
    // never clear (and its scan stays within the table's size).
    int column, row;
    if (!slotOf(fromX, fromY, column, row) || !slotOf(StaggeredGrid::integerPart(toX), StaggeredGrid::integerPart(toY),
                                                     column, row)) {
        return false;
    }
    for (int x = fromX; x <= toX; ++x) {
        for (int y = fromY; y <= toY; ++y) {
            const Entry* entry = getEntry(x, y);
            if (entry && entry->pt_ == 0) continue;
            const double u = std::trunc(x * (y1 - y2) + y * (x2 - x1) + x1 * y2 - x2 * y1);
            if (std::fabs(u) / length < 0.5) return false;
        }
    }
    return true;
}

std::vector<Point> AStarPath::straightenPath(const std::vector<Point>& path) {
    straightened_.clear();
    if (path.size() < 2) {
        straightened_ = path;
        return straightened_;
    }
    straightened_.push_back(path.front());
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        if (!straightenable(straightened_.back(), path[i + 1])) straightened_.push_back(path[i]);
    }
    straightened_.push_back(path.back());
    return straightened_;
}

std::vector<Point> AStarPath::doGetStraightenPath() const {
    std::vector<Point> cells;
    cells.reserve(straightened_.size());
    for (const Point& logic : straightened_) cells.push_back(StaggeredGrid::getCellByLogic(logic.x, logic.y));
    return cells;
}
