// The building panel and the world map drawn on the game scene, with drawing on:
// a few pixels tell that each part lands where its layout puts it and above what
// it should cover. With ZELK_SCREENSHOT_DIR set, the frames are also written there
// as "building_panel.png" and "world_map.png", to be looked at.

#include <gtest/gtest.h>

#include <string>

#include "BuildingPanelFixture.h"
#include "ces/CEButton/CEButton.h"
#include "engine/menu/MenuItem.h"
#include "scenes/map/GameCityMap.h"
#include "scenes/map/WorldMap.h"
#include "scenes/map/WorldMapItem.h"
#include "scenes/map/WorldMapLayer.h"

using engine::Point;
using engine::Rgba;
using map_testing::at;
using map_testing::gameReply;
using testing_support::PngPixels;
using testing_support::StandInReply;

namespace {

// Draws two views over the game scene and compares single pixels of the frame with the fills that
// the test data gives each part. Each test first writes its sheets and server replies, then starts
// the scene, opens its view and steps time, and only then takes the shot that the checks read.
// Points are in the 480 x 320 design space. Colours match when each of red, green and blue differs
// by less than 8; alpha is not compared.
class MapPanelsPictureTest : public picture_test::Drawing<map_testing::BuildingPanelFixture> {
protected:
    static bool near(const Rgba& a, const Rgba& b) { return map_testing::nearColour(a, b, 8); }
};

TEST_F(MapPanelsPictureTest, TheBuildingPanelShowsItsPictureIconsTextAndButtons) {
    writeCitySheet(3, true);
    // The first NPC alone carries a country and more than one flag bit (0b101 with bit 15 is
    // 32773). It is the one tapped below, before the join icon is looked up.
    setTownNpcs({npc(1, "bld_xiqi_kezhan,1", 0b101 | (1 << 15), R"(,"country":{"id":2,"name":"Xiqi"})"),
                 npc(2, "bld_xiqi_kezhan,2", 1), npc(3, "bld_xiqi_kezhan,3", 1)});
    MultiLayerScene* scene = startScene();
    scene->doShowBuildingViewByID("bld_xiqi_kezhan");
    stepFrames(2);
    GameCityMap* panel = scene->ai_doGetCityMap();
    ASSERT_NE(panel, nullptr);
    // The order of the two taps matters: the join icon is looked up only after the NPC's tap has
    // been handled.
    tap(testing_support::worldCentre(panel->mask_getNpcSpriteById(1)));
    tap(testing_support::worldCentre(panel->mask_getFunItemSpriteById(GameCityMap::kJoinCountryFunction)));
    const PngPixels pixels = shot("building_panel.png");

    // The building picture in the middle, the banner at the top, the NPC icons in
    // a row below it, the function icons up the left, the close button bottom right.
    EXPECT_TRUE(near(at(pixels, Point(240, 200)), Rgba(60, 80, 90, 255))) << "the building picture";
    // Either of the two fills passes here, so this check does not tell the banner from the
    // building picture.
    EXPECT_TRUE(near(at(pixels, Point(240, 290)), Rgba(60, 80, 90, 255)) ||
                near(at(pixels, Point(240, 290)), Rgba(230, 220, 200, 255)))
        << "the banner (a cut of the same sheet)";
    EXPECT_TRUE(near(at(pixels, Point(40, 260)), Rgba(90, 160, 90, 255))) << "the first NPC icon";
    EXPECT_TRUE(near(at(pixels, Point(160, 260)), Rgba(90, 160, 90, 255))) << "the third NPC icon";
    EXPECT_TRUE(near(at(pixels, Point(35, 119)), Rgba(40, 185, 200, 255))) << "the join icon lowest";
    EXPECT_TRUE(near(at(pixels, Point(480 - 20, 20)), Rgba(200, 60, 60, 255))) << "the close button";
    // The answers stand on the lower band, right of the text.
    const Point join = panel->getAnswerItem(GameCityMap::kJoinCountry)->convertToWorldSpaceAR(Point());
    EXPECT_TRUE(near(at(pixels, join), Rgba(150, 110, 40, 255))) << "the join item";
}

TEST_F(MapPanelsPictureTest, TheWorldMapShowsItsBackgroundTownsAndFigure) {
    // Four background pieces of their own colour on one drawn sheet.
    PngPixels sheet;
    sheet.width = 1400;
    sheet.height = 700;
    const Rgba colours[4] = {Rgba(40, 90, 40, 255), Rgba(40, 70, 110, 255), Rgba(110, 90, 50, 255),
                             Rgba(90, 50, 90, 255)};
    for (int y = 0; y < sheet.height; ++y) {
        // Pixels are pushed row by row from the top. The two comparisons pick the quarter: x =
        // 800, y = 400 gives 1 * 2 + 1 = 3, the lower right colour.
        for (int x = 0; x < sheet.width; ++x) sheet.pixels.push_back(colours[(y >= 350) * 2 + (x >= 700)]);
    }
    ASSERT_TRUE(testing_support::writePngFile(writablePath() + "world_bg.png", sheet));
    std::string frames;
    for (int piece = 1; piece <= 4; ++piece) {
        // Pieces 1 to 4 start at (0,0), (700,0), (0,350) and (700,350). A frame of 676 x 348 stays
        // inside its 700 x 350 quarter, so no piece picks up a neighbour's colour.
        const int x = (piece - 1) % 2 * 700, y = (piece - 1) / 2 * 350;
        frames += "<key>world_0" + std::to_string(piece) + ".png</key><dict><key>frame</key><string>{{" +
                  std::to_string(x) + "," + std::to_string(y) + "},{676,348}}</string></dict>";
    }
    writeFile("world_bg.plist", R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>frames</key>)"
                                "<dict>" + frames + "</dict><key>metadata</key><dict><key>format</key><integer>2"
                                "</integer><key>textureFileName</key><string>world_bg.png</string></dict></dict></plist>");
    map_testing::MapSpec spec = map_testing::MapSpec::ground(20, 40).with("bname", "world");
    spec.sheets = {"world_bg"};
    std::string text = spec.plist();
    // The marker is 25 characters long, so the key goes in right after the opening dict. The plist
    // text must contain it: find() would otherwise return npos, and npos + 25 wraps round to 24.
    text.insert(text.find("<key>maparray</key><dict>") + 25, "<key>src</key><string>world_towns</string>");
    // rfind takes the last closing pair, which makes the build list the final entry of the
    // outermost dict. Its two pids are the map ids checked in the loop below.
    text.insert(text.rfind("</dict></plist>"),
                "<key>build</key><array><dict><key>x</key><string>236</string><key>y</key><string>150</string>"
                "<key>pid</key><string>town</string><key>tit</key><string>town_a.png</string></dict>"
                "<dict><key>x</key><string>428</string><key>y</key><string>214</string><key>pid</key>"
                "<string>field</string><key>tit</key><string>town_b.png</string></dict></array>");
    writeFile("worldMap.plist", text);
    setMapInfo(R"({"mapId":"town","baseMapId":"town","serialCode":"T1","open":true})");
    // The reply has to be in place before the map opens. Its two links lead to the same ids as the
    // build list, "town" and "field".
    replyGame("mapInfo", StandInReply::ok(gameReply(
                             0, R"({"links":[{"id":1,"sourceX":3,"sourceY":9,"targetMapInfo":{"baseMapId":"town",)"
                                R"("serialCode":"T1"}},{"id":2,"sourceX":6,"sourceY":13,"targetMapInfo":)"
                                R"({"baseMapId":"field","serialCode":"F1"}}]})")));

