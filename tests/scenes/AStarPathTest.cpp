#include <algorithm>
#include <cctype>
#include <climits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "scenes/map/AStarPath.h"
#include "scenes/map/Entry.h"
#include "scenes/map/StaggeredGrid.h"

using engine::LogSink;
using engine::Point;

namespace {

using Cells = std::vector<std::pair<int, int>>;

Cells cellsOf(const std::vector<Point>& path) {
    Cells cells;
    for (const Point& p : path) cells.emplace_back(static_cast<int>(p.x), static_cast<int>(p.y));
    return cells;
}

std::vector<Point> pointsOf(const Cells& cells) {
    std::vector<Point> points;
    for (const auto& c : cells) points.emplace_back(c.first, c.second);
    return points;
}

class AStarPathTest : public testing::Test {
protected:
    void SetUp() override {
        LogSink::clear();
        finder_ = AStarPath::create();
        ASSERT_NE(finder_, nullptr);
        finder_->retain();
    }
    void TearDown() override { engine::safeRelease(finder_); }

    // A small map drawn in logic points: character x of line y is logic point
    // (x + offsetX, y + offsetY). '#' is an obstacle (cell value 1), '.', '8' and
    // '9' are walkable cells of values 0, 8 and 9, ' ' is no entry.
    void draw(const std::vector<std::string>& lines, int offsetX = 0, int offsetY = 0) {
        finder_->initSearchMapSize(offsetX, offsetY);
        for (size_t y = 0; y < lines.size(); ++y) {
            for (size_t x = 0; x < lines[y].size(); ++x) {
                const char c = lines[y][x];
                if (c == ' ') continue;
                const int value = c == '#' ? 1 : c == '8' ? 8 : c == '9' ? 9 : 0;
                ASSERT_TRUE(finder_->createSearchMap(int(x) + offsetX, int(y) + offsetY, value));
            }
        }
    }

    Cells search(Point start, Point end, bool trim = false) {
        return cellsOf(finder_->doSearchPath(start, end, trim, false));
    }

    int gOf(int x, int y) const { return finder_->getEntry(x, y)->getG(); }

