#include "scenes/map/AStarPath.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <atomic>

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

namespace {

// Storage for entries: a list of free places, refilled a block at a time. Blocks
// are never given back, so a place may be reused however long ago it was taken.
class EntryStore {
public:
    static EntryStore& get() {
        // Not destroyed at exit: entries held by objects that outlive it still go
        // back to it.
        static EntryStore* store = new EntryStore();
        return *store;
    }

    void* take() {
        Lock lock(busy_);
        if (!free_) grow();
        Place* place = free_;
        free_ = place->next;
        return place;
    }

    void give(void* storage) {
        Lock lock(busy_);
        Place* place = static_cast<Place*>(storage);
        place->next = free_;
        free_ = place;
    }

private:
    static constexpr size_t kPlacesPerBlock = 4096;
    // Entries are made and let go on the GL thread; the lock only keeps a stray
    // release elsewhere from breaking the list, and costs one exchange when free.
    class Lock {
    public:
        explicit Lock(std::atomic_flag& busy) : busy_(busy) {
            while (busy_.test_and_set(std::memory_order_acquire)) {
            }
        }
        ~Lock() { busy_.clear(std::memory_order_release); }

    private:
        std::atomic_flag& busy_;
    };
    union Place {
        Place* next;
        alignas(Entry) unsigned char bytes[sizeof(Entry)];
    };

    void grow() {
        Place* block = static_cast<Place*>(::operator new(sizeof(Place) * kPlacesPerBlock));
        for (size_t i = kPlacesPerBlock; i-- > 0;) {
            block[i].next = free_;
            free_ = &block[i];
        }
    }

    std::atomic_flag busy_ = ATOMIC_FLAG_INIT;
    Place* free_ = nullptr;
};

}  // namespace

// Under AddressSanitizer every entry comes from the heap, so that a use after
// its release is still caught.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENTRIES_FROM_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(ENTRIES_FROM_HEAP)
constexpr bool kEntriesFromStore = false;
#else
constexpr bool kEntriesFromStore = true;
#endif

// An entry is final: every one has the size of Entry.
void* Entry::operator new(size_t size) { return kEntriesFromStore ? EntryStore::get().take() : ::operator new(size); }

void Entry::operator delete(void* storage, size_t size) {
    if (kEntriesFromStore) {
        EntryStore::get().give(storage);
    } else {
        ::operator delete(storage);  // sized deallocation is not on in every compiler
    }
}

bool Entry::atItsSlot() const {
    return x_ == slot_ / AStarPath::kGridSize + table_->offsetX && y_ == slot_ % AStarPath::kGridSize + table_->offsetY;
}

SearchNode& Entry::currentNode() const {
    SearchNode& node = table_->nodes[slot_];
    if (node.stamp != table_->round) AStarPath::reset(node, x_, y_, pt_, *table_);
    return node;
}

int Entry::getG() const { return table_ ? table_->nodes[slot_].g : g_; }

int Entry::getH() const {
    if (!table_) return h_;
    const SearchNode& node = table_->nodes[slot_];
    return node.stamp == table_->round ? node.h : AStarPath::estimate(x_, y_, table_->endX, table_->endY);
}

int Entry::getCost() const {
    if (!table_) return cost_;
    const SearchNode& node = table_->nodes[slot_];
    return node.stamp == table_->round ? node.cost : AStarPath::getCost(pt_, getH());
}

int Entry::getList() const {
    if (!table_) return list_;
    const SearchNode& node = table_->nodes[slot_];
    return node.stamp == table_->round ? node.list : kNoList;
}

Entry* Entry::getParent() const {
    if (!table_) return parent_;
    const SearchNode& node = table_->nodes[slot_];
    return node.stamp == table_->round ? node.parent : nullptr;
}

void Entry::setG(int g) { (table_ ? table_->nodes[slot_].g : g_) = g; }

void Entry::setH(int h) { (table_ ? currentNode().h : h_) = h; }

void Entry::setCost(int cost) { (table_ ? currentNode().cost : cost_) = cost; }

void Entry::setList(int list) { (table_ ? currentNode().list : list_) = list; }

