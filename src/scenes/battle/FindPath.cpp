#include "scenes/battle/FindPath.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/base/Log.h"

namespace {

// The four orthogonal neighbours in the order they are expanded: up, right, down, left.
constexpr int kNeighbourSteps[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

}  // namespace

FindPath* FindPath::create() {
    FindPath* finder = new FindPath();
    return engine::autoreleased(finder, finder->init());
}

void FindPath::onSetBasicData(int width, int height, int mode) {
    releaseData();
    if (width < 1 || height < 1 || width > kMaxCells / height) {
        engine::warn("FindPath: refused a grid of %d x %d cells", width, height);
        width_ = height_ = 0;
        return;
    }
    width_ = width;
    height_ = height;
    mode_ = mode;
    const size_t entries = static_cast<size_t>(width) * height + 1;
    parent_.assign(entries, 0);
    cost_.assign(entries, -1);
    open_.assign(entries, QueData{});
}

void FindPath::releaseData() {
    // Swapped out, so that the memory goes with them.
    std::vector<int>().swap(parent_);
    std::vector<int>().swap(cost_);
    std::vector<QueData>().swap(open_);
    openCount_ = 0;
}

void FindPath::cellOf(int index, int& x, int& y) const {
    if (height_ < 1) {
        x = y = -1;
        return;
    }
    y = index % height_ - 1;
    x = index / height_;
    if (y == -1) {
        y = height_ - 1;
        x -= 1;
    }
}

std::vector<engine::Point> FindPath::searchPath(int start, int goal, const int* const* grid) {
    const int cells = width_ * height_;
    if (!sized() || !grid) {
        engine::warn("FindPath: refused a search %s", sized() ? "without a grid" : "before the finder is sized");
        return {};
    }
    if (mode_ == 0) {
        engine::warn("FindPath: refused a search in the staggered layout, which is not built");
        return {};
    }
    if (start < 1 || start > cells || goal < 1 || goal > cells) {
        engine::warn("FindPath: refused a search from cell %d to cell %d outside 1 to %d", start, goal, cells);
        return {};
    }
    start_ = start;
    goal_ = goal;
    grid_ = grid;
    const bool found = astarSearch();
    grid_ = nullptr;
    return found ? result_ : std::vector<engine::Point>();
}

bool FindPath::astarSearch() {
    std::fill(cost_.begin(), cost_.end(), -1);
    int x, y;
    cellOf(start_, x, y);
    open_[0] = QueData{0, 0, start_, x, y};
    openCount_ = 1;
    cost_[start_] = 0;

    while (openCount_ > 0) {
        const QueData top = open_[0];
        pop_heap(openCount_);
        --openCount_;
        if (top.index == goal_) {
            result_.clear();
            getPath(goal_);
            return true;
        }
        // Reached more cheaply after this entry was pushed.
        if (top.g != cost_[top.index]) continue;
        expand(top);
    }
    return false;
}

void FindPath::expand(const QueData& entry) {
    for (const auto& step : kNeighbourSteps) {
        const int x = entry.x + step[0], y = entry.y + step[1];
        if (x < 0 || x >= width_ || y < 0 || y >= height_ || grid_[x][y] == 1) continue;
        const int next = cellIndex(x, y);
        const int g = entry.g + kStepCost;
        if (cost_[next] != -1 && g >= cost_[next]) continue;
        // With one step cost no cell is pushed twice, so the heap never fills; the
        // guard keeps a change of costs from writing past it.
        if (openCount_ >= static_cast<int>(open_.size())) {
            engine::warn("FindPath: the open list is full");
            return;
        }
        cost_[next] = g;
        open_[openCount_] = QueData{g + kEstimate, g, next, x, y};
        ++openCount_;
        push_heap(openCount_);
        parent_[next] = entry.index;
    }
}

void FindPath::getPath(int index) {
    // From the goal back to the start, then turned around: the first step first.
    // Every step back lowers the cost, so the walk ends at the start within as
    // many steps as there are cells.
    const int cells = width_ * height_;
    int steps = 0;
    for (int cell = index; cell != start_ && steps < cells; cell = parent_[cell], ++steps) {
        int x, y;
        cellOf(cell, x, y);
        result_.emplace_back(static_cast<float>(x), static_cast<float>(y));
    }
    std::reverse(result_.begin(), result_.end());
}

void FindPath::push_heap(int count) {
    int hole = count - 1;
    const QueData entry = open_[hole];
    while (hole > 0) {
        const int parent = (hole - 1) / 2;
        if (!ranksBefore(entry, open_[parent])) break;
        open_[hole] = open_[parent];
        hole = parent;
    }
    open_[hole] = entry;
}

void FindPath::pop_heap(int count) {
    const int last = count - 1;
    const QueData taken = open_[last];
    int hole = 0;
    for (;;) {
        int child = 2 * hole + 1;
        if (child >= last) break;
        // The right child only when it ranks strictly before the left one.
        if (child + 1 < last && ranksBefore(open_[child + 1], open_[child])) ++child;
        if (!ranksBefore(open_[child], taken)) break;
        open_[hole] = open_[child];
        hole = child;
    }
    open_[hole] = taken;
}
