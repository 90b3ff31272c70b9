#pragma once
// The walk of a fighter across the battle field's cell grid, for a move action: a
// best-first search over a binary min-heap with four neighbours, step cost 10 and
// the constant estimate 10, which makes it expand cells in order of their step
// cost and so return a shortest path in steps. Among equally short paths the order
// in which neighbours are expanded (up, right, down, left: (x, y - 1), (x + 1, y),
// (x, y + 1), (x - 1, y)) and the heap's tie-break (smaller f, then smaller g,
// then the heap's own order) decide.
//
// Cells are numbered from 1: cell (column x, row y) has the index
// x * height + y + 1. The occupancy grid is the caller's, indexed
// [column][row]; the value 1 blocks a cell.
//
// The buffers are made once per battle (onSetBasicData) and every search resets
// only the costs; releaseData frees them. A search is refused, with a log line and
// an empty path, when the finder is not sized, when there is no grid, or when the
// start or the goal is no cell of the grid. GL thread only.

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

class FindPath : public engine::Object {
public:
    // One entry of the open heap.
    struct QueData {
        int f;      // the ordering key: g + 10
        int g;      // step cost from the start
        int index;  // the cell
        int x;
        int y;
    };

    static constexpr int kStepCost = 10;
    // The estimate added to g: a constant, not the distance to the goal.
    static constexpr int kEstimate = 10;

    // Autoreleased; not sized yet.
    static FindPath* create();
    virtual bool init() { return true; }

    // Sizes the finder to `width` columns and `height` rows and makes its buffers.
    // Any mode but 0 is the orthogonal layout the battle uses (mode 9); mode 0, a
    // staggered layout nobody asks for, is not built and refuses every search.
    // Sizes below 1, or a grid of more than kMaxCells cells, are refused with a log
    // line, leaving the finder unsized.
    void onSetBasicData(int width, int height, int mode);
    static constexpr int kMaxCells = 1 << 16;

    // The path from `start` to `goal` (cell indexes) over `grid`: the cells as
    // points (column, row), the first step first and the goal last, the start left
    // out. Empty when the goal cannot be reached, and when start and goal are the
    // same cell. The finder keeps its own copy until doRelease.
    std::vector<engine::Point> searchPath(int start, int goal, const int* const* grid);
    // Empties the kept path.
    void doRelease() { result_.clear(); }
    // Frees the buffers; the finder must be sized again before another search.
    void releaseData();

    // The index of cell (x, y), and the cell of an index, in the sized grid (the
    // cell (-1, -1) before the finder is first sized).
    int cellIndex(int x, int y) const { return x * height_ + y + 1; }
    void cellOf(int index, int& x, int& y) const;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    const std::vector<engine::Point>& getResult() const { return result_; }

private:
    FindPath() = default;

    bool sized() const { return !cost_.empty(); }
    bool astarSearch();
    void expand(const QueData& entry);
    void getPath(int index);

    static bool ranksBefore(const QueData& a, const QueData& b) { return a.f < b.f || (a.f == b.f && a.g < b.g); }
    // The heap of the first `count` entries of open_: push lifts entry count - 1,
    // pop takes the root out and lets the last entry sink into its place.
    void push_heap(int count);
    void pop_heap(int count);

    int mode_ = 0;
    int width_ = 0;
    int height_ = 0;
    int start_ = 0;
    int goal_ = 0;
    const int* const* grid_ = nullptr;
    int openCount_ = 0;
    // width x height + 1 entries each, indexed by cell (entry 0 unused) except open.
    std::vector<int> parent_;
    std::vector<int> cost_;  // -1: not reached
    std::vector<QueData> open_;
    std::vector<engine::Point> result_;
};
