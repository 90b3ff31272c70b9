// The guide mask drawn over a screen, with drawing on: the screen darkened
// everywhere but through the hole over its button, the arrow label beside the hole
// pointing at it from either side, the tip above it, and nothing in the corners.
// With ZELK_SCREENSHOT_DIR set, the frames are also written there as
// "mask_left.png" and "mask_right.png", to be looked at.

#include <cstdint>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "game/PictureTestSupport.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "session/ZQMaskView.h"
#include "support/EngineFixture.h"

using engine::Point;
using engine::Rect;
using engine::Rgba;
using picture_test::at;
using picture_test::picture;
using testing_support::PngPixels;

namespace {

const Rgba kClear(0, 0, 0, 0);
const Rgba kScreen(180, 180, 200, 255);
const Rgba kButton(40, 120, 220, 255);
const Rgba kArrow(255, 160, 0, 255);

// A 134 x 35 arrow pointing right: a shaft from the left edge, the head at the right.
PngPixels arrowPicture() {
    PngPixels png;
    png.width = 134;
    png.height = 35;
    for (int y = 0; y < png.height; ++y) {
        const int fromMiddle = std::abs(y - 17);
        for (int x = 0; x < png.width; ++x) {
            const bool shaft = x < 100 && fromMiddle <= 8;
            const bool head = x >= 100 && (x - 100) <= 34 - 2 * fromMiddle;
            png.pixels.push_back(shaft || head ? kArrow : kClear);
        }
    }
    return png;
}

// Near enough to `expected` in every channel: blending rounds.
bool near(const Rgba& actual, const Rgba& expected) {
    auto close = [](int a, int b) { return std::abs(a - b) <= 2; };
    return close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b);
}

Rgba darkened(const Rgba& colour) {
    auto dark = [](int channel) { return static_cast<uint8_t>(channel * (255 - 150) / 255); };
    return Rgba(dark(colour.r), dark(colour.g), dark(colour.b), 255);
}

class ZQMaskPictureTest : public picture_test::Drawing<testing_support::EngineFixture> {
protected:
    void SetUp() override {
        Drawing::SetUp();
        // The dark layer as the packages have it: flat black at alpha 150; the hole
        // a white box; the label's arrow.
        frame("maska.png", picture(64, 64, Rgba(0, 0, 0, 150), Rgba(0, 0, 0, 150), 0));
        frame("hole_stencil.png", picture(82, 36, Rgba(255, 255, 255, 255), Rgba(255, 255, 255, 255), 0));
        frame("novice_arrow.png", picture(40, 40, Rgba(255, 0, 0, 255), Rgba(255, 0, 0, 255), 0));
        frame("icon_arrow_003.png", arrowPicture());
        frame("button.png", picture(120, 44, kButton, Rgba(20, 60, 110, 255), 2));

        // The screen: its own colour, a button at (400, 300) 120 x 44.
        runningScene()->addChild(engine::ColorLayer::create(kScreen));
        engine::Sprite* button = engine::Sprite::createWithSpriteFrameName("button.png");
        ASSERT_NE(button, nullptr);
        button->setAnchorPoint(Point(0, 0));
        button->setPosition(Point(400, 300));
        runningScene()->addChild(button);

        mask_ = ZQMaskView::create();
        ASSERT_NE(mask_, nullptr);
        runningScene()->addChild(mask_, 1000, 9000);
    }

    // The button with the guide's 2-point inset.
    const Rect hole_{402, 302, 116, 40};
    ZQMaskView* mask_ = nullptr;
};

TEST_F(ZQMaskPictureTest, TheScreenIsDarkButThroughTheHoleAndTheLabelPointsAtIt) {
    mask_->doSetTipInfo("Tap the button");
    mask_->setDirection(ZQMaskView::kDirectionLeft);
    mask_->doSetMaskPosition(hole_, "Dig", true);
    const PngPixels left = shot("mask_left.png");

    // Through the hole the button shows as it is; around it the screen is dark.
    EXPECT_EQ(at(left, Point(460, 322)), kButton);
    EXPECT_EQ(at(left, Point(403, 303)), kButton) << "the hole's own corner";
    EXPECT_TRUE(near(at(left, Point(401, 322)), darkened(Rgba(20, 60, 110, 255)))) << "the button's edge stays dark";
    EXPECT_TRUE(near(at(left, Point(200, 500)), darkened(kScreen)));
    EXPECT_TRUE(near(at(left, Point(2, 2)), darkened(kScreen))) << "no arrow in the corner";
    // The label left of the hole on the target's centre line, its head at the hole
    // (the text is in the shaft's middle).
    EXPECT_TRUE(near(at(left, Point(402 - 134 + 10, 322)), kArrow)) << "the shaft's end";
    EXPECT_TRUE(near(at(left, Point(402 - 3, 322)), kArrow)) << "the head's point";
    EXPECT_TRUE(near(at(left, Point(402 - 134 + 10, 322 + 14)), darkened(kScreen))) << "above the shaft";

    // From the right the icon is mirrored: its head at the hole's right edge.
    mask_->setDirection(ZQMaskView::kDirectionRight);
    mask_->doSetMaskPosition(hole_, "Dig", true);
    const PngPixels right = shot("mask_right.png");
    EXPECT_TRUE(near(at(right, Point(518 + 3, 322)), kArrow)) << "the head's point";
    EXPECT_TRUE(near(at(right, Point(518 + 134 - 10, 322)), kArrow)) << "the shaft's end";
    EXPECT_TRUE(near(at(right, Point(402 - 134 + 10, 322)), darkened(kScreen))) << "gone from the left";
    EXPECT_EQ(at(right, Point(460, 322)), kButton);
}

}  // namespace
