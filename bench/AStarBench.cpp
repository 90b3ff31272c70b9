// The map path finder on the largest map it takes (150 x 100 cells, which fill
// its 200 x 200 table of logic points), against a textbook A* written here with
// the same step costs, turn penalty and estimate over plain arrays and a binary
// heap with lazy deletion. Like the finder, the textbook search keeps its heap's
// storage from search to search and marks its open and closed points with the
// search's round number, so neither allocates nor clears a table before a
// search; the two take turns at going first. Each case reports the finder's time
// per search, the ratio of its time to the textbook's, and both searches'
// expansions, path points and costs; where the two disagree the case fails.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Geometry.h"
#include "scenes/map/AStarPath.h"
#include "scenes/map/Entry.h"
#include "scenes/map/StaggeredGrid.h"

using engine::Point;

namespace {

constexpr int kColumns = 150;
constexpr int kRows = 100;
constexpr int kSize = AStarPath::kGridSize;

enum class Layout { Open, Maze, Ring };

Point logicOf(int column, int row) { return StaggeredGrid::getLogicPoint(column, row); }

// The ring: a square outline of logic points round the logic point of cell
// (75, 50), closed against diagonal steps too.
const Point kRingCentre = logicOf(75, 50);
constexpr int kRingRadius = 5;

// 1 for an obstacle. The maze has a wall down every tenth column of cells, open
// at the top and the bottom by turns, so the way winds through all of the map.
int cellValue(Layout layout, int column, int row) {
    switch (layout) {
        case Layout::Open:
            return 0;
        case Layout::Maze: {
            if (column % 10 != 0 || column == 0) return 0;
            const bool gapAtTop = (column / 10) % 2 == 1;
            const bool inGap = gapAtTop ? row < 3 : row >= kRows - 3;
            return inGap ? 0 : 1;
        }
        case Layout::Ring: {
            const Point p = logicOf(column, row);
            const int d = static_cast<int>(std::max(std::fabs(p.x - kRingCentre.x), std::fabs(p.y - kRingCentre.y)));
            return d == kRingRadius ? 1 : 0;
        }
    }
    return 0;
}

// A* as a textbook gives it, over the same logic points and costs.
class TextbookAStar {
public:
    TextbookAStar(int offsetX, int offsetY) : offsetX_(offsetX), offsetY_(offsetY) {
        walkable_.assign(kSize * kSize, 0);
        g_.assign(kSize * kSize, 0);
        parent_.assign(kSize * kSize, -1);
        closed_.assign(kSize * kSize, 0);
        open_.assign(kSize * kSize, 0);
    }

    void set(int x, int y, bool walkable) { walkable_[index(x, y)] = walkable; }

    // The length of the path found (0 for none); counts the expansions. Called as
    // the finder's search is, not folded into the benchmark's loop.
    [[gnu::noinline]] size_t search(int startX, int startY, int endX, int endY) {
        nextRound();
        expansions = 0;
        cost = 0;
        const int start = index(startX, startY), end = index(endX, endY);
        heap_.clear();
        g_[start] = 0;
        parent_[start] = -1;
        open_[start] = round_;
        push({estimate(start, end), 0, start});
        while (!heap_.empty()) {
            const Node node = pop();
            if (closed_[node.index] == round_ || node.g != g_[node.index]) continue;
            closed_[node.index] = round_;
            ++expansions;
            if (node.index == end) {
                cost = g_[end];
                size_t length = 0;
                for (int i = end; i >= 0; i = parent_[i]) ++length;
                return length;
            }
            expand(node.index, end);
        }
        return 0;
    }

    size_t expansions = 0;
    long long cost = 0;

private:
    struct Node {
        long long f;
        long long g;
        int index;
        bool operator<(const Node& o) const { return f > o.f || (f == o.f && g < o.g); }
    };

    // The heap's front is the node of lowest F (on a tie, highest G).
    void push(const Node& node) {
        heap_.push_back(node);
        std::push_heap(heap_.begin(), heap_.end());
    }
    Node pop() {
        std::pop_heap(heap_.begin(), heap_.end());
        const Node node = heap_.back();
        heap_.pop_back();
        return node;
    }

    // A point is open or closed in this search when it carries this round's number;
    // the tables are cleared only when the numbers wrap.
    void nextRound() {
        if (++round_ == 0) {
            std::fill(closed_.begin(), closed_.end(), 0);
            std::fill(open_.begin(), open_.end(), 0);
            round_ = 1;
        }
    }

    int index(int x, int y) const { return (x - offsetX_) * kSize + (y - offsetY_); }
    static int xOf(int i) { return i / kSize; }
    static int yOf(int i) { return i % kSize; }
    static long long estimate(int from, int to) {
        const double dx = std::abs(xOf(from) - xOf(to)), dy = std::abs(yOf(from) - yOf(to));
        return static_cast<long long>(1000 * (std::fabs(dx - dy) + 1.414 * std::min(dx, dy)));
    }

