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

bool inTable(double column, double row) {
    return column >= 0 && column < AStarPath::kGridSize && row >= 0 && row < AStarPath::kGridSize;
}

// P, E and N are in line when E lies in the middle of P and N.
bool inLine(const Entry* p, const Entry* e, const Entry* n) {
    return p->getX() - e->getX() == e->getX() - n->getX() && p->getY() - e->getY() == e->getY() - n->getY();
}

}  // namespace

AStarPath* AStarPath::create() {
    AStarPath* path = new AStarPath();
    return engine::autoreleased(path, path->init());
}

AStarPath::~AStarPath() {
    releaseData();
    engine::safeRelease(listOpen_);
    engine::safeRelease(listClose_);
}

void AStarPath::setListOpen(Array* list) { engine::assignRetained(listOpen_, list); }

void AStarPath::setListClose(Array* list) { engine::assignRetained(listClose_, list); }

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

bool AStarPath::fitsGrid(int columns, int rows) {
    if (columns <= 0 || rows <= 0) return false;
    const Point offset = StaggeredGrid::getLogicOffset(columns, rows);
    const int ox = StaggeredGrid::integerPart(offset.x), oy = StaggeredGrid::integerPart(offset.y);
    // Logic x grows with the column and falls with the row, logic y grows with
    // both: the corner cells hold the extremes.
    bool fits = true;
    for (int column : {0, columns - 1}) {
        for (int row : {0, rows - 1}) {
            const Point logic = StaggeredGrid::getLogicPoint(column, row);
            fits = fits && inTable(logic.x - ox, logic.y - oy);
        }
    }
    return fits;
}

bool AStarPath::initSearchMapForGrid(int columns, int rows) {
    if (!fitsGrid(columns, rows)) {
        engine::warn("AStarPath: a map of %d x %d cells does not fit the %d x %d search grid", columns, rows,
                     kGridSize, kGridSize);
        return false;
    }
    const Point offset = StaggeredGrid::getLogicOffset(columns, rows);
    initSearchMapSize(StaggeredGrid::integerPart(offset.x), StaggeredGrid::integerPart(offset.y));
    return true;
}

bool AStarPath::slotOf(long long x, long long y, int& column, int& row) const {
    const long long c = x - offsetX_, r = y - offsetY_;
    if (!inTable(c, r)) return false;
    column = static_cast<int>(c);
    row = static_cast<int>(r);
    return true;
}

Entry* AStarPath::getEntry(int x, int y) const {
    int column, row;
    return slotOf(x, y, column, row) ? grid_[column][row] : nullptr;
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
    Entry*& slot = grid_[column][row];
    if (slot) {
        slot->setParent(nullptr);
        slot->release();
    } else {
        filledSlots_.push_back(column * kGridSize + row);
    }
    slot = entry;
    return true;
}

void AStarPath::releaseData() {
    if (listOpen_) listOpen_->removeAllObjects();
    if (listClose_) listClose_->removeAllObjects();
    // Parents first, so that each entry goes with its own release.
    for (int slot : filledSlots_) filledEntry(slot)->setParent(nullptr);
    for (int slot : filledSlots_) {
        Entry*& entry = filledEntry(slot);
        entry->release();
        entry = nullptr;
    }
    filledSlots_.clear();
}

void AStarPath::refreshSearchMap() {
    const int endX = StaggeredGrid::integerPart(end_.x), endY = StaggeredGrid::integerPart(end_.y);
    for (int slot : filledSlots_) {
        Entry* entry = filledEntry(slot);
        entry->h_ = static_cast<int>(1000 * getDistance(entry->x_, entry->y_, endX, endY));
        entry->cost_ = getCost(entry->pt_, entry->h_);
        entry->list_ = Entry::kNoList;
        entry->setParent(nullptr);
    }
}

double AStarPath::getDistance(int x1, int y1, int x2, int y2) {
    const double dx = std::fabs(double(x1) - x2), dy = std::fabs(double(y1) - y2);
    return std::fabs(dx - dy) + 1.414 * std::min(dx, dy);
}

