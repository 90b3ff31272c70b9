// The world map as the player meets it on the game scene: opened through the
// curtain, its towns from the file and from the stand-in server's record of
// "world", drags held inside the bounds, taps on towns (the current one closes,
// another one walks the figure there and asks for the change), what auto-play
// and a battle view change, the failures, and what closing frees.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BuildingPanelFixture.h"
#include "Models/model/MapInfoVO.h"
#include "ces/CEButton/CEButton.h"
#include "scenes/map/AStarPath.h"
#include "scenes/map/WaitNode.h"
#include "scenes/map/WorldMap.h"
#include "scenes/map/WorldMapItem.h"
#include "scenes/map/WorldMapLayer.h"

using engine::Point;
using map_testing::gameReply;
using map_testing::MapSpec;
using map_testing::SheetFrame;
using testing_support::StandInReply;

namespace {

// The world's record: the town the player is on ("town", T1) at cell (3, 4), the
// field (F1) at (10, 20); the file's third town ("hidden") has no exit.
const char* const kWorldRecord =
    R"({"mapId":"world","baseMapId":"world","links":[)"
    R"({"id":1,"sourceX":3,"sourceY":4,"targetX":5,"targetY":6,"targetMapInfo":{"baseMapId":"town","serialCode":"T1"}},)"
    R"({"id":2,"sourceX":10,"sourceY":20,"targetX":2,"targetY":3,"targetMapInfo":{"baseMapId":"field","serialCode":"F1"}}]})";

// Builds the world map's file, sheets and server record for each test, then opens the map through
// the game scene as a player would. The town ids tie the pieces together: a town's "pid" in the
// file is matched with "baseMapId" in the record's links, and "town" is also the map the player
// stands on.
class WorldMapTest : public map_testing::BuildingPanelFixture {
protected:
    static constexpr int kColumns = 20;
    static constexpr int kRows = 40;

    // The files and the default reply must exist before the map opens. A test that needs another
    // answer or another file replaces it before calling openWorldMap.
    void SetUp() override {
        BuildingPanelFixture::SetUp();
        setMapInfo(R"({"mapId":"town","baseMapId":"town","serialCode":"T1","open":true})");
        writeWorldMap(worldSpec());
        std::vector<SheetFrame> pieces;
        for (int piece = 1; piece <= 4; ++piece) {
            // The four pieces lie side by side in the sheet, 700 apart and 680 wide, so they start
            // at x 0, 700, 1400 and 2100 and leave a gap of 20.
            pieces.push_back({"world_0" + std::to_string(piece) + ".png", 700 * (piece - 1), 0, 680, 340, false});
        }
        writeFile("world_bg.plist", map_testing::sheetPlist("world_bg", pieces));
        writeFile("world_towns.plist", map_testing::sheetPlist("world_towns", {{"world_mark.png", 0, 0, 8, 8, false}}));
        replyGame("mapInfo", StandInReply::ok(gameReply(0, kWorldRecord)));
    }

    static MapSpec worldSpec() {
        MapSpec spec = MapSpec::ground(kColumns, kRows).with("bname", "world").with("sptx", "1").with("spty", "1");
        spec.sheets = {"world_bg"};
        return spec;
    }
    // The world map's file: the map of `spec`, its sheet "src" and three towns.
    void writeWorldMap(const MapSpec& spec) {
        std::string text = spec.plist();
        const std::string towns =
            "<key>build</key><array>" + town(150, 500, "town", "town_a.png") + town(600, 40, "field", "town_b.png") +
            town(900, 300, "hidden", "town_a.png") + "</array>";
        // The last closing pair ends the outer dictionary, so the towns become one of its own
        // keys. The sheet name goes inside "maparray" instead: 25 is the length of the searched
        // text, which puts the insertion just after its opening <dict>. Any change to that search
        // text has to change the number as well.
        text.insert(text.rfind("</dict></plist>"), towns);
        text.insert(text.find("<key>maparray</key><dict>") + 25, "<key>src</key><string>world_towns</string>");
        writeFile("worldMap.plist", text);
    }
    static std::string town(int x, int y, const std::string& mapId, const std::string& picture) {
        return "<dict><key>x</key><string>" + std::to_string(x) + "</string><key>y</key><string>" +
               std::to_string(y) + "</string><key>pid</key><string>" + mapId + "</string><key>tit</key><string>" +
               picture + "</string></dict>";
    }

