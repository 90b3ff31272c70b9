#pragma once
// The path finder of a map: a fixed 200 x 200 table of logic points (see
// StaggeredGrid) filled once per map, and a weighted A* over it with eight
// neighbours, an octile estimate and a small extra cost per change of direction,
// so that among paths of equal length the straighter one wins. Found paths are
// straightened for display by dropping the points that a clear straight line can
// skip.
//
// Costs are integers scaled by 1000: a straight step between walkable points
// costs 1000, a diagonal one 1414, a bend 100 more. Obstacles are never entered;
// only the start may be one, and its steps then cost so much that the first step
// from it goes straight.
//
// The table is fixed, and map data comes from outside: a logic point outside the
// table is refused when the grid is filled and counts as missing in a search, and
// a map whose cells do not all fit is refused whole.
//
// The search state lives in a dense array of nodes, one per slot (32 bytes each,
// made with the first entry), and a search touches only the nodes it reaches: each search starts a new round, and a node
// is reset when the round first reaches it (see Entry). The grid owns its entries
// and the search keeps plain pointers to them; an entry replaced in the grid
// stays alive until no round can point at it.
//
// Results live in the object: GL thread only, one search at a time.

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "scenes/map/Entry.h"

namespace engine {
class Array;
}

class AStarPath : public engine::Object {
public:
    static constexpr int kGridSize = 200;
    // What stepping onto a walkable point costs; anything dearer is not entered.
    static constexpr int kWalkableCost = 1000;
    // The least that stepping onto an obstacle costs.
    static constexpr int kObstacleCost = 10000000;
    // The extra cost of a step that changes direction.
    static constexpr int kTurnPenalty = 100;

    // None when init fails.
    static AStarPath* create();
    // Also deletes entries left in the grid.
    ~AStarPath() override;

    // The open and closed lists of the last search (retained). The open list is
    // kept as a binary heap: its order is not sorted. The search keeps its own
    // lists of plain pointers, so that it retains nothing; these arrays are
    // filled from them when asked for, and an array kept from an earlier call
    // shows a later search only once it is asked for again.
    virtual engine::Array* getListOpen() const;
    virtual void setListOpen(engine::Array* list);
    virtual engine::Array* getListClose() const;
    virtual void setListClose(engine::Array* list);
    // New empty lists and an empty grid.
    virtual bool init();

    // ---- the grid of a map
    // The logic point stored at table slot [x - offsetX][y - offsetY]. Set before
    // the grid is filled.
    void initSearchMapSize(int offsetX, int offsetY);
    // Whether every cell of a map of `columns` x `rows` cells has its logic point
    // in the table (a map of no cells fits nothing).
    static bool fitsGrid(int columns, int rows);
    // The offsets for a map of `columns` x `rows` cells (StaggeredGrid's logic
    // offset), when every cell of it fits the table; false, with a log line and
    // nothing changed, for a map that does not.
    bool initSearchMapForGrid(int columns, int rows);
    // The grid of a map of `columns` x `rows` cells from their values, column-major
    // as a description file holds them: the offsets, then an entry for every
    // cell's logic point. False, with nothing filled, for a map that does not fit.
    bool initSearchMapForCells(int columns, int rows, const std::vector<int>& cells);
    // A new entry for logic point (x, y) of a cell of that value: an obstacle for
    // value 1, walkable otherwise; replaces an entry already there. False, with a
    // log line and nothing written, for a point outside the table.
    bool createSearchMap(int x, int y, int value);
    // Empties both lists and deletes every entry: the grid is empty for the next map.
    void releaseData();
    // Prepares every entry for a search to the current end: estimate, cost, no
    // list, no parent. It starts a new round, so the entries are reset as the
    // search reaches them.
    void refreshSearchMap();

    // The entry of logic point (x, y); none for an empty slot or a point outside
    // the table.
    Entry* getEntry(int x, int y) const {
        const long long column = static_cast<long long>(x) - table_.offsetX, row = static_cast<long long>(y) - table_.offsetY;
        return inTable(column, row) ? grid_[slotAt(int(column), int(row))] : nullptr;
    }
    unsigned getEntryCount() const { return static_cast<unsigned>(filledSlots_.size()); }

    // Octile distance: |dx - dy| + 1.414 min(dx, dy).
    static double getDistance(int x1, int y1, int x2, int y2) {
        const double dx = std::fabs(double(x1) - x2), dy = std::fabs(double(y1) - y2);
        return std::fabs(dx - dy) + 1.414 * std::min(dx, dy);
    }
    // The estimate H of logic point (x, y): the integer part of 1000 times its
    // distance to the end.
    static int estimate(int x, int y, int endX, int endY) {
        return static_cast<int>(1000 * getDistance(x, y, endX, endY));
    }
    // 1000 for a walkable point (pt < 1); for an obstacle 10,000,000 + 10,000 h,
    // held below the int limit so that it never falls under 10,000,000.
    static int getCost(int pt, int h) {
        if (pt < 1) return kWalkableCost;
        return static_cast<int>(std::clamp<long long>(kObstacleCost + 10000LL * h, kObstacleCost, INT_MAX));
    }