int AStarPath::getCost(int pt, int h) {
    if (pt < 1) return kWalkableCost;
    return std::max(kObstacleCost, saturated(kObstacleCost + 10000LL * h));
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
    listOpen_->removeAllObjects();
    listClose_->removeAllObjects();
    refreshSearchMap();

    Entry* first = getEntry(StaggeredGrid::integerPart(start.x), StaggeredGrid::integerPart(start.y));
    const int endX = StaggeredGrid::integerPart(end.x), endY = StaggeredGrid::integerPart(end.y);
    const Entry* target = getEntry(endX, endY);
    // Only the start may be an obstacle, and a start that is the end is no path:
    // an end that is missing or an obstacle is never reached.
    if (!first || !target || target->cost_ > kWalkableCost) return path_;

    first->g_ = 0;
    openPush(first);
    while (!listOpen_->empty()) {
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
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            Entry* next = getEntry(entry->x_ + dx, entry->y_ + dy);
            if (!next || next->cost_ > kWalkableCost || next->list_ == Entry::kClosedList) continue;

            const double factor = (dx == 0 || dy == 0) ? 0.5 : 0.707;
            long long step = static_cast<long long>((double(next->cost_) + entry->cost_) * factor);
            if (entry->parent_ && !inLine(entry->parent_, entry, next)) step += kTurnPenalty;
            const int g = saturated(entry->g_ + step);

            if (next->list_ == Entry::kNoList) {
                next->list_ = Entry::kOpenList;
                next->g_ = g;
                next->setParent(entry);
                openPush(next);
            } else if (g < next->g_) {
                next->g_ = g;
                next->setParent(entry);
                siftUp(next->openIndex_);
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

bool AStarPath::comesFirst(const Entry* a, const Entry* b) {
    const long long fa = static_cast<long long>(a->g_) + a->h_;
    const long long fb = static_cast<long long>(b->g_) + b->h_;
    return fa < fb || (fa == fb && a->g_ > b->g_);
}

void AStarPath::openPush(Entry* entry) {
    entry->list_ = Entry::kOpenList;
    listOpen_->addObject(entry);
    siftUp(listOpen_->count() - 1);
}

Entry* AStarPath::openPop() {
    engine::Object** heap = listOpen_->data();
    const unsigned last = listOpen_->count() - 1;
    Entry* top = static_cast<Entry*>(heap[0]);
    std::swap(heap[0], heap[last]);
    listClose_->addObject(top);
    top->list_ = Entry::kClosedList;
    // The grid keeps the entry alive.
    listOpen_->removeLastObject();
    if (last > 0) siftDown(0);
    return top;
}

void AStarPath::siftUp(unsigned index) {
    engine::Object** heap = listOpen_->data();
    Entry* moving = static_cast<Entry*>(heap[index]);
    while (index > 0) {
        const unsigned parentIndex = (index - 1) / 2;
        Entry* parent = static_cast<Entry*>(heap[parentIndex]);
        if (!comesFirst(moving, parent)) break;
        heap[index] = parent;
        parent->openIndex_ = index;
        index = parentIndex;
    }
    heap[index] = moving;
    moving->openIndex_ = index;
}

void AStarPath::siftDown(unsigned index) {
    engine::Object** heap = listOpen_->data();
    const unsigned count = listOpen_->count();
    Entry* moving = static_cast<Entry*>(heap[index]);
    for (;;) {
        unsigned child = 2 * index + 1;
        if (child >= count) break;
        if (child + 1 < count && comesFirst(static_cast<Entry*>(heap[child + 1]), static_cast<Entry*>(heap[child]))) {
            ++child;
        }
        Entry* smaller = static_cast<Entry*>(heap[child]);
        if (!comesFirst(smaller, moving)) break;
        heap[index] = smaller;
        smaller->openIndex_ = index;
        index = child;
    }
    heap[index] = moving;
    moving->openIndex_ = index;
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