void Entry::setParent(Entry* parent) {
    if (!table_) {
        parent_ = parent;
        return;
    }
    SearchNode& node = currentNode();
    node.parent = parent;
    node.parentStep = 0;
}

// The reset state depends on the place and the kind of point: a node takes the
// round's state first, as a reset of every entry at the start would have. The
// table keeps count of the entries off their slots and marks the passable ones.
void Entry::setX(int x) {
    if (!table_) {
        x_ = x;
        return;
    }
    currentNode();
    const bool wasAtItsSlot = atItsSlot();
    x_ = x;
    if (wasAtItsSlot != atItsSlot()) wasAtItsSlot ? ++table_->displaced : --table_->displaced;
}

void Entry::setY(int y) {
    if (!table_) {
        y_ = y;
        return;
    }
    currentNode();
    const bool wasAtItsSlot = atItsSlot();
    y_ = y;
    if (wasAtItsSlot != atItsSlot()) wasAtItsSlot ? ++table_->displaced : --table_->displaced;
}

void Entry::setPt(int pt) {
    if (table_) {
        currentNode();
        table_->passable[slot_] = pt < 1;
    }
    pt_ = pt;
}

// ---- the finder

AStarPath::AStarPath() { table_.passable = passable_; }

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
    for (Entry* entry : replaced_) entry->release();
    replaced_.clear();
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
    table_.offsetX = offsetX;
    table_.offsetY = offsetY;
    countDisplaced();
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
            const double c = logic.x - ox, r = logic.y - oy;
            fits = fits && c >= 0 && c < kGridSize && r >= 0 && r < kGridSize;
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

bool AStarPath::initSearchMapForCells(int columns, int rows, const std::vector<int>& cells) {
    if (!initSearchMapForGrid(columns, rows)) return false;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            const Point logic = StaggeredGrid::getLogicPoint(c, r);
            createSearchMap(static_cast<int>(logic.x), static_cast<int>(logic.y),
                            cells[static_cast<size_t>(c) * rows + r]);
        }
    }
    return true;
}

bool AStarPath::slotOf(long long x, long long y, int& column, int& row) const {
    const long long c = x - table_.offsetX, r = y - table_.offsetY;
    if (!inTable(c, r)) return false;
    column = static_cast<int>(c);
    row = static_cast<int>(r);
    return true;
}

void AStarPath::attach(Entry* entry, int slot) {
    if (!nodes_) {
        nodes_.reset(new SearchNode[kGridSize * kGridSize]);
        table_.nodes = nodes_.get();
    }
    // A new entry: G 0, cost 0, in no list, no parent, in the running round.
    SearchNode& node = nodes_[slot];
    node = SearchNode();
    node.stamp = table_.round;
    entry->table_ = &table_;
    entry->slot_ = slot;
    passable_[slot] = entry->pt_ < 1;
    if (!entry->atItsSlot()) ++table_.displaced;
}

void AStarPath::detach(Entry* entry) {
    const SearchNode& node = entry->currentNode();
    entry->g_ = node.g;
    entry->h_ = node.h;
    entry->cost_ = node.cost;
    entry->list_ = node.list;
    entry->parent_ = nullptr;
    if (!entry->atItsSlot()) --table_.displaced;
    passable_[entry->slot_] = 0;
    entry->table_ = nullptr;
}

void AStarPath::letGo(Entry* entry) {
    detach(entry);
    entry->release();
}

void AStarPath::countDisplaced() {
    table_.displaced = 0;
    for (int slot : filledSlots_) table_.displaced += !grid_[slot]->atItsSlot();
}

bool AStarPath::createSearchMap(int x, int y, int value) {
    int column, row;
    if (!slotOf(x, y, column, row)) {
        engine::warn("AStarPath::createSearchMap: logic point (%d, %d) lies outside the search grid", x, y);
        return false;
    }
    const int slot = slotAt(column, row);
    Entry* entry = new Entry();
    entry->x_ = x;
    entry->y_ = y;
    entry->pt_ = value == 1 ? 1 : 0;
    if (Entry* old = grid_[slot]) {
        // The open list names its entries by slot: it takes the one it holds now.
        // The entry replaced keeps its state, without a parent, while the round's
        // lists and parents may still point at it.
        getListOpen();
        detach(old);
        replaced_.push_back(old);
    } else {
        filledSlots_.push_back(slot);
    }
    grid_[slot] = entry;
    attach(entry, slot);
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
    table_.endX = StaggeredGrid::integerPart(end_.x);
    table_.endY = StaggeredGrid::integerPart(end_.y);
    if (++table_.round == 0) {
        // After four billion rounds the numbers come round again: every node
        // counts as reached by none of them.
        table_.round = 1;
        for (int slot : filledSlots_) nodes_[slot].stamp = 0;
    }
}

