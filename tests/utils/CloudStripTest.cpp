/*
 * Checks where the two copies of a cloud strip start, how they drift and wrap, and what happens
 * when the strip leaves the scene or its picture is missing. The fixture loads the clouds sheet
 * and notes the visible size; a case then makes a strip, hands it to show() to join the running
 * scene, advances time with step() and reads the copies back as children 0 and 1. The layout and
 * drift suites run the same checks over the login strip and both directions of the role screen's.
 */
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/Texture.h"
#include "support/EngineFixture.h"
#include "utils/LoginYunSprite.h"
#include "utils/ZQUtils.h"

using engine::Point;
using engine::Sprite;
using testing_support::kFrame;

namespace {

class CloudStripTest : public testing_support::EngineFixture {
protected:
    std::string resourceRoot() const override { return std::string(TEST_FIXTURE_DIR) + "/utils"; }

    void SetUp() override {
        EngineFixture::SetUp();
        // Must come before a strip is made: without these frames both create functions return
        // null.
        ZQUtils::addSpriteFramesByPlist("clouds");
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        width_ = visible.width;
        height_ = visible.height;
    }

    // Passes null through so that the caller can stop with an ASSERT; an ASSERT in here would not
    // compile, since it returns void from a function that has a result.
    CloudStrip* show(CloudStrip* strip) {
        EXPECT_NE(strip, nullptr);
        if (strip) runningScene()->addChild(strip);
        return strip;
    }
    static Sprite* copy(CloudStrip* strip, unsigned index) {
        return static_cast<Sprite*>(strip->getChildren()->objectAtIndex(index));
    }

    float width_ = 0;
    float height_ = 0;
};

struct LayoutCase {
    const char* what;
    // A function and not a finished strip, because the case values are built before SetUp has the
    // engine and the sheet ready.
    std::function<CloudStrip*()> make;
    const char* frame;
    // Points between the screen's top edge and the picture's top edge.
    float drop;
    float secondX;  // in visible widths
    bool mirrored;
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.what; }

class CloudLayout : public CloudStripTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(CloudLayout, TwoCopiesAScreenWidthApartAtTheTop) {
    const LayoutCase& c = GetParam();
    CloudStrip* strip = show(c.make());
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->getChildrenCount(), 2u);
    const float h = copy(strip, 0)->getContentSize().height;
    ASSERT_GT(h, 0.0f);
    // The anchor is at half height, so y is the picture's middle: 640 high, a picture of 100 and a
    // drop of 15 give 640 - 50 - 15 = 575.
    const float y = height_ - h / 2 - c.drop;
    const Point at[] = {Point(0, y), Point(c.secondX * width_, y)};
    for (unsigned i = 0; i < 2; ++i) {
        Sprite* sprite = copy(strip, i);
        EXPECT_EQ(sprite->getFrameName(), c.frame) << i;
        EXPECT_EQ(sprite->getPosition(), at[i]) << i;
        EXPECT_EQ(sprite->getAnchorPoint(), Point(0, 0.5f)) << i;
        EXPECT_EQ(sprite->getZOrder(), 0) << i;
        EXPECT_EQ(sprite->getTag(), int(i)) << i;
        EXPECT_TRUE(sprite->getTexture()->isAntiAlias()) << i;
    }
    EXPECT_FALSE(copy(strip, 0)->isFlipX());
    EXPECT_EQ(copy(strip, 1)->isFlipX(), c.mirrored);
}

INSTANTIATE_TEST_SUITE_P(
    Strips, CloudLayout,
    testing::Values(LayoutCase{"login", [] { return static_cast<CloudStrip*>(LoginYunSprite::create()); },
                               "logyun.png", 0, -1, false},
                    LayoutCase{"role screen, leftwards",
                               [] { return static_cast<CloudStrip*>(LoginYunSpriteA::createLS(15, true)); }, "b1.png",
                               15, 1, true},
                    LayoutCase{"role screen, rightwards",
                               [] { return static_cast<CloudStrip*>(LoginYunSpriteA::createLS(90, false)); }, "b1.png",
                               90, -1, true}));

TEST_F(CloudStripTest, OneSixtiethOfASecondMovesTheLoginStripAQuarterPointLess) {
    CloudStrip* strip = show(LoginYunSprite::create());
    step(1.0f / 60);
    // 1.2 x 0.2 x 60 points per second.
    EXPECT_NEAR(copy(strip, 0)->getPositionX(), -0.24f, 1e-5);
    // The second copy started at -W and is put back ahead at once.
    EXPECT_NEAR(copy(strip, 1)->getPositionX(), width_ - 0.24f, 1e-3);
}