    // ---- searching
    // The path of logic points from start to end (integer parts of both), start
    // first, or an empty path when there is no entry at the start, the end cannot
    // be reached or is an obstacle, or start and end are the same point. With
    // `trim`, a path of fewer than 4 points becomes empty and a longer one loses
    // its last 2 points; a single point is never a path. `flag` has no effect.
    std::vector<engine::Point> doSearchPath(const engine::Point& start, const engine::Point& end, bool trim,
                                            bool flag);
    // A copy of `path` from which every point that a clear straight line from the
    // last kept point to the next one can skip is dropped; the first and last
    // points stay. Also kept as the straightened path.
    std::vector<engine::Point> straightenPath(const std::vector<engine::Point>& path);
    // The last straightened path, in logic points and in cells.
    std::vector<engine::Point> doGetLogicStraightenPath() const { return straightened_; }
    std::vector<engine::Point> doGetStraightenPath() const;

private:
    friend class Entry;

    AStarPath();

    static bool inTable(long long column, long long row) {
        return column >= 0 && column < kGridSize && row >= 0 && row < kGridSize;
    }
    // Slot [column][row] of the table, column-major.
    static int slotAt(int column, int row) { return column * kGridSize + row; }
    // The table slot of a logic point; false outside the table.
    bool slotOf(long long x, long long y, int& column, int& row) const;
    // No obstacle and no empty slot near the segment: less than half a point from
    // the line through both ends, within their bounding box.
    bool straightenable(const engine::Point& p1, const engine::Point& p2) const;

    // ---- nodes
    // The reset state of a node for a point (x, y) of kind `pt` in the table's
    // running round.
    static void reset(SearchNode& node, int x, int y, int pt, const SearchTable& table) {
        node.h = estimate(x, y, table.endX, table.endY);
        node.cost = getCost(pt, node.h);
        node.list = Entry::kNoList;
        node.parentStep = 0;
        node.parent = nullptr;
        node.stamp = table.round;
    }
    // The node of an entry's slot in the running round, reset from the entry when
    // the round first reaches it.
    SearchNode& nodeOf(Entry* entry) {
        SearchNode& node = nodes_[entry->slot_];
        if (node.stamp != table_.round) reset(node, entry->x_, entry->y_, entry->pt_, table_);
        return node;
    }
    // A table's own entry at its slot, with the node that holds its state; an
    // entry let go (released as the finder goes, or replaced) keeps the state it
    // has now, and no parent.
    void attach(Entry* entry, int slot);
    void detach(Entry* entry);
    // Releases an entry of the table, detached.
    void letGo(Entry* entry);
    // Counts the entries that stand at another place than their slot's.
    void countDisplaced();

    // ---- searching
    // kFromEntries: some entry stands off its slot, and every place is read from
    // the entries; otherwise places come from the slots and the search reads the
    // nodes only.
    // The entry reached at the end, none when the end cannot be reached.
    template <bool kFromEntries>
    const Entry* search(int firstSlot, int targetSlot);
    template <bool kFromEntries>
    void expand(int slot);
    // The path from the start to `reached` along the parents, trimmed.
    std::vector<engine::Point> buildPath(const Entry* reached, bool trim) const;
    // Empties the search's lists, and lets go of replaced entries that nothing
    // can point at any more.
    void clearLists();

    // The open list as a binary heap of slots, lowest G + H first (on a tie the
    // one with the higher G, which lies nearer the end); each open slot knows its
    // place. A place carries its node's order as one number, so that ordering
    // reads no node: F in the high half, the complement of G in the low half.
    // Both fit their halves, as G and H lie between 0 and the int limit (G is held
    // there, H is at most the table's diagonal).
    struct OpenPlace {
        unsigned long long order;
        int slot;
    };
    static OpenPlace placeOf(const SearchNode& node, int slot) {
        const unsigned long long f = static_cast<unsigned long long>(node.g) + static_cast<unsigned>(node.h);
        return {f << 32 | (0xffffffffu - static_cast<unsigned>(node.g)), slot};
    }
    void openPush(SearchNode& node, int slot);
    int openPop();
    void siftUp(unsigned index, OpenPlace moving);
    void siftDown(unsigned index, OpenPlace moving);

    Entry* grid_[kGridSize * kGridSize] = {};
    // The search state of every slot, made with the first entry.
    std::unique_ptr<SearchNode[]> nodes_;
    unsigned char passable_[kGridSize * kGridSize] = {};
    // The place in the open list of each open slot.
    unsigned openIndex_[kGridSize * kGridSize] = {};
    SearchTable table_;
    // The filled slots (column x kGridSize + row) in the order they were filled.
    std::vector<int> filledSlots_;
    // Entries replaced in the grid, kept (retained) until the search's lists are
    // emptied: until then the lists and the round's parents may point at them.
    std::vector<Entry*> replaced_;
    engine::Point end_;
    std::vector<engine::Point> straightened_;
    // The search's open list (a binary heap) and closed list, in plain pointers.
    std::vector<OpenPlace> open_;
    std::vector<Entry*> closed_;
    engine::Array* listOpen_ = nullptr;   // retained
    engine::Array* listClose_ = nullptr;  // retained
    // Whether the arrays are behind the search's lists.
    mutable bool openBehind_ = false;
    mutable bool closeBehind_ = false;
};