    // Opens the world map and waits until its zoom has ended.
    WorldMapLayer* openWorldMap() {
        MultiLayerScene* scene = MultiLayerScene::instance() ? MultiLayerScene::instance() : startScene();
        scene->onOpenWorldMap();
        stepSeconds(0.7f);
        EXPECT_NE(WorldMap::instance(), nullptr);
        if (!WorldMap::instance()) return nullptr;
        stepSeconds(0.2f);
        EXPECT_TRUE(waitForReplies());
        stepSeconds(WorldMapLayer::kZoomSeconds + 0.1f);
        return WorldMap::instance()->getWorldMapLayer();
    }
    // Searches the layer's full list of towns, not its children. Towns that are not on show are
    // found too, with a null parent, and that is how the tests tell a town taken off the map from
    // one that does not exist.
    static WorldMapItem* townFor(WorldMapLayer* layer, const std::string& mapId) {
        for (engine::Object* item : *layer->getWorldMapItem()) {
            auto* one = static_cast<WorldMapItem*>(item);
            if (one->getStrMapID() == mapId) return one;
        }
        return nullptr;
    }
    // A point on the town's picture, where a finger lands on it.
    static Point onTown(WorldMapItem* town) {
        const engine::Size size = town->getContentSize();
        return town->convertToWorldSpace(Point(size.width * 0.75f, size.height * 0.75f));
    }
    // Counts only requests for "world", since entering an ordinary map sends "mapInfo" too. Each
    // comparison adds 0 or 1.
    size_t worldRecords() const {
        size_t found = 0;
        for (const auto& request : gameRequests("mapInfo")) found += request.field("mapId") == "world";
        return found;
    }
    bool closedAfterZoom() {
        stepSeconds(WorldMap::kClosingSeconds + 0.1f);
        return WorldMap::instance() == nullptr;
    }
};

TEST_F(WorldMapTest, OpeningShowsTheLinkedTownsAndPutsTheFigureOnTheCurrentOne) {
    WorldMapLayer* layer = openWorldMap();
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(worldRecords(), 1u);
    EXPECT_EQ(gameRequests("mapInfo").back().field("fresh"), "false");
    EXPECT_FALSE(layer->isMapRefused());
    EXPECT_EQ(layer->getScale(), 1.0f);

    WorldMapItem* home = townFor(layer, "town");
    WorldMapItem* field = townFor(layer, "field");
    WorldMapItem* hidden = townFor(layer, "hidden");
    ASSERT_TRUE(home && field && hidden);
    EXPECT_EQ(home->getParent(), layer);
    EXPECT_EQ(field->getParent(), layer);
    EXPECT_EQ(hidden->getParent(), nullptr) << "no exit of the record names it";
    EXPECT_EQ(field->getStrSerialCode(), "F1");
    EXPECT_EQ(field->getMapRolePtx(), 10);
    EXPECT_EQ(field->getMapRolePty(), 20);
    // The picture's top left stands at (x - 5, y + 5 from the top).
    EXPECT_EQ(field->getPosition(), Point(595, layer->getMapHeight() - 30 - 40 - 5));
    EXPECT_EQ(layer->getCurrentTown(), home);

    EXPECT_EQ(layer->getCurrentCell(), Point(3, 4));
    ASSERT_TRUE(layer->getRole()->isVisible());
    EXPECT_EQ(layer->getRole()->getPosition(), layer->getPixelPoint(3, 4));
    EXPECT_EQ(layer->getRole()->getScale(), 0.7f);
    ASSERT_NE(WorldMap::instance()->getCloseButton(), nullptr);
    EXPECT_EQ(WorldMap::instance()->getCloseButton()->getPosition(), Point(map_testing::kDesignWidth - 38, 2));
    // The figure's cell is as central as the bounds allow.
    const Point pixel = layer->getPixelPoint(3, 4);
    // 160 is half the screen's height of 320. The layer would move down by the figure's height
    // above that middle, but not past getMinY, or the screen would show space above the map.
    // Horizontally the cell lies so far left that the layer stays at 0.
    EXPECT_EQ(layer->getPosition(), Point(0, std::max<float>(layer->getMinY(), -(pixel.y - 160))));
    // The layer's position is zero or negative. For a map 1000 wide the limit is 480 - 1000 + 20 =
    // -500, so its right edge stops at 500 and the last 20 points stay off screen. Vertically 10
    // points stay hidden in the same way.
    EXPECT_EQ(layer->getMinX(), static_cast<int>(480 - layer->getMapWidth() + 20));
    EXPECT_EQ(layer->getMinY(), static_cast<int>(320 - layer->getMapHeight() + 10));
    EXPECT_EQ(ZQAI::getAI()->hookCalls("aiCallBack_WorldMap"), 1u);
}

TEST_F(WorldMapTest, DragsStopAtTheBoundsAndALongDragSelectsNoTown) {
    WorldMapLayer* layer = openWorldMap();
    ASSERT_NE(layer, nullptr);
    // The finger travels 1000 points left and 850 down, and the layer has to stop exactly at its
    // lower bounds. The drag after it goes the other way and has to stop at (0, 0), not carry on
    // by the distance left over.
    drag(Point(400, 250), Point(-600, -600), 10);
    EXPECT_EQ(layer->getPosition(), Point(layer->getMinX(), layer->getMinY()));
    drag(Point(50, 50), Point(1400, 1400), 10);
    EXPECT_EQ(layer->getPosition(), Point(0, 0));

    // Begun on the field's picture, ended 20 points away: no town chosen.
    WorldMapItem* field = townFor(layer, "field");
    // Brings the field's town on screen: x is 595 - 500 = 95, and y is the height minus 75, plus
    // getMinY of 330 minus the height, which is 255. Both lie within the 480 by 320 screen.
    layer->setPosition(Point(-500, layer->getMinY()));
    const Point on = onTown(field);
    drag(on, Point(on.x + 20, on.y), 4);
    EXPECT_FALSE(layer->getRole()->isWalking());
    EXPECT_EQ(layer->getTargetLink(), nullptr);
    EXPECT_EQ(layer->getTouchedLink(), nullptr) << "cleared at every touch end";
    EXPECT_TRUE(layer->getIsTouchItem());
}

TEST_F(WorldMapTest, ATapOnTheCurrentTownClosesWithoutAChangeAndFreesTheMap) {
    WorldMapLayer* layer = openWorldMap();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(hasFrame("world_01.png"));
    // The hook may have been called before, during the opening, so the count is compared with its
    // value from before the tap.
    const unsigned guides = ZQAI::getAI()->hookCalls("maskCall_GameMapLoad");
    tap(onTown(townFor(layer, "town")));
    ASSERT_NE(WorldMap::instance(), nullptr);
    EXPECT_TRUE(WorldMap::instance()->isClosing());
    EXPECT_FALSE(WorldMap::instance()->getNewLoadMap());
    // The map object still exists here because its closing zoom is running, but its contents are
    // released at the tap and not at the end of the zoom. Code that runs during the zoom can't
    // count on the grid or the sheets.
    EXPECT_EQ(layer->getASpath()->getEntryCount(), 0u) << "the grid is freed";
    EXPECT_FALSE(hasFrame("world_01.png")) << "the sheets are unloaded";
    EXPECT_EQ(townFor(layer, "field")->getParent(), nullptr);
    EXPECT_GE(ZQAI::getAI()->hookCalls("maskCall_GameMapLoad"), guides + 1);
    EXPECT_TRUE(closedAfterZoom());
    EXPECT_TRUE(gameRequests("enterMap").empty());
    EXPECT_FALSE(MultiLayerScene::instance()->getWorldMapOpen());
}

TEST_F(WorldMapTest, ATapOnAnotherTownWalksThereIgnoringTapsThenChangesTheMap) {
    WorldMapLayer* layer = openWorldMap();
    ASSERT_NE(layer, nullptr);
    layer->setPosition(Point(-500, layer->getMinY()));
    tap(onTown(townFor(layer, "field")));
    ASSERT_TRUE(layer->getRole()->isWalking());
    EXPECT_FALSE(layer->getIsTouchItem());
    ASSERT_NE(layer->getTargetLink(), nullptr);
    EXPECT_EQ(layer->getTargetLink()->getId(), 2);

    // A tap on the home town meanwhile changes nothing.
    stepSeconds(0.3f);
    tap(onTown(townFor(layer, "town")));
    EXPECT_FALSE(WorldMap::instance()->isClosing());
    EXPECT_EQ(layer->getTargetLink()->getId(), 2);

    // The answer is held at the server so that the state between request and reply can be looked
    // at: the loading dots showing, one town left on the layer and the target link already
    // cleared.
    replyGame("enterMap", StandInReply::ok(gameReply(0, "[]")).heldUntilReleased());
    ASSERT_TRUE(runUntil([layer] { return !layer->getRole()->isWalking(); }, 64 * 20));
    EXPECT_EQ(layer->getCurrentCell(), Point(10, 20));
    ASSERT_TRUE(waitFor([this] { return gameRequests("enterMap").size() == 1; }));
    EXPECT_EQ(gameRequests("enterMap")[0].field("baseMapId"), "field");
    EXPECT_TRUE(WorldMap::instance()->isLoading());
    EXPECT_TRUE(WorldMap::instance()->getLoadingDots()->isVisible());
    EXPECT_FALSE(WorldMap::instance()->getIsBattleClose());
    EXPECT_EQ(townFor(layer, "town")->getParent(), nullptr) << "only the target town stays";
    EXPECT_EQ(townFor(layer, "field")->getParent(), layer);
    EXPECT_EQ(layer->getTargetLink(), nullptr);

    // The hub enters the field and closes the world map with the new map.
    replyGame("mapInfo", StandInReply::ok(gameReply(0, R"({"mapId":"field","baseMapId":"field","open":true})")));
    // The description of the field was put in place before this release, because the hub asks for
    // it as soon as the entry is accepted. The two "mapInfo" requests expected below are the
    // world's own record and the field's.
    server_.releaseHeld();
    ASSERT_TRUE(waitForReplies());
    stepSeconds(1.0f);
    ASSERT_TRUE(waitFor([this] { return gameRequests("mapInfo").size() == 2; }));
    ASSERT_TRUE(waitForReplies());
    ASSERT_NE(WorldMap::instance(), nullptr);
    // This flag separates the two ways of closing: true when a new map was entered, false after a
    // tap on the current town.
    EXPECT_TRUE(WorldMap::instance()->getNewLoadMap());
    EXPECT_TRUE(closedAfterZoom());
    EXPECT_EQ(ZQPublicCtrl::getInstance()->getCurrentMapID(), "field");
}

TEST_F(WorldMapTest, ARefusedChangeGivesTheTownsAndTheTapsBack) {
    WorldMapLayer* layer = openWorldMap();
    ASSERT_NE(layer, nullptr);
    replyGame("enterMap", StandInReply::ok(gameReply(3)));
    // Asks for the change directly, without the walk that a tap would start. Once refused, the
    // towns on show are again the linked ones only, so the hidden one must not come back with the
    // others.
    layer->ai_doChangeMap(static_cast<MapLinkVO*>(townFor(layer, "field")->getMapNpcData()));
    ASSERT_TRUE(waitFor([this] { return gameRequests("enterMap").size() == 1; }));
    ASSERT_TRUE(waitForReplies());
    EXPECT_FALSE(WorldMap::instance()->isLoading());
    EXPECT_TRUE(layer->getIsTouchItem());
    EXPECT_EQ(townFor(layer, "town")->getParent(), layer);
    EXPECT_EQ(townFor(layer, "hidden")->getParent(), nullptr);
}

TEST_F(WorldMapTest, UnderAutoPlayTheMapIsAutoPlaysAlone) {
    // A route walked over the world map, set once the map has settled (its own
    // call to auto-play 0.5 s after the build would end a route that has no links).
    startScene();
    stepSeconds(0.6f);
    ZQAI* ai = ZQAI::getAI();
    ai->setIsAIStart(true);
    ai->StepType = ZQAI::kRoute;
    WorldMapLayer* layer = openWorldMap();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(WorldMap::instance()->getCloseButton(), nullptr);
    EXPECT_FALSE(layer->getIsTouchItem());
    layer->setPosition(Point(-500, layer->getMinY()));
    tap(onTown(townFor(layer, "field")));
    EXPECT_FALSE(layer->getRole()->isWalking());

    // Travel to the town the figure stands on asks for the change at once.
    WorldMap::instance()->ai_doOpengMapByLink(static_cast<MapLinkVO*>(townFor(layer, "town")->getMapNpcData()));
    ASSERT_TRUE(waitFor([this] { return gameRequests("enterMap").size() == 1; }));
    EXPECT_EQ(gameRequests("enterMap")[0].field("baseMapId"), "town");
    EXPECT_FALSE(layer->getRole()->isWalking());
}

TEST_F(WorldMapTest, OpenedOverABattleViewItClosesAtOnce) {
    MultiLayerScene* scene = startScene();
    ZQAI::getAI()->setIsBattleView_Open(true);
    // The map closes as soon as it appears, so the steps are made by hand here: openWorldMap would
    // go on stepping past the closing and then ask a map that is gone for its layer.
    scene->onOpenWorldMap();
    stepSeconds(0.7f);
    ASSERT_NE(WorldMap::instance(), nullptr);
    EXPECT_TRUE(WorldMap::instance()->isClosing());
    EXPECT_TRUE(closedAfterZoom());
    EXPECT_EQ(worldRecords(), 0u);
}

TEST_F(WorldMapTest, AFailedRecordOrARefusedFileLeavesAnEmptyMapWithItsMessage) {
    struct Case {
        const char* name;
        StandInReply reply;
        bool fileRefused;
        const char* message;
    };
    // The first three rows fail at the server and the last one at the file. A status the map has
    // its own text for, any other status and a broken transport each lead to a different message.
    const Case cases[] = {
        {"status 8055", StandInReply::ok(gameReply(8055)), false, "No world map here."},
        {"status 3", StandInReply::ok(gameReply(3)), false, "Cut. 3"},
        {"transport fault", StandInReply::withStatus(500), false, "Cut. "},
        {"refused file", StandInReply::ok(gameReply(0, kWorldRecord)), true, "The map cannot be entered."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replyGame("mapInfo", c.reply);
        if (c.fileRefused) {
            // The start row is set to 40 while the rows run from 0 to 39, so it lies just outside
            // the grid. The file is refused before anything is sent, which is why the request
            // count below must not rise for this row.
            writeWorldMap(worldSpec().with("spty", std::to_string(kRows)));
        } else {
            writeWorldMap(worldSpec());
        }
        // Requests add up over the rounds, so each round compares with the count it started from.
        const size_t asked = worldRecords();
        WorldMapLayer* layer = openWorldMap();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(worldRecords(), asked + (c.fileRefused ? 0 : 1));
        engine::Node* message = runningScene()->getChildByTag(ce::kResultMsgTag);
        ASSERT_NE(message, nullptr);
        EXPECT_NE(testing_support::findByText(message, c.message), nullptr) << dump();
        EXPECT_EQ(layer->isMapRefused(), c.fileRefused);
        // Towns that were read from the file may be in the list, but without a usable record none
        // may be on the layer. An empty list passes as well.
        for (engine::Object* town : *layer->getWorldMapItem()) {
            EXPECT_EQ(static_cast<WorldMapItem*>(town)->getParent(), nullptr);
        }
        EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
        // The close button must be there even when the map failed, as it is the player's way out.
        // Using it also clears the map away before the next round opens another one.
        ASSERT_NE(WorldMap::instance()->getCloseButton(), nullptr);
        tap(testing_support::worldCentre(WorldMap::instance()->getCloseButton()));
        EXPECT_TRUE(closedAfterZoom());
        stepSeconds(2);
    }
}

TEST_F(WorldMapTest, ClosedBeforeItsRecordArrivesTheWorldMapHearsNothing) {
    replyGame("mapInfo", StandInReply::ok(gameReply(0, kWorldRecord)).heldUntilReleased());
    MultiLayerScene* scene = startScene();
    scene->onOpenWorldMap();
    // These are the first two waits of openWorldMap, 0.7 and 0.2 s, without its wait for replies,
    // which the held record would keep from ending.
    stepSeconds(0.9f);
    ASSERT_TRUE(waitFor([this] { return worldRecords() == 1; }));
    WorldMap::instance()->doCloseWorldMap(false);
    EXPECT_TRUE(closedAfterZoom());
    EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr) << "its loading message goes with it";
    // The record arrives only now, when the map that asked for it is gone. Nothing is expected
    // afterwards except that handling the late reply and stepping on for a second do no harm.
    server_.releaseHeld();
    ASSERT_TRUE(waitForReplies());
    stepSeconds(1);
}

}  // namespace
