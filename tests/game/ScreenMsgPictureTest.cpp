// The screen messages drawn: a picture banner whose light adds to what lies below
// it, the bulletin's strip cutting its line at the clip's edges, and the other kinds
// (tips, a toast, an effect label, award tiles) on one frame. With
// ZELK_SCREENSHOT_DIR set the frames are also written there, to be looked at.

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "PictureTestSupport.h"
#include "ScreenTestSupport.h"
#include "engine/base/Array.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "game/controller/ScreenMsgController.h"
#include "game/util/ViewManager.h"
#include "game/view/AchievementNotificationItem.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/RTLabel.h"

using engine::Point;
using engine::Rgba;
using picture_test::at;
using picture_test::picture;
using testing_support::kFrame;
using testing_support::PngPixels;

namespace {

const Rgba kBackdrop(20, 24, 32, 255);
const Rgba kBanner(200, 40, 40, 255);
const Rgba kStrip(60, 60, 140, 255);
const Rgba kLine(40, 220, 90, 255);

bool near(const Rgba& got, int r, int g, int b) {
    return std::abs(got.r - r) <= 3 && std::abs(got.g - g) <= 3 && std::abs(got.b - b) <= 3;
}

class ScreenMsgPictureTest : public picture_test::Drawing<screen_test::ScreenFixture> {
protected:
    void SetUp() override {
        Drawing::SetUp();
        ce::CEScreenMsg::isShowScreenMsg = true;
        runningScene()->addChild(engine::ColorLayer::create(kBackdrop));
        frame("levelup.png", picture(120, 40, kBanner, Rgba(120, 20, 20, 255), 2));
        frame("scroll_bg_9scale.png", picture(40, 18, kStrip, kStrip, 0));
        frame("bulletin_line.png", picture(600, 12, kLine, kLine, 0));
        frame("bg_rect_007_hl.png", picture(220, 64, Rgba(70, 50, 40, 230), Rgba(150, 120, 60, 255), 2));
        frame("icon_ achievement.png", picture(30, 30, Rgba(220, 180, 40, 255), Rgba(120, 90, 20, 255), 2));
        frame("tile_bg_001.png", picture(36, 36, Rgba(60, 60, 70, 255), Rgba(110, 110, 120, 255), 2));
        messages = ViewManager::getInstance()->getScreenMsgController();
        runningScene()->addChild(messages->getView(), 10, 1111);
    }
    void stepSeconds(float seconds) { stepFrames(static_cast<int>(std::lround(seconds / kFrame))); }

    ScreenMsgController* messages = nullptr;
};

TEST_F(ScreenMsgPictureTest, ABannersLightAddsToWhatLiesBelowAndItsPictureCoversIt) {
    messages->showImgScreenMsg(kImgMsgLevelUp);
    // Shown at 0.05 s; the light is full and three times its size from 0.45 to 0.7 s.
    stepSeconds(0.6f);
    const PngPixels pixels = shot("screen_msg_banner.png");
    // The banner's centre: (0.5 W, 0.639 H) of 960 x 640.
    const Point centre(480, 409);
    EXPECT_EQ(at(pixels, centre), kBanner);
    // Light (100, 100, 100) tinted (255, 220, 180), added to the backdrop.
    const Rgba lit = at(pixels, Point(centre.x + 75, centre.y));
    EXPECT_TRUE(near(lit, 20 + 100, 24 + 86, 32 + 71)) << int(lit.r) << "," << int(lit.g) << "," << int(lit.b);
    EXPECT_EQ(at(pixels, Point(centre.x + 110, centre.y)), kBackdrop) << "beyond the light";
}

TEST_F(ScreenMsgPictureTest, TheBulletinsStripCutsItsLineAtTheClipsEdges) {
    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("bulletin_line.png");
    ASSERT_NE(line, nullptr);
    messages->showScrollInfo(line);
    // The strip: 460 x 18 around (480, 570); the clip 420 wide, from x 270 to 690.
    // After 5 s at 40 points a second the line starts 200 left of the clip's right end.
    stepSeconds(5.0f);
    const PngPixels pixels = shot("screen_msg_bulletin.png");
    EXPECT_EQ(at(pixels, Point(600, 570)), kLine);
    EXPECT_EQ(at(pixels, Point(700, 570)), kStrip) << "cut at the clip's right edge";
    EXPECT_EQ(at(pixels, Point(480, 570)), kStrip) << "not yet there";
    EXPECT_EQ(at(pixels, Point(720, 570)), kBackdrop) << "beyond the strip";
}

TEST_F(ScreenMsgPictureTest, TipsAToastAnEffectLabelAndAwardTilesShowTogether) {
    messages->showMultiScreenMsg("Found 3 Herbs", engine::Rgb(0, 255, 0));
    messages->showMultiScreenMsg("Beat the Wolf", engine::Rgb(0, 255, 0));
    AchievementNotificationItem* toast = AchievementNotificationItem::create();
    toast->getAchievementName()->setString("First Steps");
    toast->getAchievementPoint()->setString("10");
    messages->showAchievementMsg(toast);
    messages->showReportMsg(RTLabel::create("<font color='#ffdd00' size='14'>+120</font>"), Point(700, 200));
    engine::Array* tiles = engine::Array::create();
    for (int i = 0; i < 2; ++i) {
        GridTileItem* tile = GridTileItem::create();
        tile->setBgImage(engine::SpriteFrameCache::getInstance()->spriteFrameByName("tile_bg_001.png"));
        tiles->addObject(tile);
    }
    messages->showGridTileItemMsg(tiles);
    // The first tip has risen in, the label pops, the second tile drops.
    stepSeconds(1.7f);
    const PngPixels pixels = shot("screen_msg_kinds.png");
    // The toast stands at (0.5 W, 0.25 H), its frame 220 x 64 around it.
    EXPECT_NE(at(pixels, Point(480 - 100, 160)), kBackdrop);
}

}  // namespace