struct DriftCase {
    const char* what;
    std::function<CloudStrip*()> make;
    float speed;  // points per second, signed
};

void PrintTo(const DriftCase& c, std::ostream* out) { *out << c.what; }

class CloudDrift : public CloudStripTest, public testing::WithParamInterface<DriftCase> {};

TEST_P(CloudDrift, CopiesStayOnScreenAndAScreenWidthApartOverAnyNumberOfFrames) {
    const DriftCase& c = GetParam();
    CloudStrip* strip = show(c.make());
    ASSERT_NE(strip, nullptr);
    const float start = copy(strip, 0)->getPositionX();
    const bool leftwards = c.speed < 0;
    // Long enough to wrap each copy several times; quarter-second frames.
    const float dt = 0.25f;
    // Three full rounds of two widths each, at four frames a second: 960 points at 7.2 a second
    // take about 800 s, or 3,200 frames.
    const int frames = 4 * int(std::ceil(3 * 2 * width_ / std::fabs(c.speed)));
    for (int frame = 1; frame <= frames; ++frame) {
        step(dt);
        for (unsigned i = 0; i < 2; ++i) {
            const float x = copy(strip, i)->getPositionX();
            if (leftwards) {
                // A copy at -W and one at W are both just off screen and one wrap apart, so only
                // one of the two ends may belong to the range. It is the end the copy drifts
                // towards.
                ASSERT_TRUE(x >= -width_ && x < width_) << "copy " << i << " at " << x << ", frame " << frame;
            } else {
                ASSERT_TRUE(x > -width_ && x <= width_) << "copy " << i << " at " << x << ", frame " << frame;
            }
        }
        // Each copy wraps on its own, so a wrap by anything but two widths would show here as a
        // gap or an overlap.
        const float apart = std::fabs(copy(strip, 0)->getPositionX() - copy(strip, 1)->getPositionX());
        ASSERT_NEAR(apart, width_, 0.01f) << "frame " << frame;
    }
    // Where the first copy must be: its start moved by speed x time, wrapped.
    const double span = 2.0 * width_;
    // Shifts the range to start at 0, takes the remainder and shifts back. With W = 960, a move of
    // -1000 from 0 gives -40; fmod keeps the sign, so 1920 is added, and 1880 - 960 = 920.
    double expected = std::fmod(start + c.speed * dt * frames + width_, span);
    if (expected < 0) expected += span;
    expected -= width_;
    EXPECT_NEAR(copy(strip, 0)->getPositionX(), expected, 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    Strips, CloudDrift,
    testing::Values(DriftCase{"login", [] { return static_cast<CloudStrip*>(LoginYunSprite::create()); }, -14.4f},
                    DriftCase{"role screen, leftwards",
                              [] { return static_cast<CloudStrip*>(LoginYunSpriteA::createLS(15, true)); }, -7.2f},
                    DriftCase{"role screen, rightwards",
                              [] { return static_cast<CloudStrip*>(LoginYunSpriteA::createLS(90, false)); }, 7.2f}));

TEST_F(CloudStripTest, ALongFrameStillLeavesTheCopiesOnScreen) {
    CloudStrip* strip = show(LoginYunSpriteA::createLS(15, false));
    // With a width of 960 this is more than three spans of 1,920, so taking off one span would not
    // do: the first copy has to land at 7,200 - 7,680 = -480.
    step(1000);  // 7,200 points in one go
    for (unsigned i = 0; i < 2; ++i) {
        const float x = copy(strip, i)->getPositionX();
        EXPECT_TRUE(x > -width_ && x <= width_) << x;
    }
}

TEST_F(CloudStripTest, LeavingTheScreenDropsTheCopiesAndStopsForGood) {
    CloudStrip* strip = show(LoginYunSprite::create());
    // Keeps the strip alive between leaving the scene and being added again; the release at the
    // end pairs with it.
    strip->retain();
    strip->removeFromParentAndCleanup(false);
    EXPECT_EQ(strip->getChildrenCount(), 0u);
    runningScene()->addChild(strip);
    step();
    EXPECT_EQ(strip->getChildrenCount(), 0u);
    strip->release();
}

TEST_F(CloudStripTest, AMissingPictureMakesNoStrip) {
    engine::SpriteFrameCache::getInstance()->removeAllFrames();
    // Cleared so that the names found below can only come from the two failed creations.
    engine::LogSink::clear();
    EXPECT_EQ(LoginYunSprite::create(), nullptr);
    EXPECT_TRUE(engine::LogSink::contains("logyun.png"));
    EXPECT_EQ(LoginYunSpriteA::createLS(15, true), nullptr);
    EXPECT_TRUE(engine::LogSink::contains("b1.png"));
}

}  // namespace