// ---- searching

std::vector<Point> AStarPath::doSearchPath(const Point& start, const Point& end, bool trim, bool flag) {
    (void)flag;
    end_ = end;
    if (!listOpen_ || !listClose_) {
        engine::warn("AStarPath::doSearchPath: the open or closed list has been taken away");
        return {};
    }
    clearLists();
    refreshSearchMap();

    int column, row;
    if (!slotOf(StaggeredGrid::integerPart(start.x), StaggeredGrid::integerPart(start.y), column, row)) return {};
    const int firstSlot = slotAt(column, row);
    Entry* first = grid_[firstSlot];
    Entry* target = getEntry(table_.endX, table_.endY);
    // Only the start may be an obstacle, and a start that is the end is no path:
    // an end that is missing or an obstacle is never reached.
    if (!first || !target || nodeOf(target).cost > kWalkableCost) return {};

    const Entry* reached = table_.displaced == 0 ? search<false>(firstSlot, target->slot_)
                                                 : search<true>(firstSlot, target->slot_);
    return reached ? buildPath(reached, trim) : std::vector<Point>();
}

template <bool kFromEntries>
const Entry* AStarPath::search(int firstSlot, int targetSlot) {
    Entry* first = grid_[firstSlot];
    SearchNode& start = nodeOf(first);
    start.g = 0;
    openPush(start, firstSlot);
    while (!open_.empty()) {
        const int slot = openPop();
        Entry* entry = grid_[slot];
        // Where entries may stand off their slots, the end is told by place.
        if (kFromEntries ? (entry->x_ == table_.endX && entry->y_ == table_.endY) : slot == targetSlot) return entry;
        expand<kFromEntries>(slot);
    }
    return nullptr;
}

namespace {

// The eight neighbours in the order a search meets them: dx from -1 to 1, and
// within each dy from -1 to 1.
struct Neighbour {
    int dx, dy;
    bool straight;
};
constexpr Neighbour kNeighbours[8] = {{-1, -1, false}, {-1, 0, true}, {-1, 1, false}, {0, -1, true},
                                      {0, 1, true},    {1, -1, false}, {1, 0, true},  {1, 1, false}};

}  // namespace

