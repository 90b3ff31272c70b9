// The map layer built from its description file: the column-major grid and its
// hot cells, both path grids, the start cell, the background pieces cut by 10
// pixels, the camera's bounds, each refusal of a bad file, auto-play's call and
// the release before a change.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapLayerFixture.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/event/NotificationCenter.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "platform/GameLocalize.h"
#include "scenes/map/AStarPath.h"
#include "scenes/map/Entry.h"
#include "scenes/map/StaggeredGrid.h"

using engine::LogSink;
using engine::Point;
using engine::Rect;
using map_testing::kLeftOut;
using map_testing::MapLayerFixture;
using map_testing::MapSpec;
using map_testing::SheetFrame;

namespace {

// Each test writes its files and sets the shared hub first, then calls buildLayer() and reads the
// finished layer. The order matters: the build reads the description file, so a writeMap() after
// it does not show until the map is built again.
class GameLayerTest : public MapLayerFixture {};

TEST_F(GameLayerTest, TheGridIsColumnMajorAndItsHotCellsStartAtColumnAndRowOne) {
    // 3 columns of 4 rows; each cell holds its element number (1 and 9 aside).
    MapSpec spec = MapSpec::ground(3, 4);
    // Each value is 20 plus the element number, so a mix-up of rows and columns shows at once:
    // with 4 rows, cell (1, 2) is element 1 x 4 + 2 = 6 and holds 26.
    for (int i = 0; i < 12; ++i) spec.cells[i] = 20 + i;
    // Set after the loop, which would otherwise overwrite them. Two 9s lie on column 0 or row 0,
    // two lie further in, and the 1 at (1, 3) is a wall.
    spec.cell(0, 2, 9).cell(2, 0, 9).cell(1, 1, 9).cell(2, 3, 9).cell(1, 3, 1);
    writeMap("town", spec);
    GameLayer* layer = buildLayer();

    ASSERT_FALSE(layer->isMapRefused());
    EXPECT_EQ(layer->getGridColumns(), 3);
    EXPECT_EQ(layer->getGridRows(), 4);
    EXPECT_EQ(layer->cellValue(0, 1), 21);
    EXPECT_EQ(layer->cellValue(2, 1), 29);  // element 2 x 4 + 1
    EXPECT_EQ(layer->cellValue(1, 2), 26);
    // Column and row are checked before the element is worked out: (3, 0) would be element 12 of
    // 12, one past the end, and (-1, 0) would be element -4.
    EXPECT_EQ(layer->cellValue(3, 0), 0) << "off the map";
    EXPECT_EQ(layer->cellValue(-1, 0), 0);
    // Column 0 and row 0 hold 9s that are walkable but no hot cells.
    EXPECT_EQ(layer->getHotCells(), (std::vector<Point>{Point(1, 1), Point(2, 3)}));
    // Leaving the cell out of the hot list does not change the grid: its value is still 9 for
    // whoever asks by cell.
    EXPECT_EQ(layer->roleDelegate_mapPointType(0, 2), 9);

    // Both path grids get an entry for each of the 3 x 4 cells, walls included. A wall is marked
    // by its entry's value, not by a gap.
    for (AStarPath* grid : {layer->getASpath(), layer->getASOpath()}) {
        EXPECT_EQ(grid->getEntryCount(), 12u);
        // The path grids are keyed by logic point, not by column and row, so a cell has to be
        // converted before its entry is looked up.
        const Point wall = StaggeredGrid::getLogicPoint(1, 3);
        const Point hot = StaggeredGrid::getLogicPoint(0, 2);
        ASSERT_NE(grid->getEntry(static_cast<int>(wall.x), static_cast<int>(wall.y)), nullptr);
        EXPECT_EQ(grid->getEntry(static_cast<int>(wall.x), static_cast<int>(wall.y))->getPt(), 1);
        // A 9 counts as open ground to the path finder: its entry holds 0, where the wall's holds
        // 1.
        EXPECT_EQ(grid->getEntry(static_cast<int>(hot.x), static_cast<int>(hot.y))->getPt(), 0);
    }
}

TEST_F(GameLayerTest, TheHubsStartCellIsTakenWhenItLiesOnTheMap) {
    struct Case {
        const char* name;
        int hubX, hubY;
        Point cell;
    };
    // The file's own start is (1, 2). A hub coordinate of -1 means none, and each one falls back
    // by itself: (4, -1) gives column 4 with the file's row 2. With 6 columns, column 40 is off
    // the map, and then the hub's row 3 is dropped too.
    const Case cases[] = {
        {"no cell from the hub", -1, -1, Point(1, 2)},
        {"column 0, row 5", 0, 5, Point(0, 5)},
        {"a column only", 4, -1, Point(4, 2)},
        {"a cell off the map", 40, 3, Point(1, 2)},
    };
    writeMap("town", MapSpec::ground(6, 8));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hub is one shared instance, so both values are written in each round before the
        // build that reads them.
        ZQPublicCtrl::getInstance()->setStPtx(c.hubX);
        ZQPublicCtrl::getInstance()->setStPty(c.hubY);
        GameLayer* layer = buildLayer();
        MapRoleSprite* role = layer->getLeadingRole();
        EXPECT_EQ(layer->getStartCell(), c.cell);
        EXPECT_EQ(role->getMyPosition(), c.cell);
        EXPECT_EQ(role->getPosition(), layer->getPixelPoint(static_cast<int>(c.cell.x), static_cast<int>(c.cell.y)));
        // Depth follows the row, offset by 2: a figure on row 5 gets 7 and so stands in front of
        // one on row 2, which gets 4.
        EXPECT_EQ(role->getZOrder(), static_cast<int>(c.cell.y) + 2);
        // The cell number is the column-major element counted from 1: with 8 rows, (0, 5) gives 6
        // and (4, 2) gives 4 x 8 + 2 + 1 = 35.
        EXPECT_EQ(layer->getCurrentCellNumber(), static_cast<int>(c.cell.x) * 8 + static_cast<int>(c.cell.y) + 1);
        EXPECT_EQ(layer->getLogicPosition(), StaggeredGrid::getLogicPoint(static_cast<int>(c.cell.x),
                                                                          static_cast<int>(c.cell.y)));
        layer->removeFromParent();
    }
}

