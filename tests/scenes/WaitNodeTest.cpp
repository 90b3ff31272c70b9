/*
 * Drives the waiting indicator frame by frame and checks its three looks, its layout and the wave
 * its dots run. Each test starts from one indicator that SetUp adds to the running scene, and
 * reads it back through its child list, where index 0 is the caption and 1 to 3 are the dots. The
 * sprite sheet has to be loaded before the indicator is created, since pictures are found by frame
 * name. Time passes only through the fixture's stepping calls, so positions can be compared with
 * fixed times, give or take whole frames.
 */
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/Texture.h"
#include "scenes/map/WaitNode.h"
#include "support/EngineFixture.h"
#include "utils/ZQUtils.h"

using engine::Point;
using engine::Sprite;
using testing_support::kFrame;

namespace {

class WaitNodeTest : public testing_support::EngineFixture {
protected:
    std::string resourceRoot() const override { return std::string(TEST_FIXTURE_DIR) + "/scenes"; }

    void SetUp() override {
        EngineFixture::SetUp();
        ZQUtils::addSpriteFramesByPlist("wait");
        node_ = WaitNode::create();
        ASSERT_NE(node_, nullptr);
        runningScene()->addChild(node_);
        width_ = engine::Director::getInstance()->getVisibleSize().width;
    }

    Sprite* child(unsigned index) const { return static_cast<Sprite*>(node_->getChildren()->objectAtIndex(index)); }
    Sprite* caption() const { return child(0); }
    Sprite* dot(int i) const { return child(1 + i); }
    std::array<float, 3> heights() const {
        return {dot(0)->getPositionY(), dot(1)->getPositionY(), dot(2)->getPositionY()};
    }
    // The comparison with 0 is exact: a dot that lands a fraction off the line counts as still in
    // the air, here and in the take-off test.
    bool allOnTheBaseLine() const {
        for (int i = 0; i < 3; ++i) {
            if (dot(i)->getPositionY() != 0) return false;
        }
        return true;
    }

    // The caption in the middle, the dots 3 points after its right edge and 9 apart.
    void expectLaidOut(const char* captionFrame, const char* dotFrame) {
        EXPECT_EQ(caption()->getFrameName(), captionFrame);
        EXPECT_EQ(caption()->getPosition(), Point(width_ / 2, 0));
        const float first = width_ / 2 + caption()->getContentSize().width / 2 + 3;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(dot(i)->getFrameName(), dotFrame) << i;
            EXPECT_EQ(dot(i)->getPosition(), Point(first + 9 * i, 0)) << i;
        }
    }

    WaitNode* node_ = nullptr;
    float width_ = 0;
};

TEST_F(WaitNodeTest, StartsWithTheMapLoadingLookAcrossTheVisibleWidth) {
    ASSERT_EQ(node_->getChildrenCount(), 4u);
    expectLaidOut("wait_loading_map.png", "map_dot.png");
    EXPECT_EQ(caption()->getContentSize().width, 120.0f / engine::Director::getInstance()->getContentScaleFactor());
    EXPECT_EQ(node_->getContentSize(), engine::Size(width_, 0));
    for (unsigned i = 0; i < 4; ++i) {
        ASSERT_NE(child(i)->getTexture(), nullptr);
        EXPECT_TRUE(child(i)->getTexture()->isAntiAlias()) << i;
        EXPECT_EQ(child(i)->getAnchorPoint(), Point(0.5f, 0.5f));
    }
}

TEST_F(WaitNodeTest, EachLookSwitchesThePicturesAndLaysThemOutAgain) {
    node_->doSetAutoFight();
    expectLaidOut("wait_auto_battle.png", "path_dot.png");
    node_->doSetAutoPath();
    expectLaidOut("wait_auto_path.png", "path_dot.png");
    node_->doSetMapLoading();
    expectLaidOut("wait_loading_map.png", "map_dot.png");
}

TEST_F(WaitNodeTest, MissingPicturesLeaveTheSpritesAsTheyWere) {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("path_dot.png");
    engine::LogSink::clear();
    // The caption's picture is still loaded and the dots' is not, so one call has to change the
    // caption and leave the dots. The log was cleared just before, which ties the message to this
    // call.
    node_->doSetAutoPath();
    EXPECT_TRUE(engine::LogSink::contains("path_dot.png"));
    EXPECT_EQ(caption()->getFrameName(), "wait_auto_path.png");
    EXPECT_EQ(dot(0)->getFrameName(), "map_dot.png");

    // Nothing loaded at all: an indicator with empty pictures, still usable.
    engine::SpriteFrameCache::getInstance()->removeAllFrames();
    WaitNode* bare = WaitNode::create();
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getChildrenCount(), 4u);
    // No expectation follows; starting the wave on sprites without a picture simply has to run
    // through.
    bare->doPlayerAction(true);
}