    engine::PoolScope pool_;
    AStarPath* finder_ = nullptr;
};

// ---- costs and the grid

TEST_F(AStarPathTest, DistancesAreOctileAndCostsSeparateObstacles) {
    struct Distance {
        int x1, y1, x2, y2;
        double expected;
    } distances[] = {
        {0, 0, 0, 0, 0}, {0, 0, 5, 0, 5}, {0, 0, 0, -5, 5}, {0, 0, 3, 3, 3 * 1.414}, {2, 1, 0, 0, 1 + 1.414},
        {-3, 4, 5, -2, 2 + 6 * 1.414},
    };
    for (const Distance& d : distances) {
        EXPECT_DOUBLE_EQ(AStarPath::getDistance(d.x1, d.y1, d.x2, d.y2), d.expected)
            << d.x1 << "," << d.y1 << " to " << d.x2 << "," << d.y2;
    }

    EXPECT_EQ(AStarPath::getCost(0, 5000), 1000);
    EXPECT_EQ(AStarPath::getCost(-1, 5000), 1000);
    EXPECT_EQ(AStarPath::getCost(1, 0), 10000000);
    EXPECT_EQ(AStarPath::getCost(1, 2413), 34130000);
    // The far corner of the table is 282,842 away: 10,000 x that does not fit an
    // int, and the cost stays an obstacle's instead of wrapping.
    EXPECT_EQ(AStarPath::getCost(1, 282842), INT_MAX);
    EXPECT_EQ(AStarPath::getCost(1, -5000), 10000000);
}

TEST_F(AStarPathTest, EntriesStandAtTheirLogicPointsAndOutsideTheTableNothingIsWritten) {
    draw({"#.", "89"}, -50, 10);
    ASSERT_EQ(finder_->getEntryCount(), 4u);
    struct Expected {
        int x, y, pt;
    } entries[] = {{-50, 10, 1}, {-49, 10, 0}, {-50, 11, 0}, {-49, 11, 0}};
    for (const Expected& e : entries) {
        Entry* entry = finder_->getEntry(e.x, e.y);
        ASSERT_NE(entry, nullptr) << e.x << "," << e.y;
        EXPECT_EQ(entry->getX(), e.x);
        EXPECT_EQ(entry->getY(), e.y);
        EXPECT_EQ(entry->getPt(), e.pt);
        EXPECT_EQ(entry->getG(), 0);
        EXPECT_EQ(entry->getCost(), 0);
        EXPECT_EQ(entry->getList(), Entry::kNoList);
        EXPECT_EQ(entry->getParent(), nullptr);
    }
    EXPECT_EQ(finder_->getEntry(-48, 10), nullptr);

    // The table spans logic x -50 .. 149 and y 10 .. 209 with these offsets.
    const struct {
        int x, y;
    } outside[] = {{-51, 10}, {150, 10}, {-50, 9}, {-50, 210}, {INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}};
    for (const auto& p : outside) {
        LogSink::clear();
        EXPECT_FALSE(finder_->createSearchMap(p.x, p.y, 0)) << p.x << "," << p.y;
        EXPECT_TRUE(LogSink::contains("outside the search grid")) << p.x << "," << p.y;
        EXPECT_EQ(finder_->getEntry(p.x, p.y), nullptr);
    }
    EXPECT_TRUE(finder_->createSearchMap(149, 209, 0));
    EXPECT_EQ(finder_->getEntryCount(), 5u);

    // A second entry for a point replaces the first.
    EXPECT_TRUE(finder_->createSearchMap(-50, 10, 0));
    EXPECT_EQ(finder_->getEntry(-50, 10)->getPt(), 0);
    EXPECT_EQ(finder_->getEntryCount(), 5u);
}

TEST_F(AStarPathTest, AMapIsTakenOnlyWhenAllItsCellsFitTheTable) {
    struct Case {
        int columns, rows;
        bool fits;
    } cases[] = {
        {150, 100, true}, {150, 101, true}, {10, 10, true}, {151, 100, false},
        {150, 102, false}, {0, 5, false},  {10, -1, false},
    };
    for (const Case& c : cases) {
        LogSink::clear();
        finder_->initSearchMapSize(7, 7);
        EXPECT_EQ(finder_->initSearchMapForGrid(c.columns, c.rows), c.fits) << c.columns << " x " << c.rows;
        EXPECT_EQ(LogSink::contains("does not fit"), !c.fits) << c.columns << " x " << c.rows;
    }

    // The largest map fills the table without one refusal, one entry per cell.
    ASSERT_TRUE(finder_->initSearchMapForGrid(150, 100));
    LogSink::clear();
    for (int column = 0; column < 150; ++column) {
        for (int row = 0; row < 100; ++row) {
            const Point logic = StaggeredGrid::getLogicPoint(column, row);
            finder_->createSearchMap(int(logic.x), int(logic.y), 0);
        }
    }
    EXPECT_FALSE(LogSink::contains("outside the search grid"));
    EXPECT_EQ(finder_->getEntryCount(), 15000u);
    const Point corner = StaggeredGrid::getLogicPoint(149, 99);
    EXPECT_NE(finder_->getEntry(int(corner.x), int(corner.y)), nullptr);
}

TEST_F(AStarPathTest, ReleasingTheDataEmptiesTheGridForTheNextMap) {
    draw({"...", "..."});
    ASSERT_FALSE(search({0, 0}, {2, 1}).empty());
    finder_->releaseData();
    EXPECT_EQ(finder_->getEntryCount(), 0u);
    EXPECT_EQ(finder_->getEntry(0, 0), nullptr);
    EXPECT_EQ(finder_->getListOpen()->count(), 0u);
    EXPECT_EQ(finder_->getListClose()->count(), 0u);
    EXPECT_TRUE(search({0, 0}, {2, 1}).empty());

    draw({"....."});
    EXPECT_EQ(search({0, 0}, {4, 0}), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
}

// ---- searching

struct SearchCase {
    const char* name;
    std::vector<std::string> map;
    Point start, end;
    Cells path;
    int endG;  // the cost of the whole path
};

void PrintTo(const SearchCase& c, std::ostream* out) { *out << c.name; }

class Searches : public AStarPathTest, public testing::WithParamInterface<SearchCase> {};

TEST_P(Searches, FindTheCheapestPathUnderTheCosts) {
    const SearchCase& c = GetParam();
    draw(c.map);
    EXPECT_EQ(search(c.start, c.end), c.path);
    EXPECT_EQ(gOf(int(c.end.x), int(c.end.y)), c.endG);
    // The start comes out of the open list first.
    EXPECT_EQ(finder_->getListClose()->objectAtIndex(0), finder_->getEntry(int(c.start.x), int(c.start.y)));
}

INSTANTIATE_TEST_SUITE_P(
    SmallMaps, Searches,
    testing::Values(
        SearchCase{"a straight run", {".......", ".......", "......."}, {0, 1}, {6, 1},
                   Cells{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}, 6000},
        SearchCase{"a diagonal", {"....", "....", "....", "...."}, {0, 0}, {3, 3},
                   Cells{{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 3 * 1414},
        // Corners are cut: a diagonal step needs no free straight neighbours. Each
        // change of direction costs 100.
        SearchCase{"a bend", {"...", "  .", "  .", "  ."}, {0, 0}, {2, 3},
                   Cells{{0, 0}, {1, 0}, {2, 1}, {2, 2}, {2, 3}}, 1000 + 1414 + 100 + 1000 + 100 + 1000},
        // Two straight steps and a diagonal, in either order of equal length; the
        // one that bends once wins over the one that bends twice.
        SearchCase{"the straighter of two", {"....", ".#.."}, {0, 0}, {3, 1},
                   Cells{{0, 0}, {1, 0}, {2, 0}, {3, 1}}, 1000 + 1000 + 1414 + 100},
        SearchCase{"a detour around a wall", {"..#..", "..#..", "....."}, {0, 0}, {4, 0},
                   Cells{{0, 0}, {1, 1}, {2, 2}, {3, 1}, {4, 0}}, 4 * 1414 + 100},
        // Found first the dear way round, (4, 2) must be taken again when the
        // cheaper way reaches it; the only path of one bend runs through it.
        SearchCase{"a point reached again more cheaply",
                   {".....#", "......", "......", "....#.", "....##"},
                   {1, 1}, {5, 3}, Cells{{1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 3}}, 2000 + 2 * 1414 + 100},
        SearchCase{"walkable values", {"9.8."}, {0, 0}, {3, 0}, Cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 3000},
        // An obstacle start still starts the path, and its dear steps make the
        // straight one cheaper than the diagonal: half of (1000 + 10,000,000 +
        // 10,000 x 2413) against 0.707 of it.
        SearchCase{"a start on an obstacle", {"#..", "#.."}, {0, 0}, {2, 1}, Cells{{0, 0}, {1, 0}, {2, 1}},
                   17065500 + 1414 + 100}),
    [](const testing::TestParamInfo<SearchCase>& info) {
        std::string name;
        for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST_F(AStarPathTest, OnAnOpenMapThePathIsOneDiagonalAndOneStraightRun) {
    // The cheapest way anywhere: a diagonal run and a straight run with the one
    // bend between them. Anything the search takes out of order shows as a dearer
    // or longer path.
    draw(std::vector<std::string>(40, std::string(40, '.')));
    const struct {
        int x1, y1, x2, y2;
    } cases[] = {{0, 0, 39, 39}, {0, 0, 39, 25}, {39, 0, 2, 30}, {20, 20, 21, 35}, {5, 37, 38, 4}, {10, 3, 30, 3}};
    for (const auto& c : cases) {
        const int dx = std::abs(c.x2 - c.x1), dy = std::abs(c.y2 - c.y1);
        const int diagonal = std::min(dx, dy), straight = std::max(dx, dy) - diagonal;
        const Cells path = search({float(c.x1), float(c.y1)}, {float(c.x2), float(c.y2)});
        EXPECT_EQ(path.size(), size_t(std::max(dx, dy) + 1)) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
        EXPECT_EQ(gOf(c.x2, c.y2), 1414 * diagonal + 1000 * straight + (diagonal && straight ? 100 : 0))
            << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

TEST_F(AStarPathTest, NoPathWithoutAWayOrAPlaceToGo) {
    draw({".......",
          ".#####.",
          ".#...#.",
          ".#...#.",
          ".#...#.",
          ".#####.",
          ".......",
          "       ",
          "..."});
    struct Case {
        const char* what;
        Point start, end;
    } cases[] = {
        {"a target inside a closed ring", {0, 0}, {3, 3}},
        {"a target on an obstacle", {0, 0}, {1, 1}},
        {"a target on no entry", {0, 0}, {0, 7}},
        {"a target cut off by a gap", {0, 0}, {2, 8}},
        {"a target outside the table", {0, 0}, {500, -500}},
        {"a start on no entry", {3, 7}, {0, 0}},
        {"a start outside the table", {-1, 0}, {0, 0}},
        {"a start that is the target", {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(search(c.start, c.end).empty()) << c.what;
    }
    // A target that no search can reach costs no search.
    search({0, 0}, {1, 1});
    EXPECT_EQ(finder_->getListClose()->count(), 0u);
    // The ring was searched all round: every walkable entry outside it was
    // taken from the open list once.
    search({0, 0}, {3, 3});
    EXPECT_EQ(finder_->getListClose()->count(), 24u);
    EXPECT_EQ(finder_->getListOpen()->count(), 0u);
}

TEST_F(AStarPathTest, TrimmingDropsTheLastTwoPointsAndShortPaths) {
    draw({"......"});
    struct Case {
        int endX;
        size_t untrimmed, trimmed;
    } cases[] = {{0, 0, 0}, {1, 2, 0}, {2, 3, 0}, {3, 4, 2}, {4, 5, 3}, {5, 6, 4}};
    for (const Case& c : cases) {
        const Cells full = search({0, 0}, {float(c.endX), 0}, false);
        const Cells trimmed = search({0, 0}, {float(c.endX), 0}, true);
        EXPECT_EQ(full.size(), c.untrimmed) << "to " << c.endX;
        ASSERT_EQ(trimmed.size(), c.trimmed) << "to " << c.endX;
        EXPECT_TRUE(std::equal(trimmed.begin(), trimmed.end(), full.begin())) << "to " << c.endX;
    }
}

TEST_F(AStarPathTest, EverySearchStartsAfresh) {
    draw({"....", ".##.", "...."});
    const Cells first = search({0, 0}, {3, 2});
    const Cells other = search({3, 0}, {0, 2});
    EXPECT_EQ(search({0, 0}, {3, 2}), first);
    EXPECT_EQ(search({3, 0}, {0, 2}), other);
    // The integer parts of fractional points.
    EXPECT_EQ(search({0.9f, 0.2f}, {3.7f, 2.99f}), first);
}

TEST_F(AStarPathTest, EntriesASearchDidNotReachReadAsReset) {
    draw({".......", "...#...", "......."});
    ASSERT_FALSE(search({0, 0}, {6, 2}).empty());
    Entry* far = finder_->getEntry(6, 2);
    Entry* wall = finder_->getEntry(3, 1);
    ASSERT_NE(far->getParent(), nullptr);
    ASSERT_EQ(far->getList(), Entry::kClosedList);

    // The second search stops long before (6, 2): its first search's state is gone
    // all the same, and the estimates are to the new end.
    ASSERT_EQ(search({0, 0}, {1, 0}), (Cells{{0, 0}, {1, 0}}));
    EXPECT_EQ(far->getList(), Entry::kNoList);
    EXPECT_EQ(far->getParent(), nullptr);
    EXPECT_EQ(far->getH(), static_cast<int>(1000 * AStarPath::getDistance(6, 2, 1, 0)));
    EXPECT_EQ(far->getCost(), AStarPath::kWalkableCost);
    EXPECT_EQ(wall->getCost(), AStarPath::getCost(1, wall->getH()));
    EXPECT_EQ(wall->getH(), static_cast<int>(1000 * AStarPath::getDistance(3, 1, 1, 0)));

    // Refreshing alone resets what the last search left.
    Entry* reached = finder_->getEntry(1, 0);
    ASSERT_EQ(reached->getList(), Entry::kClosedList);
    finder_->refreshSearchMap();
    EXPECT_EQ(reached->getList(), Entry::kNoList);
    EXPECT_EQ(reached->getParent(), nullptr);
    // A value set on an entry holds until the next search.
    reached->setList(Entry::kOpenList);
    EXPECT_EQ(reached->getList(), Entry::kOpenList);
}

TEST_F(AStarPathTest, AnEntryReplacedAfterASearchStaysInItsListsAndChain) {
    draw({"....."});
    ASSERT_EQ(search({0, 0}, {4, 0}).size(), 5u);
    Entry* old = finder_->getEntry(2, 0);
    ASSERT_TRUE(finder_->createSearchMap(2, 0, 0));
    Entry* replacement = finder_->getEntry(2, 0);
    ASSERT_NE(replacement, old);

    // The last search's chain and lists still name the entry it went through.
    const Entry* beforeEnd = finder_->getEntry(4, 0)->getParent();
    ASSERT_NE(beforeEnd, nullptr);
    EXPECT_EQ(beforeEnd->getParent(), old);
    EXPECT_EQ(old->getX(), 2);
    EXPECT_TRUE(finder_->getListClose()->containsObject(old));
    EXPECT_FALSE(finder_->getListClose()->containsObject(replacement));

    // The next search runs through the replacement.
    ASSERT_EQ(search({0, 0}, {4, 0}).size(), 5u);
    EXPECT_EQ(finder_->getEntry(4, 0)->getParent()->getParent(), replacement);
    EXPECT_TRUE(finder_->getListClose()->containsObject(replacement));
    EXPECT_FALSE(finder_->getListClose()->containsObject(old));

    // A list handed in stays as it is until a search fills it.
    engine::Array* mine = engine::Array::create();
    finder_->setListClose(mine);
    EXPECT_EQ(finder_->getListClose(), mine);
    EXPECT_EQ(mine->count(), 0u);
    search({0, 0}, {4, 0});
    EXPECT_EQ(finder_->getListClose(), mine);
    EXPECT_EQ(mine->count(), 5u);
}

TEST_F(AStarPathTest, AnEntryMovedOffItsSlotIsSearchedFromItsNewPlace) {
    // The entry in slot (2, 0) says it stands at (2, 5): a search that reaches it
    // looks for its neighbours there, finds none, and the row is cut.
    draw({"....."});
    Entry* moved = finder_->getEntry(2, 0);
    moved->setY(5);
    EXPECT_TRUE(search({0, 0}, {4, 0}).empty());
    EXPECT_EQ(finder_->getEntry(2, 0), moved);
    // Back at its place, the row is whole again.
    moved->setY(0);
    EXPECT_EQ(search({0, 0}, {4, 0}), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
    EXPECT_EQ(gOf(4, 0), 4000);
    // New offsets put every entry off its slot; its place decides.
    finder_->initSearchMapSize(1, 0);
    EXPECT_TRUE(search({0, 0}, {3, 0}).empty());
    EXPECT_EQ(search({1, 0}, {4, 0}).size(), 0u);
}

// ---- straightening

TEST_F(AStarPathTest, AStraightCorridorStraightensToItsEnds) {
    draw({"......"});
    const std::vector<Point> path = finder_->doSearchPath({0, 0}, {5, 0}, false, false);
    ASSERT_EQ(path.size(), 6u);
    EXPECT_EQ(cellsOf(finder_->straightenPath(path)), (Cells{{0, 0}, {5, 0}}));
    EXPECT_EQ(cellsOf(finder_->doGetLogicStraightenPath()), (Cells{{0, 0}, {5, 0}}));
}

TEST_F(AStarPathTest, ABentCorridorKeepsItsCorner) {
    // The slots inside the bend hold no entry: no map to cut across.
    draw({"...", "  .", "  .", "  ."});
    const std::vector<Point> path = finder_->doSearchPath({0, 0}, {2, 3}, false, false);
    EXPECT_EQ(cellsOf(finder_->straightenPath(path)), (Cells{{0, 0}, {1, 0}, {2, 1}, {2, 3}}));
    // In cells, by the logic-to-cell rule.
    std::vector<Point> cells;
    for (const Point& p : finder_->doGetLogicStraightenPath()) cells.push_back(StaggeredGrid::getCellByLogic(p.x, p.y));
    EXPECT_EQ(finder_->doGetStraightenPath(), cells);
    EXPECT_EQ(cellsOf(finder_->doGetStraightenPath()), (Cells{{0, 0}, {0, -1}, {1, -1}, {2, 1}}));
}

TEST_F(AStarPathTest, AnObstacleBlocksTheLineWithinHalfAPoint) {
    // From (0, 0) to (4, 2) along y = x / 2; an obstacle's distance from that
    // line is |2y - x| / sqrt(5).
    struct Case {
        int x, y;
        bool clear;
    } cases[] = {{1, 1, false}, {3, 1, false}, {2, 1, false}, {2, 0, true}, {4, 0, true}, {0, 2, true}};
    const std::vector<Point> path = pointsOf({{0, 0}, {2, 1}, {4, 2}});
    for (const Case& c : cases) {
        finder_->releaseData();
        std::vector<std::string> map = {".....", ".....", "....."};
        map[c.y][c.x] = '#';
        draw(map);
        const Cells expected = c.clear ? Cells{{0, 0}, {4, 2}} : Cells{{0, 0}, {2, 1}, {4, 2}};
        EXPECT_EQ(cellsOf(finder_->straightenPath(path)), expected) << "obstacle at " << c.x << "," << c.y;
    }
}

TEST_F(AStarPathTest, AFigureBetweenPointsLooksFromTheNextWholePoint) {
    // Walking figures start paths between whole points: the scan starts at the
    // coordinate rounded half up, so the obstacle at (0, 0), 0.25 from the line
    // but behind the figure at x 0.6, does not block.
    draw({"#....", ".....", "....."});
    const std::vector<Point> path = {Point(0.6f, 0), Point(2.3f, 1), Point(4, 2)};
    EXPECT_EQ(finder_->straightenPath(path), (std::vector<Point>{Point(0.6f, 0), Point(4, 2)}));
    const std::vector<Point> back = {Point(0.4f, 0), Point(2.3f, 1), Point(4, 2)};
    EXPECT_EQ(finder_->straightenPath(back), back);
}

TEST_F(AStarPathTest, ShortPathsAndPathsOffTheTableStraightenSafely) {
    draw({"....."});
    EXPECT_EQ(cellsOf(finder_->straightenPath(pointsOf({{0, 0}, {4, 0}}))), (Cells{{0, 0}, {4, 0}}));
    EXPECT_EQ(cellsOf(finder_->straightenPath(pointsOf({{2, 0}}))), (Cells{{2, 0}}));
    EXPECT_TRUE(finder_->straightenPath({}).empty());
    EXPECT_TRUE(finder_->doGetLogicStraightenPath().empty());
    // A segment of no length is clear.
    EXPECT_EQ(cellsOf(finder_->straightenPath(pointsOf({{1, 0}, {3, 0}, {1, 0}}))), (Cells{{1, 0}, {1, 0}}));
    // There is no map off the table: a segment leaving it is never clear, and
    // checking it does not walk the points out there.
    EXPECT_EQ(cellsOf(finder_->straightenPath(pointsOf({{0, 0}, {4, 0}, {100000, 0}}))),
              (Cells{{0, 0}, {4, 0}, {100000, 0}}));
}

}  // namespace