    void expand(int from, int end) {
        const int x = xOf(from), y = yOf(from), parent = parent_[from];
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if ((dx == 0 && dy == 0) || x + dx < 0 || x + dx >= kSize || y + dy < 0 || y + dy >= kSize) continue;
                const int next = (x + dx) * kSize + (y + dy);
                if (!walkable_[next] || closed_[next] == round_) continue;
                long long step = (dx == 0 || dy == 0) ? 1000 : 1414;
                if (parent >= 0 && (xOf(parent) - x != -dx || yOf(parent) - y != -dy)) step += 100;
                const long long g = g_[from] + step;
                if (open_[next] != round_ || g < g_[next]) {
                    open_[next] = round_;
                    g_[next] = g;
                    parent_[next] = from;
                    push({g + estimate(next, end), g, next});
                }
            }
        }
    }

    int offsetX_, offsetY_;
    std::vector<char> walkable_;
    std::vector<long long> g_;
    std::vector<int> parent_;
    uint32_t round_ = 0;
    std::vector<uint32_t> closed_;
    std::vector<uint32_t> open_;
    std::vector<Node> heap_;
};

// Both finders over one map, built once per layout.
struct World {
    explicit World(Layout layout) {
        engine::PoolScope pool;
        finder = AStarPath::create();
        finder->retain();
        finder->initSearchMapForGrid(kColumns, kRows);
        const Point offset = StaggeredGrid::getLogicOffset(kColumns, kRows);
        textbook = std::make_unique<TextbookAStar>(int(offset.x), int(offset.y));
        for (int column = 0; column < kColumns; ++column) {
            for (int row = 0; row < kRows; ++row) {
                const Point p = logicOf(column, row);
                const int value = cellValue(layout, column, row);
                finder->createSearchMap(int(p.x), int(p.y), value);
                textbook->set(int(p.x), int(p.y), value != 1);
            }
        }
    }
    ~World() { finder->release(); }

    AStarPath* finder = nullptr;
    std::unique_ptr<TextbookAStar> textbook;
};

World& worldOf(Layout layout) {
    static std::map<Layout, std::unique_ptr<World>> worlds;
    std::unique_ptr<World>& world = worlds[layout];
    if (!world) world = std::make_unique<World>(layout);
    return *world;
}

struct Case {
    Layout layout;
    int fromColumn, fromRow, toColumn, toRow;
};

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_MapSearch(benchmark::State& state, Case c) {
    World& world = worldOf(c.layout);
    const Point from = logicOf(c.fromColumn, c.fromRow);
    const Point to = c.layout == Layout::Ring ? kRingCentre : logicOf(c.toColumn, c.toRow);
    double ours = 0, theirs = 0;
    size_t points = 0, textbookPoints = 0;
    // The two take turns at going first, so that neither gains from what the
    // other left in the caches.
    bool finderFirst = true;
    auto finderSearch = [&] {
        const auto start = std::chrono::steady_clock::now();
        const std::vector<Point> path = world.finder->doSearchPath(from, to, false, false);
        const double took = seconds(std::chrono::steady_clock::now() - start);
        benchmark::DoNotOptimize(path.data());
        points = path.size();
        return took;
    };
    auto textbookSearch = [&] {
        const auto start = std::chrono::steady_clock::now();
        textbookPoints = world.textbook->search(int(from.x), int(from.y), int(to.x), int(to.y));
        return seconds(std::chrono::steady_clock::now() - start);
    };
    for (auto _ : state) {
        double finderTook = 0;
        if (finderFirst) {
            finderTook = finderSearch();
            theirs += textbookSearch();
        } else {
            theirs += textbookSearch();
            finderTook = finderSearch();
        }
        finderFirst = !finderFirst;
        ours += finderTook;
        state.SetIterationTime(finderTook);
    }
    const double expansions = world.finder->getListClose()->count();
    const Entry* end = world.finder->getEntry(int(to.x), int(to.y));
    const double cost = points > 0 && end ? end->getG() : 0;
    state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
    state.counters["expansions"] = expansions;
    state.counters["textbook_expansions"] = double(world.textbook->expansions);
    state.counters["points"] = double(points);
    state.counters["textbook_points"] = double(textbookPoints);
    state.counters["cost"] = cost;
    state.counters["textbook_cost"] = double(world.textbook->cost);
    // The ratio compares like with like only where both searches did the same work.
    if (expansions != double(world.textbook->expansions)) {
        state.SkipWithError("the finder and the textbook search expanded different numbers of points");
    } else if (points != textbookPoints) {
        state.SkipWithError("the finder and the textbook search found paths of different lengths");
    } else if (cost != double(world.textbook->cost)) {
        state.SkipWithError("the finder and the textbook search found paths of different costs");
    }
}

BENCHMARK_CAPTURE(BM_MapSearch, short_path, Case{Layout::Open, 70, 50, 76, 53})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MapSearch, open_corner_to_corner, Case{Layout::Open, 0, 0, kColumns - 1, kRows - 1})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MapSearch, maze, Case{Layout::Maze, 0, 50, kColumns - 1, 50})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MapSearch, unreachable_inside_ring, Case{Layout::Ring, 0, 0, 0, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
