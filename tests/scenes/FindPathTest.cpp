// The battle field's path finder on the 9 x 7 field: the exact paths that the
// neighbour order and the heap's tie-break give, walls, unreachable goals, and the
// searches it refuses.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "scenes/battle/BattleField.h"
#include "scenes/battle/FindPath.h"

using engine::LogSink;

namespace {

using Cells = std::vector<std::pair<int, int>>;

// Coordinates are cast to int, dropping any fraction, so whole paths can be compared with ==
// against literal column and row pairs.
Cells cellsOf(const std::vector<engine::Point>& path) {
    Cells cells;
    for (const engine::Point& p : path) cells.emplace_back(static_cast<int>(p.x), static_cast<int>(p.y));
    return cells;
}

// An occupancy grid of the field, [column][row], as the battle scene keeps it.
class Field {
public:
    // Every cell starts at 0, free, and the blocked ones become 1. The column pointers are taken
    // only once cells_ has its final size, because resizing it afterwards would leave them
    // dangling. Blocked cells are indexed without a bounds check, so they must lie on the field.
    explicit Field(const Cells& blocked = {}) : cells_(BattleField::kColumns, std::vector<int>(BattleField::kRows)) {
        for (const auto& cell : blocked) cells_[cell.first][cell.second] = 1;
        for (auto& column : cells_) columns_.push_back(column.data());
    }
    // The pointers are borrowed from cells_, so the grid is valid only as long as this Field
    // lives.
    const int* const* grid() const { return columns_.data(); }

private:
    std::vector<std::vector<int>> cells_;
    std::vector<int*> columns_;
};

class FindPathTest : public testing::Test {
protected:
    // Clearing the log first lets a test that expects no lines see only what its own finder wrote.
    void SetUp() override {
        LogSink::clear();
        finder_ = FindPath::create();
        finder_->onSetBasicData(BattleField::kColumns, BattleField::kRows, 9);
    }

    // Takes column and row pairs and turns them into the one-based indexes searchPath expects. The
    // path that comes back leaves out the start and ends with the goal.
    Cells search(std::pair<int, int> from, std::pair<int, int> to, const Field& field) {
        return cellsOf(finder_->searchPath(finder_->cellIndex(from.first, from.second),
                                           finder_->cellIndex(to.first, to.second), field.grid()));
    }

    // As a member it is constructed before SetUp runs, so the pool scope is already open when
    // create() hands out the finder, which the fixture never deletes itself.
    engine::PoolScope pool_;
    FindPath* finder_ = nullptr;
};

TEST_F(FindPathTest, CellIndexesCountFromOneDownEachColumn) {
    // With 7 rows the index is x * 7 + y + 1: cell (2, 1) gives 14 + 1 + 1 = 16, and the last cell
    // (8, 6) gives 56 + 6 + 1 = 63.
    const struct {
        int x, y, index;
    } cases[] = {{0, 0, 1}, {0, 6, 7}, {1, 0, 8}, {2, 1, 16}, {8, 6, 63}};
    for (const auto& c : cases) {
        EXPECT_EQ(finder_->cellIndex(c.x, c.y), c.index);
        // No case uses -1, so an output that cellOf left unwritten would fail the comparison.
        int x = -1, y = -1;
        finder_->cellOf(c.index, x, y);
        EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.x, c.y)) << "index " << c.index;
    }
}

