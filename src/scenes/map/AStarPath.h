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
// Results live in the object: GL thread only, one search at a time.

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {
class Array;
}

class Entry;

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
    // kept as a binary heap: its order is not sorted.
    virtual engine::Array* getListOpen() const { return listOpen_; }
    virtual void setListOpen(engine::Array* list);
    virtual engine::Array* getListClose() const { return listClose_; }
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
    // A new entry for logic point (x, y) of a cell of that value: an obstacle for
    // value 1, walkable otherwise; replaces an entry already there. False, with a
    // log line and nothing written, for a point outside the table.
    bool createSearchMap(int x, int y, int value);
    // Empties both lists and deletes every entry: the grid is empty for the next map.
    void releaseData();
    // Prepares every entry for a search to the current end: estimate, cost, no
    // list, no parent.
    void refreshSearchMap();

    // The entry of logic point (x, y); none for an empty slot or a point outside
    // the table.
    Entry* getEntry(int x, int y) const;
    unsigned getEntryCount() const { return static_cast<unsigned>(filledSlots_.size()); }

    // Octile distance: |dx - dy| + 1.414 min(dx, dy).
    static double getDistance(int x1, int y1, int x2, int y2);
    // 1000 for a walkable point (pt < 1); for an obstacle 10,000,000 + 10,000 h,
    // held below the int limit so that it never falls under 10,000,000.
    static int getCost(int pt, int h);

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
    AStarPath() = default;

    // The table slot of a logic point; false outside the table.
    bool slotOf(long long x, long long y, int& column, int& row) const;
    // The grid place of a filled slot as filledSlots_ records it.
    Entry*& filledEntry(int slot) { return grid_[slot / kGridSize][slot % kGridSize]; }
    // No obstacle and no empty slot near the segment: less than half a point from
    // the line through both ends, within their bounding box.
    bool straightenable(const engine::Point& p1, const engine::Point& p2) const;
    void expand(Entry* entry);
    void buildPath(Entry* reached, bool trim);

    // The open list as a binary heap, lowest G + H first (on a tie the one with
    // the higher G, which lies nearer the end); each open entry knows its place.
    static bool comesFirst(const Entry* a, const Entry* b);
    void openPush(Entry* entry);
    Entry* openPop();
    void siftUp(unsigned index);
    void siftDown(unsigned index);

    Entry* grid_[kGridSize][kGridSize] = {};
    // The filled slots (column x kGridSize + row) in the order they were filled, so
    // that a search refreshes the map's entries only.
    std::vector<int> filledSlots_;
    int offsetX_ = 0;
    int offsetY_ = 0;
    engine::Point end_;
    std::vector<engine::Point> path_;
    std::vector<engine::Point> straightened_;
    engine::Array* listOpen_ = nullptr;   // retained
    engine::Array* listClose_ = nullptr;  // retained
};