TEST_F(GameLayerTest, BackgroundPiecesMeetEdgeToEdgeEachCutByTenPixels) {
    // Pieces of 100 x 80 on two sheets: one as packed, one with rotated pieces.
    std::vector<SheetFrame> plain, rotated;
    for (int piece = 1; piece <= 4; ++piece) {
        // Each piece starts at its own x on the sheet, so an expected rectangle shows both the
        // piece and its cut: x 210 is piece 2 at 200, moved in by 10.
        plain.push_back({"plain_0" + std::to_string(piece) + ".png", 100 * piece, 0, 100, 80, false});
        rotated.push_back({"turned_0" + std::to_string(piece) + ".png", 100 * piece, 200, 100, 80, true});
    }
    writeFile("plain_bg.plist", map_testing::sheetPlist("plain_bg", plain));
    writeFile("turned_bg.plist", map_testing::sheetPlist("turned_bg", rotated));

    struct Case {
        const char* base;
        int piece;
        Point position;
        Rect rect;
    };
    // A piece loses 10 pixels on the two sides that face its neighbours, leaving 90 x 70. Piece 1
    // then ends at x -10 + 90 = 80, where piece 2 starts, and piece 3 ends at y -10 + 70 = 60,
    // where piece 1 starts. A rotated piece lies on its side in the sheet, so cutting its left and
    // bottom moves both x and y (piece 2), while cutting its top and right moves neither (piece
    // 3).
    const Case cases[] = {
        {"plain", 1, Point(-10, 60), Rect(100, 0, 90, 70)},   {"plain", 2, Point(80, 60), Rect(210, 0, 90, 70)},
        {"plain", 3, Point(-10, -10), Rect(300, 10, 90, 70)}, {"plain", 4, Point(80, -10), Rect(410, 10, 90, 70)},
        {"turned", 2, Point(80, 60), Rect(210, 210, 90, 70)}, {"turned", 3, Point(-10, -10), Rect(300, 200, 90, 70)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " piece " + std::to_string(c.piece));
        // "bname" is the prefix of the piece names: "plain" leads to "plain_01.png" up to
        // "plain_04.png", which must be on a sheet the description lists.
        MapSpec spec = MapSpec::ground(4, 6).with("bname", c.base);
        spec.sheets = {std::string(c.base) + "_bg"};
        writeMap("town", spec);
        GameLayer* layer = buildLayer();
        engine::Sprite* background = layer->getBackground();
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->getZOrder(), 0);
        // The size comes from the grid, not from the pieces: 4 columns of 64 plus half a cell is
        // 288, and 6 + 1 rows of 16 is 112.
        EXPECT_EQ(background->getContentSize(), engine::Size(4 * 64 + 32, 7 * 16));
        ASSERT_EQ(background->getChildrenCount(), 4u);
        // The children stand in piece order, so piece 1 is at index 0. The count is asserted above
        // because the index must exist.
        auto* piece = static_cast<engine::Sprite*>(background->getChildren()->objectAtIndex(c.piece - 1));
        EXPECT_EQ(piece->getPosition(), c.position);
        EXPECT_EQ(piece->getTextureRect(), c.rect);
        EXPECT_EQ(piece->isTextureRectRotated(), std::string(c.base) == "turned");
        // With the anchor at the lower left corner, the positions above are corners, not centres.
        EXPECT_EQ(piece->getAnchorPoint(), Point(0, 0));
        layer->removeFromParent();
    }

    // Only the left pieces: the right half stays the layer's empty background.
    writeFile("left_bg.plist", map_testing::sheetPlist("left_bg", {{"left_01.png", 0, 0, 100, 80, false},
                                                                   {"left_03.png", 100, 0, 100, 80, false}}));
    MapSpec left = MapSpec::ground(4, 6).with("bname", "left");
    left.sheets = {"left_bg"};
    writeMap("town", left);
    GameLayer* layer = buildLayer();
    ASSERT_NE(layer->getBackground(), nullptr);
    ASSERT_EQ(layer->getBackground()->getChildrenCount(), 2u);
    auto* top = static_cast<engine::Sprite*>(layer->getBackground()->getChildren()->objectAtIndex(0));
    // Index 1 is piece 3 here: a piece without a frame is skipped and takes no place among the
    // children.
    auto* bottom = static_cast<engine::Sprite*>(layer->getBackground()->getChildren()->objectAtIndex(1));
    EXPECT_EQ(top->getPosition(), Point(-10, 60));
    EXPECT_EQ(bottom->getPosition(), Point(-10, -10));

    // Made again while one stands: the new one is drawn from sheets still loaded.
    engine::Sprite* old = layer->getBackground();
    // Keeps the old sprite alive past its removal, so that its parent can still be read below. The
    // release() further down balances it.
    old->retain();
    layer->doCreateMapBg();
    ASSERT_NE(layer->getBackground(), nullptr);
    EXPECT_EQ(layer->getBackground()->getParent(), layer);
    EXPECT_EQ(layer->getBackground()->getChildrenCount(), 2u);
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->spriteFrameByName("left_01.png"), nullptr);
    EXPECT_EQ(old->getParent(), nullptr) << "the old one is gone";
    old->release();

    // Without sheets nothing is drawn behind the grid.
    writeMap("town", MapSpec::ground(4, 6));
    EXPECT_EQ(buildLayer()->getBackground(), nullptr);
}