TEST_F(FindPathTest, FindsTheShortestPathThatTheOrderOfSearchPicks) {
    // A wall down column 4 with its gap at the bottom row.
    const Cells wall = {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}};
    // Some expected paths are one of several equally short ones, so a change to the search order
    // can break a row while its path is still shortest. The wall row takes 14 steps instead of 4:
    // five down to the gap, three across, five back up and one to the goal.
    const struct {
        const char* name;
        std::pair<int, int> from, to;
        Cells blocked;
        Cells path;
    } cases[] = {
        {"open field", {0, 0}, {2, 1}, {}, {{1, 0}, {1, 1}, {2, 1}}},
        {"open field, down and right", {4, 3}, {6, 5}, {}, {{5, 3}, {5, 4}, {5, 5}, {6, 5}}},
        {"corner to corner",
         {8, 6},
         {0, 0},
         {},
         {{7, 6}, {6, 6}, {5, 6}, {4, 6}, {3, 6}, {2, 6}, {2, 5}, {2, 4}, {2, 3}, {2, 2}, {1, 2}, {1, 1}, {0, 1},
          {0, 0}}},
        // From the middle to each diagonal neighbour: two equally short paths each,
        // decided by the neighbour order and the heap.
        {"up and right", {4, 3}, {5, 2}, {}, {{4, 2}, {5, 2}}},
        {"down and right", {4, 3}, {5, 4}, {}, {{5, 3}, {5, 4}}},
        {"down and left", {4, 3}, {3, 4}, {}, {{3, 3}, {3, 4}}},
        {"up and left", {4, 3}, {3, 2}, {}, {{4, 2}, {3, 2}}},
        {"straight up", {4, 3}, {4, 1}, {}, {{4, 2}, {4, 1}}},
        {"around a wall",
         {2, 1},
         {6, 1},
         wall,
         {{2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {5, 5}, {5, 4}, {5, 3}, {5, 2}, {5, 1},
          {6, 1}}},
        {"start is the goal", {3, 3}, {3, 3}, {}, {}},
        {"goal occupied", {0, 0}, {2, 1}, {{2, 1}}, {}},
        {"wall without a gap", {2, 1}, {6, 1}, {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}}, {}},
        {"start enclosed", {4, 3}, {0, 0}, {{4, 2}, {5, 3}, {4, 4}, {3, 3}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary Field lives until the end of the full expression, so its grid outlasts the
        // search.
        EXPECT_EQ(search(c.from, c.to, Field(c.blocked)), c.path);
    }
    // An occupied or unreachable goal gives an empty path without a log line; only a refused
    // search writes one.
    EXPECT_TRUE(LogSink::lines().empty()) << "no search above is refused";
}

TEST_F(FindPathTest, EverySearchStartsAfresh) {
    const Field open;
    // Blocking (1, 0) and (1, 1) closes the three-step way to (2, 1), leaving a five-step detour
    // through row 2. Costs or parents left over from either search would show up in the next one.
    const Field walled({{1, 0}, {1, 1}});
    const Cells first = search({0, 0}, {2, 1}, open);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(search({0, 0}, {2, 1}, walled), (Cells{{0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}}));
    EXPECT_EQ(search({0, 0}, {2, 1}, open), first) << "costs of the earlier search are forgotten";

    // The finder keeps the last path until the scene lets it go.
    EXPECT_EQ(cellsOf(finder_->getResult()), first);
    // Drops only the kept path, unlike releaseData, after which searches are refused until the
    // finder is sized again.
    finder_->doRelease();
    EXPECT_TRUE(finder_->getResult().empty());
}

// Both give an empty path; the kept path tells them apart: a success replaces it,
// a failure leaves the last successful search's.
TEST_F(FindPathTest, TheStartAsTheGoalSucceedsWithAnEmptyPathAFailureKeepsTheLastPath) {
    const Field open;
    const Cells first = search({0, 0}, {2, 1}, open);
    // The kept path must not be empty here, or the checks below could not tell a path that was
    // kept from one replaced by an empty result.
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(search({0, 0}, {2, 1}, Field({{2, 1}})).empty());
    EXPECT_EQ(cellsOf(finder_->getResult()), first) << "a failed search keeps the last path";

    EXPECT_TRUE(search({3, 3}, {3, 3}, open).empty());
    EXPECT_TRUE(finder_->getResult().empty()) << "the start as the goal is a search that succeeds";
    EXPECT_TRUE(LogSink::lines().empty());
}

TEST_F(FindPathTest, RefusesSearchesItCannotMake) {
    const Field open;
    const int cells = BattleField::kCells;
    // Each row has one bad argument and is otherwise valid, so each refusal is tested alone.
    // Indexes run from 1 to kCells, which makes 0 and kCells + 1 the nearest values outside.
    const struct {
        const char* name;
        int start, goal;
        bool withGrid;
    } cases[] = {
        {"start 0", 0, 5, true},          {"goal past the last cell", 1, cells + 1, true},
        {"negative start", -7, 5, true},  {"start past the last cell", cells + 9, 1, true},
        {"no grid", 1, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the message from the row before would satisfy the check for this one.
        LogSink::clear();
        EXPECT_TRUE(finder_->searchPath(c.start, c.goal, c.withGrid ? open.grid() : nullptr).empty());
        EXPECT_TRUE(LogSink::contains("FindPath: refused a search"));
    }

    // Not sized, or its buffers freed at the end of a battle.
    LogSink::clear();
    // The indexes and grid passed next are valid, so the refusal can only come from the missing
    // buffers. The newly created finder further down was never sized at all.
    finder_->releaseData();
    EXPECT_TRUE(finder_->searchPath(1, 5, open.grid()).empty());
    EXPECT_TRUE(LogSink::contains("before the finder is sized"));
    EXPECT_TRUE(FindPath::create()->searchPath(1, 5, open.grid()).empty());

    // Sizes that make no grid, and the staggered layout, which is not built.
    for (const auto& size : {std::make_pair(0, 7), std::make_pair(9, -1), std::make_pair(1 << 16, 1 << 16)}) {
        LogSink::clear();
        finder_->onSetBasicData(size.first, size.second, 9);
        EXPECT_TRUE(LogSink::contains("FindPath: refused a grid"));
        EXPECT_TRUE(finder_->searchPath(1, 2, open.grid()).empty());
    }
    finder_->onSetBasicData(BattleField::kColumns, BattleField::kRows, 0);
    // Cleared after sizing, so the message must come from the search itself: the finder accepts
    // this layout value with a good size and refuses only when asked for a path.
    LogSink::clear();
    EXPECT_TRUE(finder_->searchPath(1, 2, open.grid()).empty());
    EXPECT_TRUE(LogSink::contains("staggered layout"));
}

}  // namespace

namespace {

TEST(BattleField, KnockBackValuesNameCellsOfTheFieldOnly) {
    // Knock-back values count from zero along each row, unlike the finder's indexes: value = row *
    // 9 + column, so 13 is column 4, row 1, and 62 is the last cell. The smallest int is written
    // as a subtraction because 2147483648 does not fit a 32-bit int literal.
    const struct {
        int value;
        bool onField;
        int column, row;
    } cases[] = {
        {13, true, 4, 1},   {0, true, 0, 0},     {8, true, 8, 0},       {9, true, 0, 1},
        {62, true, 8, 6},   {63, false, -5, -5}, {-1, false, -5, -5},   {2147483647, false, -5, -5},
        {-2147483647 - 1, false, -5, -5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        LogSink::clear();
        // A refused value must leave both outputs as they were, which the -5 markers show.
        int column = -5, row = -5;
        EXPECT_EQ(BattleField::knockBackCell(c.value, column, row), c.onField);
        EXPECT_EQ(std::make_pair(column, row), std::make_pair(c.column, c.row));
        // Checks both directions: a refused value is logged, and an accepted one leaves no such
        // message.
        EXPECT_EQ(LogSink::contains("refused the knock-back value"), !c.onField);
    }
}

}  // namespace
