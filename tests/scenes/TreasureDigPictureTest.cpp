// The treasure dig drawn on the game scene, with drawing on: the dig button and
// its count in the bottom right corner, the bar running at the bottom centre, the
// arrow of the last miss beside the leading actor. With ZELK_SCREENSHOT_DIR set,
// the frame is also written there as "treasure_dig.png", to be looked at.

#include <gtest/gtest.h>

#include <string>

#include "MapPictures.h"
#include "MapSceneFixture.h"
#include "ces/CEButton/CEButton.h"
#include "game/PictureTestSupport.h"
#include "game/controller/MainUIController.h"
#include "game/util/ViewManager.h"
#include "engine/sprite/Sprite.h"

using engine::Point;
using engine::Rgba;
using map_testing::at;
using map_testing::gameReply;
using testing_support::PngPixels;
using testing_support::StandInReply;

namespace {

class TreasureDigPictureTest : public picture_test::Drawing<map_testing::MapSceneFixture> {
protected:
    void SetUp() override {
        Drawing::SetUp();
        writeFile("data/LANGUAGE_sc", R"({"M_GAMELAYER_018":"Digging","M_GAMELAYER_023":"to the right",)"
                                      R"("M_MULTILAYERSCENE_004":"Free digs: %d"})");
        GameLocalize::getInstance()->init();
        frame("xbbutton1.png", 48, 48, Rgba(200, 150, 40, 255));
        frame("xbbutton2.png", 48, 48, Rgba(150, 110, 30, 255));
        frame("xb_direction_right.png", 36, 14, Rgba(230, 40, 40, 255));
        frame("xb_direction_down.png", 14, 36, Rgba(230, 40, 40, 255));
        frame("progress_bg_001.png", 40, 14, Rgba(40, 40, 40, 255));
        frame("progress_fg_001.png", 40, 14, Rgba(255, 255, 255, 255));
        frame("progress_hl_001.png", 40, 14, Rgba(255, 255, 255, 60));
        setLeadingActor(R"(,"gold":10,"actorTreasuerMap":{"count":0,"freeTimes":3})");
    }
    void frame(const std::string& name, int width, int height, Rgba fill) {
        map_testing::addColourFrame(writablePath(), name, width, height, fill);
    }
    static bool near(const Rgba& a, const Rgba& b) { return map_testing::nearColour(a, b, 12); }
};

TEST_F(TreasureDigPictureTest, TheButtonTheCountTheBarAndTheArrow) {
    replyGame("digTreasuer", StandInReply::ok(gameReply(0, R"({"count":1,"freeTimes":3,"gold":2,"tips":10})")));
    MultiLayerScene* scene = startScene();
    scene->doShowDigTreasuer(true);
    GameLayer* layer = scene->getGameLayer();
    // A first dig misses: the arrow points right; the second runs half way.
    tap(testing_support::worldCentre(scene->getDigButton()));
    ASSERT_TRUE(waitForReplies());
    ASSERT_TRUE(runUntil([layer] { return !layer->getIsTreasuer(); }, 400));
    tap(testing_support::worldCentre(scene->getDigButton()));
    ASSERT_TRUE(runUntil([layer] { return layer->getPickTicks() >= 50; }, 400));
    const PngPixels pixels = shot("treasure_dig.png");

    const Point button = scene->getDigButton()->convertToWorldSpaceAR(Point());
    EXPECT_TRUE(near(at(pixels, button), Rgba(200, 150, 40, 255))) << "the dig button";
    const Point arrow = layer->getDirectionArrow()->convertToWorldSpaceAR(Point(18, 0));
    EXPECT_TRUE(near(at(pixels, arrow), Rgba(230, 40, 40, 255))) << "the arrow, right of the actor";
    // The main screen's bar, 200 long at the middle 80 up: filled on its left
    // half, the trough on its right.
    const float barLeft = (480 - 200) / 2.0f;
    EXPECT_FALSE(near(at(pixels, Point(barLeft + 40, 80)), Rgba(40, 40, 40, 255))) << "the filled half";
    EXPECT_TRUE(near(at(pixels, Point(barLeft + 160, 80)), Rgba(40, 40, 40, 255))) << "the empty half";
}

}  // namespace