    MultiLayerScene* scene = startScene();
    scene->onOpenWorldMap();
    // Time is stepped both before and after the wait, so that the view can open, the reply can
    // arrive and its result can be drawn before the shot.
    stepSeconds(0.9f);
    ASSERT_TRUE(waitForReplies());
    stepSeconds(1.4f);
    ASSERT_NE(WorldMap::instance(), nullptr);
    WorldMapLayer* layer = WorldMap::instance()->getWorldMapLayer();
    const PngPixels pixels = shot("world_map.png");

    // Half the content size is the middle of the item in its own coordinates, so the result does
    // not depend on its anchor point.
    auto onScreen = [layer](WorldMapItem* town) {
        const engine::Size size = town->getContentSize();
        return town->convertToWorldSpace(Point(size.width / 2, size.height / 2));
    };
    for (engine::Object* item : *layer->getWorldMapItem()) {
        auto* town = static_cast<WorldMapItem*>(item);
        const Point centre = onScreen(town);
        SCOPED_TRACE(town->getStrMapID());
        // Checked before the pixel is read, because a centre outside the design area would index
        // outside the frame.
        ASSERT_TRUE(centre.x > 0 && centre.x < 480 && centre.y > 0 && centre.y < 320) << centre.x << "," << centre.y;
        EXPECT_TRUE(near(at(pixels, centre), town->getStrMapID() == "town" ? Rgba(200, 180, 60, 255)
                                                                            : Rgba(200, 120, 60, 255)));
    }
    // The map's bottom-left piece where nothing stands on it, the close button.
    EXPECT_TRUE(near(at(pixels, Point(470, 310)), colours[0]) || near(at(pixels, Point(470, 310)), colours[1]))
        << "a top piece at the top right";
    EXPECT_TRUE(near(at(pixels, Point(480 - 20, 20)), Rgba(200, 60, 60, 255))) << "the close button";
}

}  // namespace
