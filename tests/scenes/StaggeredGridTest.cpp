#include <cmath>
#include <cstdlib>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/base/Geometry.h"
#include "scenes/map/StaggeredGrid.h"

using engine::Point;

namespace {

struct CellCase {
    int tileWidth, tileHeight, mapHeight;
    int column, row;
    Point pixel;  // node space, y up
    Point logic;
};

void PrintTo(const CellCase& c, std::ostream* out) {
    *out << "cell (" << c.column << ", " << c.row << ") of " << c.tileWidth << " x " << c.tileHeight << " tiles";
}

class CellConversions : public testing::TestWithParam<CellCase> {};

TEST_P(CellConversions, GoBothWaysBetweenCellsPixelsAndLogicPoints) {
    const CellCase& c = GetParam();
    EXPECT_EQ(StaggeredGrid::getPixelPoint(c.tileWidth, c.tileHeight, c.mapHeight, c.column, c.row), c.pixel);
    EXPECT_EQ(StaggeredGrid::getLogicPoint(c.column, c.row), c.logic);

    const Point fromPixel = StaggeredGrid::getCellPoint(c.tileWidth, c.tileHeight, static_cast<int>(c.pixel.x),
                                                        c.mapHeight - static_cast<int>(c.pixel.y));
    EXPECT_EQ(fromPixel, Point(c.column, c.row));
    EXPECT_EQ(StaggeredGrid::getCellByLogic(c.logic.x, c.logic.y), Point(c.column, c.row));
}

// Worked by hand from the formulas: pixel (tw c + tw/2 + (odd row ? tw/2 : 0),
// height - th (r + 1) / 2), logic (floor(c - r/2 + 1/2), floor(c + r/2 + 1/2)).
INSTANTIATE_TEST_SUITE_P(Table, CellConversions,
                         testing::Values(CellCase{64, 32, 960, 3, 1, {256, 928}, {3, 4}},
                                         CellCase{64, 32, 960, 0, 0, {32, 944}, {0, 0}},
                                         CellCase{64, 32, 960, 0, 1, {64, 928}, {0, 1}},
                                         CellCase{64, 32, 960, 1, 2, {96, 912}, {0, 2}},
                                         CellCase{64, 32, 960, 0, 2, {32, 912}, {-1, 1}},
                                         CellCase{64, 32, 960, 5, 3, {384, 896}, {4, 7}},
                                         CellCase{64, 32, 960, 149, 99, {9600, -640}, {100, 199}},
                                         // Odd tile sizes: th (r + 1) / 2 is one integer division.
                                         CellCase{61, 31, 500, 2, 3, {182, 438}, {1, 4}},
                                         CellCase{61, 31, 500, 4, 4, {274, 423}, {2, 6}}));

TEST(StaggeredGrid, WalkingFiguresAreDrawnAtTheirHalvedRoundedPixels) {
    struct Case {
        double x, y;
        Point pixel;
    };
    // 64 x 32 tiles on a map 960 high: (round((x + y + 1) 64) / 2,
    // 960 - round((y - x + 1) 32) / 2), rounding half up, halving in integers.
    const Case cases[] = {
        {3, 4, {256, 928}},          // whole points stand on their cells' centres
        {-1, 1, {32, 912}},          // cell (0, 2)
        {100, 199, {9600, -640}},    // cell (149, 99)
        {1.25, 5.25, {240, 880}},    // a quarter of a column step on from (1, 5)
        // 449.5 rounds up to 450, halved to 225 (cut, it would give 224); 160.75
        // rounds to 161, halved to 80.
        {1, 5.0234375, {225, 880}},
        {1.4, 5, {237, 887}},  // 473.6 to 474, halved to 237; 147.2 to 147, halved to 73
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StaggeredGrid::getWalkPixelPoint(64, 32, 960, c.x, c.y), c.pixel) << c.x << ", " << c.y;
    }
}

TEST(StaggeredGrid, EveryPointInsideADiamondFindsItsCell) {
    // Points clearly inside each diamond (a tenth of its size away from the
    // edges), also in the first row and column where the arithmetic truncates
    // negative values toward zero.
    for (int tileWidth : {64, 60, 96}) {
        const int tileHeight = tileWidth / 2;
        for (int column = 0; column < 8; ++column) {
            for (int row = 0; row < 8; ++row) {
                const Point centre = StaggeredGrid::getPixelPoint(tileWidth, tileHeight, 1000, column, row);
                const int cx = static_cast<int>(centre.x), cy = 1000 - static_cast<int>(centre.y);
                for (int dx = -tileWidth / 2; dx <= tileWidth / 2; dx += 2) {
                    for (int dy = -tileHeight / 2; dy <= tileHeight / 2; dy += 2) {
                        if (std::abs(dx) * 2.0 / tileWidth + std::abs(dy) * 2.0 / tileHeight >= 0.9) continue;
                        ASSERT_EQ(StaggeredGrid::getCellPoint(tileWidth, tileHeight, cx + dx, cy + dy),
                                  Point(column, row))
                            << "tile " << tileWidth << ", offset (" << dx << ", " << dy << ")";
                    }
                }
            }
        }
    }
}

TEST(StaggeredGrid, LogicPointsBetweenWholeOnesAndOutOfRangeHaveCells) {
    // Half way from (3, 4) of cell (3, 1) to (4, 5) of cell (4, 1) a walking
    // figure counts in the next cell already.
    EXPECT_EQ(StaggeredGrid::getCellByLogic(3.5, 4.5), Point(4, 1));
    // A point of a walk along row 4 whose difference has come out a hair below 4.
    EXPECT_EQ(StaggeredGrid::getCellByLogic(1.1612203461105328, 5.161220346110532), Point(3, 4));
    // The end of a diagonal step onto (3, 5), a hair beyond its logic point (1, 6).
    EXPECT_EQ(StaggeredGrid::getCellByLogic(1.0000000000000002, 6.000000000000001), Point(3, 5));
    // Values beyond int give a cell far off the map, not an undefined conversion.
    const Point far = StaggeredGrid::getCellByLogic(-1e300, 1e299);
    EXPECT_LT(far.x, 0.0f);
    EXPECT_GT(far.y, 0.0f);
    EXPECT_EQ(StaggeredGrid::getCellByLogic(std::nan(""), 0), Point(0, 0));
}

TEST(StaggeredGrid, TheLogicOffsetIsTheSmallestCornerOrZero) {
    struct Case {
        int columns, rows;
        Point offset;
    } cases[] = {
        {150, 100, {-50, 0}},
        {150, 101, {-50, 0}},
        {20, 30, {-15, 0}},
        {1, 1, {0, 0}},
        {0, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StaggeredGrid::getLogicOffset(c.columns, c.rows), c.offset) << c.columns << " x " << c.rows;
    }
}

TEST(StaggeredGrid, TileSizesOfNothingGiveTheFirstCell) {
    EXPECT_EQ(StaggeredGrid::getCellPoint(0, 32, 100, 100), Point(0, 0));
    EXPECT_EQ(StaggeredGrid::getCellPoint(64, -1, 100, 100), Point(0, 0));
}

}  // namespace