TEST_F(GameLayerTest, CellValuesAreWholeIntegersWithBlanksAroundThemAndAnySign) {
    // 2 columns of 4 rows, the forms a file may hold at the limits of int.
    const char* const values[] = {"0", " 7", "-3 ", "+12", "\t5\n", "007", "2147483647", "-2147483648"};
    // The lowest int is written as a difference because 2147483648 alone does not fit an int, and
    // the minus sign would apply to it only afterwards.
    const int expected[] = {0, 7, -3, 12, 5, 7, 2147483647, -2147483647 - 1};
    std::string data;
    // The comma goes in front of each value but the first, since a trailing one would add an empty
    // ninth value.
    for (const char* value : values) data += std::string(data.empty() ? "" : ",") + value;
    writeMap("town", MapSpec::ground(2, 4).with("data", data));
    GameLayer* layer = buildLayer();
    ASSERT_FALSE(layer->isMapRefused());
    // Element i is back at column i / 4 and row i % 4: element 6, the largest int, is cell (1, 2).
    for (int i = 0; i < 8; ++i) EXPECT_EQ(layer->cellValue(i / 4, i % 4), expected[i]) << values[i];
}

TEST_F(GameLayerTest, ABadDescriptionFileIsRefusedWholeAndLeavesAnEmptyMap) {
    struct Case {
        const char* name;
        MapSpec spec;
        // The part of the log line after the file name. It names the key at fault and, for a bad
        // cell, the value's place in the list.
        const char* fault;
    };
    MapSpec shortData = MapSpec::ground(3, 4);
    shortData.cells.pop_back();
    MapSpec longData = MapSpec::ground(3, 4);
    longData.cells.push_back(0);
    // Places in "data" count from 1, so the "x" after five zeros is value 6. Indexes of the start
    // cell count from 0, so "sptx" 3 is already outside 3 columns.
    const Case cases[] = {
        {"no width", MapSpec::ground(3, 4).with("w", kLeftOut), "\"w\" is missing"},
        {"no cells", MapSpec::ground(3, 4).with("data", kLeftOut), "\"data\" is missing"},
        {"no start row", MapSpec::ground(3, 4).with("spty", kLeftOut), "\"spty\" is missing"},
        {"no columns", MapSpec::ground(3, 4).with("col", "0"), "\"col\" 0 lies outside"},
        {"a negative height", MapSpec::ground(3, 4).with("h", "-16"), "\"h\" -16 lies outside"},
        {"a cell width of no number", MapSpec::ground(3, 4).with("tw", "wide"), "\"tw\" \"wide\" is no integer"},
        {"a start off the map", MapSpec::ground(3, 4).with("sptx", "3"), "\"sptx\" 3 lies outside"},
        {"one value short", shortData, "\"data\" holds 11 values, not col x row = 12"},
        {"one value too many", longData, "\"data\" holds more than col x row = 12 values"},
        {"a value of no number", MapSpec::ground(3, 4).with("data", "0,0,0,0,0,x,0,0,0,0,0,0"),
         "\"data\" value 6 is no integer"},
        {"a value past int", MapSpec::ground(3, 4).with("data", "0,2147483648,0,0,0,0,0,0,0,0,0,0"),
         "\"data\" value 2 is no integer"},
        {"a value below int", MapSpec::ground(3, 4).with("data", "0,0,0,-2147483649,0,0,0,0,0,0,0,0"),
         "\"data\" value 4 is no integer"},
        {"a lone minus", MapSpec::ground(3, 4).with("data", "0,0,-,0,0,0,0,0,0,0,0,0"),
         "\"data\" value 3 is no integer"},
        {"digits and more", MapSpec::ground(3, 4).with("data", "0,0,0,0,0,0,0,0,0,0,0,7x"),
         "\"data\" value 12 is no integer"},
        {"two numbers in one", MapSpec::ground(3, 4).with("data", "0,0,0,0,0,0,0,1 2,0,0,0,0"),
         "\"data\" value 8 is no integer"},
        {"an empty value", MapSpec::ground(3, 4).with("data", "0,0,0,0,,0,0,0,0,0,0,0"),
         "\"data\" value 5 is no integer"},
        {"beyond the path finder", MapSpec::ground(150, 120),
         "\"col\" and \"row\": a map of 150 x 120 cells does not fit the path finder"},
    };
    // The hub's description offers a link and an NPC, so the empty list checked below shows that a
    // refused map places neither.
    setMapInfo(R"({"mapId":"town","open":true,"links":[{"id":1,"sourceX":1,"sourceY":1}],)"
               R"("npcs":[{"id":1,"position":"1,1","npc":{"id":11}}]})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeMap("town", c.spec);
        // Cleared in each round, so that the count of one below belongs to this file alone.
        LogSink::clear();
        // Auto-play waits on a route with nothing left to walk.
        ZQAI::getAI()->ai_doStartByCode("chat");
        ZQAI::getAI()->StepType = ZQAI::kRoute;
        GameLayer* layer = buildLayer();
        EXPECT_TRUE(layer->isMapRefused());
        EXPECT_EQ(LogSink::count("GameLayer: the map description"), 1u);
        EXPECT_TRUE(LogSink::contains("\"town.plist\": " + std::string(c.fault)));
        engine::Node* message = runningScene()->getChildByTag(ce::kResultMsgTag);
        // The player is told as well: a message with the localised text hangs on the running
        // scene, not on the layer. The null check comes first so that a missing message fails the
        // test instead of crashing it.
        EXPECT_TRUE(message && testing_support::findByText(message, LOC_TEXT("M_ZQPUBLICCTRL_001")));
        EXPECT_EQ(layer->getGridColumns(), 0);
        EXPECT_EQ(layer->getHotCells().size(), 0u);
        // The path grid object still exists after a refusal, just without entries, so callers can
        // ask it without a null check.
        EXPECT_EQ(layer->getASpath()->getEntryCount(), 0u);
        EXPECT_EQ(layer->getBulidList()->count(), 0u) << "nothing stands on an empty map";
        EXPECT_FALSE(layer->getLeadingRole()->isVisible());
        // Auto-play still hears of the build, so that it does not wait for ever.
        stepFrames(33);
        EXPECT_FALSE(ZQAI::getAI()->getIsAIStart()) << "the route arrived: its wait ended";
        layer->removeFromParent();
    }

    LogSink::clear();
    // No file was written under this id. A missing file takes the same way out as a faulty one.
    ZQPublicCtrl::getInstance()->setCurrentMapID("nowhere");
    EXPECT_TRUE(buildLayer()->isMapRefused());
    EXPECT_TRUE(LogSink::contains("\"nowhere.plist\": no such file"));
}