template <bool kFromEntries>
void AStarPath::expand(int slot) {
    // The step costs between walkable points, as the general rule below gives them.
    static const long long kStraight = static_cast<long long>((double(kWalkableCost) + kWalkableCost) * 0.5);
    static const long long kDiagonal = static_cast<long long>((double(kWalkableCost) + kWalkableCost) * 0.707);
    // What the neighbours need of the node expanded, read once: their nodes lie in
    // the same array.
    const SearchNode& from = nodes_[slot];
    const int fromG = from.g, fromCost = from.cost, fromParentStep = from.parentStep;
    const Entry* const fromParent = from.parent;
    Entry* const self = grid_[slot];
    const Entry* entry = kFromEntries ? self : nullptr;
    const bool walkable = fromCost == kWalkableCost;
    // Neighbours by slot: off the table's edge only when the entry lies on it.
    const long long column = kFromEntries ? static_cast<long long>(entry->x_) - table_.offsetX : slot / kGridSize;
    const long long row = kFromEntries ? static_cast<long long>(entry->y_) - table_.offsetY : slot % kGridSize;
    const bool inside = column > 0 && column < kGridSize - 1 && row > 0 && row < kGridSize - 1;
    for (const Neighbour& step : kNeighbours) {
        const int dx = step.dx, dy = step.dy;
        if (!inside && !inTable(column + dx, row + dy)) continue;
        const int nextSlot = slotAt(int(column) + dx, int(row) + dy);
        // Empty slots and obstacles are never entered; the table tells without
        // reading the entry.
        if (!passable_[nextSlot]) continue;
        SearchNode& next = nodes_[nextSlot];
        if (next.stamp != table_.round) {
            if (kFromEntries) {
                const Entry* at = grid_[nextSlot];
                reset(next, at->x_, at->y_, at->pt_, table_);
            } else {
                reset(next, int(column) + dx + table_.offsetX, int(row) + dy + table_.offsetY, 0, table_);
            }
        }
        if (next.list == Entry::kClosedList) continue;

        // The neighbour is walkable (cost 1000); only the start may not be.
        long long cost = walkable ? (step.straight ? kStraight : kDiagonal)
                                  : static_cast<long long>((double(next.cost) + fromCost) *
                                                           (step.straight ? 0.5 : 0.707));
        // In line when the parent lies one step back the same way.
        const int stepToNext = dx * kGridSize + dy;
        if (fromParent) {
            const bool inLine = kFromEntries ? fromParent->x_ == entry->x_ - dx && fromParent->y_ == entry->y_ - dy
                                             : fromParentStep == stepToNext;
            if (!inLine) cost += kTurnPenalty;
        }
        const int g = saturated(fromG + cost);

        if (next.list == Entry::kNoList) {
            next.g = g;
            next.parent = self;
            next.parentStep = stepToNext;
            openPush(next, nextSlot);
        } else if (g < next.g) {
            next.g = g;
            next.parent = self;
            next.parentStep = stepToNext;
            siftUp(openIndex_[nextSlot], placeOf(next, nextSlot));
        }
    }
}

std::vector<Point> AStarPath::buildPath(const Entry* reached, bool trim) const {
    // Obstacles never enter the open list, so the chain holds none but maybe the
    // start, which begins the path. The chain runs from the end back: its length
    // first, so that the path is made at its size and filled from the back.
    size_t length = 0;
    for (const Entry* entry = reached; entry; entry = nodes_[entry->slot_].parent) ++length;
    // Trimmed, a path of fewer than 4 points is none and a longer one loses its
    // last 2; a single point is never a path.
    const size_t kept = !trim ? length : length < 4 ? 0 : length - 2;
    if (kept < 2) return {};
    std::vector<Point> path(kept);
    size_t at = length;
    for (const Entry* entry = reached; entry; entry = nodes_[entry->slot_].parent) {
        if (--at < kept) path[at] = Point(static_cast<float>(entry->x_), static_cast<float>(entry->y_));
    }
    return path;
}

// ---- the open list

void AStarPath::openPush(SearchNode& node, int slot) {
    node.list = Entry::kOpenList;
    open_.emplace_back();
    siftUp(static_cast<unsigned>(open_.size()) - 1, placeOf(node, slot));
}

int AStarPath::openPop() {
    const int top = open_.front().slot;
    const OpenPlace last = open_.back();
    open_.pop_back();
    closed_.push_back(grid_[top]);
    nodes_[top].list = Entry::kClosedList;
    if (!open_.empty()) siftDown(0, last);
    return top;
}

// Both move `moving` from `index` to its place, shifting the places in between.
// Places travel by value: each is written as it was read, in registers.
void AStarPath::siftUp(unsigned index, OpenPlace moving) {
    OpenPlace* heap = open_.data();
    while (index > 0) {
        const unsigned parentIndex = (index - 1) / 2;
        const OpenPlace parent = heap[parentIndex];
        if (!(moving.order < parent.order)) break;
        heap[index] = parent;
        openIndex_[parent.slot] = index;
        index = parentIndex;
    }
    heap[index] = moving;
    openIndex_[moving.slot] = index;
}

void AStarPath::siftDown(unsigned index, OpenPlace moving) {
    OpenPlace* heap = open_.data();
    const unsigned count = static_cast<unsigned>(open_.size());
    for (;;) {
        unsigned child = 2 * index + 1;
        if (child >= count) break;
        // The second child only when it comes strictly first.
        if (child + 1 < count) child += heap[child + 1].order < heap[child].order;
        const OpenPlace first = heap[child];
        if (!(first.order < moving.order)) break;
        heap[index] = first;
        openIndex_[first.slot] = index;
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