TEST_F(WaitNodeTest, TheDotsJumpOneAfterAnotherInAnEndlessWave) {
    node_->doPlayerAction(true);
    // Frames at which a dot leaves the base line.
    std::vector<std::pair<int, int>> takeOffs;  // (frame, dot)
    std::array<float, 3> before = heights();
    EXPECT_TRUE(allOnTheBaseLine());
    // 192 frames have to cover the ninth take-off at 2.1 s together with its tolerance.
    for (int frame = 1; frame <= 3 * 64; ++frame) {
        step();
        const std::array<float, 3> y = heights();
        int inTheAir = 0;
        for (int i = 0; i < 3; ++i) {
            ASSERT_GE(y[i], 0.0f) << "frame " << frame;
            ASSERT_LE(y[i], 12.0f) << "frame " << frame;
            // Only the change from the line into the air is recorded, so a dot that stays up for
            // several frames counts once per jump.
            if (before[i] == 0 && y[i] > 0) takeOffs.emplace_back(frame, i);
            if (y[i] > 0) ++inTheAir;
            ASSERT_LE(dot(i)->numberOfRunningActions(), 1u);
        }
        // A dot takes off as the one before it tops out: never all three up.
        ASSERT_LE(inTheAir, 2) << "frame " << frame;
        before = y;
    }

    // The first dot waits 0.2 s, each takes 0.1 s up, and after the third one's
    // 0.05 s down and 0.3 s rest the wave starts again: 0.85 s a round. Each
    // hand-over may take a frame.
    const double expected[] = {0.2, 0.3, 0.4, 1.05, 1.15, 1.25, 1.9, 2.0, 2.1};
    ASSERT_GE(takeOffs.size(), 9u);
    for (size_t k = 0; k < 9; ++k) {
        EXPECT_EQ(takeOffs[k].second, int(k % 3)) << "take-off " << k;
        EXPECT_NEAR(takeOffs[k].first * kFrame, expected[k], (k + 2) * kFrame) << "take-off " << k;
    }
}

TEST_F(WaitNodeTest, StoppingPutsEveryDotBackOnTheBaseLine) {
    node_->doPlayerAction(true);
    // Stopping while the second dot is up catches the wave in the middle of a hand-over, when a
    // pending step could still start the third dot. The 64 frames stepped after the stop would
    // show such a late start.
    ASSERT_TRUE(runUntil([this] { return dot(1)->getPositionY() > 0; }));
    node_->doPlayerAction(false);
    EXPECT_TRUE(allOnTheBaseLine());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dot(i)->numberOfRunningActions(), 0u) << i;
    stepFrames(64);
    EXPECT_TRUE(allOnTheBaseLine());
    expectLaidOut("wait_loading_map.png", "map_dot.png");
}

TEST_F(WaitNodeTest, StartingTwiceRestartsTheWaveFromTheFirstDot) {
    node_->doPlayerAction(true);
    // The second and third dots are both off the line only around the third one's take-off, so the
    // restart has to bring two dots down at once. The second start comes with no frame in between
    // and must not leave a second action on the first dot.
    ASSERT_TRUE(runUntil([this] { return dot(2)->getPositionY() > 0 && dot(1)->getPositionY() > 0; }));
    node_->doPlayerAction(true);
    node_->doPlayerAction(true);
    EXPECT_TRUE(allOnTheBaseLine());
    EXPECT_EQ(dot(0)->numberOfRunningActions(), 1u);
    EXPECT_EQ(dot(1)->numberOfRunningActions(), 0u);
    EXPECT_EQ(dot(2)->numberOfRunningActions(), 0u);

    // The first dot waits 0.2 s and rises alone; the others follow only after it.
    int frames = 0;
    while (dot(0)->getPositionY() == 0 && frames < 64) {
        step();
        ++frames;
    }
    EXPECT_NEAR(frames * kFrame, 0.2, 2 * kFrame);
    EXPECT_EQ(dot(1)->getPositionY(), 0.0f);
    EXPECT_EQ(dot(2)->getPositionY(), 0.0f);
}

}  // namespace