TEST_F(GameLayerTest, TheCameraCentresTheStartCellInsideTheMapsBounds) {
    // 2000 x 1000 pixels seen through 480 x 320 points: x in [-1510, 0], y in [-670, 0].
    MapSpec spec = MapSpec::ground(31, 60).with("w", "2000").with("h", "1000");
    writeMap("town", spec);
    GameLayer* layer = buildLayer();
    // The minimum is view minus map plus 10: 480 - 2000 + 10 = -1510 and 320 - 1000 + 10 = -670.
    // The camera so stops 10 pixels short of the right and top edges.
    EXPECT_EQ(layer->getMinX(), -1510);
    EXPECT_EQ(layer->getMinY(), -670);
    EXPECT_EQ(layer->getContentSize(), engine::Size(2000, 1000));

    struct Case {
        const char* name;
        Point from;
        Point cell;
        Point position;
    };
    // Centring puts the layer at (240 - x, 160 - y) for a cell at pixel (x, y): (672, 504) gives
    // (-432, -344). Below the minimum the value is raised to it, as 160 - 984 = -824 becomes -670.
    // Above 0 it is not lowered to 0; that axis keeps its present position, which is why the same
    // cell gives x 0 or -100.
    const Case cases[] = {
        // Cell (0, 0) at pixel (32, 984): x would be above 0, y below its minimum.
        {"top left corner", Point(0, 0), Point(0, 0), Point(0, -670)},
        {"above 0 keeps where the layer stands", Point(-100, -100), Point(0, 0), Point(-100, -670)},
        // Cell (30, 59) at pixel (1984, 40).
        {"bottom right corner", Point(0, 0), Point(30, 59), Point(-1510, 0)},
        // Cell (10, 30) at pixel (672, 504).
        {"inside", Point(0, 0), Point(10, 30), Point(-432, -344)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The starting position is part of the case, since an axis that would go above 0 keeps it.
        layer->setPosition(c.from);
        layer->doSetMapPositionByStartPoint(c.cell);
        EXPECT_EQ(layer->getPosition(), c.position);
    }
}

TEST_F(GameLayerTest, AutoPlayIsCalledHalfASecondAfterABuildUnlessABattleViewIsOpen) {
    writeMap("town", MapSpec::ground(4, 6));
    ZQAI* ai = ZQAI::getAI();
    for (bool battle : {false, true}) {
        SCOPED_TRACE(battle ? "battle view open" : "no battle view");
        ai->setIsBattleView_Open(battle);
        // Auto-play waits on a route with nothing left to walk: the map's call
        // ends it as arrived, the stop under a battle view as stopped (and shows
        // the map guide again).
        ai->ai_doStartByCode("chat");
        ai->StepType = ZQAI::kRoute;
        // The hook counter runs on between rounds, so the check below compares with this value
        // instead of with a fixed number.
        const unsigned guides = ai->hookCalls("maskCall_GameMapLoad");
        LogSink::clear();
        GameLayer* layer = buildLayer();
        stepFrames(30);  // 0.47 s
        EXPECT_TRUE(ai->getIsAIStart());
        // 34 frames, about 0.53 s, puts the clock just past the half second that 30 frames fell
        // short of.
        stepFrames(4);
        EXPECT_FALSE(ai->getIsAIStart());
        // Both rounds end auto-play, so the flag alone cannot tell them apart. The completion line
        // is logged just when the route counts as arrived.
        EXPECT_EQ(LogSink::count("自动步骤全部完成"), battle ? 0u : 1u);
        EXPECT_EQ(ai->hookCalls("maskCall_GameMapLoad"), guides + (battle ? 1 : 0));
        // Auto-play waits again, and a further second passes: a call that repeated every half
        // second would end this wait as well.
        ai->ai_doStartByCode("chat");
        ai->StepType = ZQAI::kRoute;
        stepFrames(64);
        EXPECT_TRUE(ai->getIsAIStart()) << "once";
        // Ends the wait by hand, so that the next round starts with auto-play off.
        ai->ai_Exit();
        layer->removeFromParent();
    }
}

TEST_F(GameLayerTest, ReleasingTheMapFreesItsDataAndARebuildTakesTheNewFile) {
    std::vector<SheetFrame> pieces;
    for (int piece = 1; piece <= 4; ++piece) pieces.push_back({"town_0" + std::to_string(piece) + ".png", 0, 0, 50, 50, false});
    writeFile("town_bg.plist", map_testing::sheetPlist("town_bg", pieces));
    // The 9 at (2, 3) gives the map a hot cell, so the empty list after the release shows that
    // something was cleared.
    MapSpec spec = MapSpec::ground(4, 6).cell(2, 3, 9);
    spec.sheets = {"town_bg"};
    writeMap("town", spec);
    setMapInfo(R"({"mapId":"town","open":true,"links":[{"id":1,"sourceX":2,"sourceY":2}]})");
    GameLayer* layer = buildLayer();
    ASSERT_EQ(layer->getBulidList()->count(), 1u);

    // A notification of the map is heard while the map stands.
    layer->doReleaseMapData();
    EXPECT_EQ(layer->getBackground(), nullptr);
    EXPECT_EQ(layer->getBulidList()->count(), 0u);
    EXPECT_EQ(layer->getMapLinkDictionary()->count(), 0u);
    EXPECT_EQ(layer->getMapSrcArray()->count(), 0u);
    EXPECT_EQ(layer->getASpath()->getEntryCount(), 0u);
    EXPECT_EQ(layer->getHotCells().size(), 0u);
    EXPECT_EQ(layer->getMapRescName(), "");
    // Searches the node tree as well: emptying the lists is not enough, the link sprites must also
    // have left the layer.
    EXPECT_EQ(testing_support::findAllByClass<MapLinkSprite>(layer).size(), 0u);

    writeMap("town", MapSpec::ground(5, 7));
    // Rebuilds on the same layer object, reading the file just written: 5 columns of 7 rows make
    // 35 path entries.
    layer->doChangeMapNode();
    EXPECT_EQ(layer->getGridColumns(), 5);
    EXPECT_EQ(layer->getASpath()->getEntryCount(), 35u);
    // The new ground has no 9, so a hot cell here could only be left over from the old map.
    EXPECT_EQ(layer->getHotCells().size(), 0u);
    EXPECT_EQ(layer->getBulidList()->count(), 1u) << "the contents of the hub's description again";
}

}  // namespace
