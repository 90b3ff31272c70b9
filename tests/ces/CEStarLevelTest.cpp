/*
 * Checks a row of star sprites: its layout, how an amount fills it, what bad input gives, and how
 * the extra star over the next empty place blinks. SetUp registers three small frames in the
 * shared sprite frame cache, and the tests build their rows from those names. Layout, filling and
 * bad input are tested without a scene, while the blink test adds the row to the running scene and
 * advances time by hand. Expected positions come from starCentre and the filled pattern is read
 * back through row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ces/CEStarLevel/CEStarLevel.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/Texture.h"
#include "support/EngineFixture.h"

using namespace engine;
using ce::CEStarLevel;
using testing_support::EngineFixture;

namespace {

const char* const kStar = "icon_star_001_marked.png";
const char* const kEmpty = "icon_star_001_none.png";
const char* const kOtherStar = "icon_star_002_marked.png";
// A star is 10 × 12 points untrimmed.
const Size kStarSize(10, 12);

// Frames have to be in the cache before a test creates a row, so SetUp registers them after the
// engine fixture is up.
class CEStarLevelTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Texture* texture = Texture::createWithPixelSize(40, 12);
        for (const char* name : {kStar, kEmpty, kOtherStar}) {
            // Compares pointers, not text, which works because the list copies these very
            // constants. The frames sit side by side on the 40 wide texture, at x 0, 10 and 20.
            const float x = name == kStar ? 0 : name == kEmpty ? 10 : 20;
            SpriteFrameCache::getInstance()->addSpriteFrame(
                SpriteFrame::createWithTexture(texture, Rect(x, 0, kStarSize.width, kStarSize.height)), name);
        }
    }

    // The frame each star shows, star 1 first: '*' full, '.' empty.
    static std::string row(CEStarLevel* level) {
        // Anything but the empty frame counts as full, so kOtherStar also reads as '*'. The
        // blinking star carries the tag after the last star and is left out.
        std::string shown;
        for (unsigned tag = 1; tag <= level->getCount(); ++tag) {
            auto* star = static_cast<Sprite*>(level->getChildByTag(static_cast<int>(tag)));
            shown += star->getFrameName() == kEmpty ? '.' : '*';
        }
        return shown;
    }
    // Star 1 is centred at 10 × 0.5 + 0.1 = 5.1 and star 2 at 15.2, a step of 10.1.
    static Point starCentre(unsigned i) { return Point(kStarSize.width * (i - 0.5f) + 0.1f * i, kStarSize.height / 2); }
};

TEST_F(CEStarLevelTest, StarsStandAStarWidthAndATenthApart) {
    CEStarLevel* level = CEStarLevel::createWithFrameName(kStar, kEmpty, 5);
    ASSERT_NE(level, nullptr);
    // Five stars and the blinking one, which takes tag 6 and a higher z order so that it draws
    // over the star it covers.
    EXPECT_EQ(level->getChildrenCount(), 6u);
    for (unsigned i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        Node* star = level->getChildByTag(static_cast<int>(i));
        ASSERT_NE(star, nullptr);
        EXPECT_EQ(star->getZOrder(), 0);
        EXPECT_FLOAT_EQ(star->getPositionX(), starCentre(i).x);
        EXPECT_FLOAT_EQ(star->getPositionY(), starCentre(i).y);
    }
    Sprite* next = level->getNextStar();
    EXPECT_EQ(next->getTag(), 6);
    EXPECT_EQ(next->getZOrder(), 1);
    EXPECT_EQ(next->getPosition(), level->getChildByTag(1)->getPosition());
    EXPECT_EQ(next->getFrameName(), kStar);
    EXPECT_EQ(row(level), ".....");
    EXPECT_EQ(level->getCurAmount(), 0u);

    // Five widths of 10 and four gaps of 0.1.
    EXPECT_FLOAT_EQ(level->getContentSize().width, 50.4f);
    EXPECT_FLOAT_EQ(level->getContentSize().height, 12);
    EXPECT_EQ(level->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_FALSE(level->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(level->getTexture(), level->getStarFrame()->getTexture());
}

TEST_F(CEStarLevelTest, TheAmountFillsStarsAndMovesTheBlinkingStarOverTheNext) {
    CEStarLevel* level = CEStarLevel::createWithFrameName(kStar, kEmpty, 5);
    ASSERT_NE(level, nullptr);
    struct Case {
        unsigned amount;
        std::string row;
        bool nextShown;
        unsigned nextOver;  // the star the blinking one covers
    };
    // The cases run in order on one row, so the amount both rises and falls, and the blinking star
    // must show again after the full row hid it. A nextOver of 0 goes with a hidden star and isn't
    // checked.
    const Case cases[] = {
        {2, "**...", true, 3},
        {5, "*****", false, 0},
        {1, "*....", true, 2},
        {0, ".....", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        level->setCurAmount(c.amount);
        EXPECT_EQ(level->getCurAmount(), c.amount);
        EXPECT_EQ(row(level), c.row);
        EXPECT_EQ(level->getNextStar()->isVisible(), c.nextShown);
        if (c.nextShown) {
            EXPECT_EQ(level->getNextStar()->getPosition(), level->getChildByTag(static_cast<int>(c.nextOver))->getPosition());
        }
        EXPECT_EQ(level->getNextStar()->getFrameName(), kStar);
    }

    // A new star frame shows on the full stars and the blinking one.
    level->setCurAmount(2);
    // With an amount of 2, star 1 is full and takes the new frame, while star 3 is empty and must
    // keep its own.
    level->setStarFrame(SpriteFrameCache::getInstance()->spriteFrameByName(kOtherStar));
    EXPECT_EQ(static_cast<Sprite*>(level->getChildByTag(1))->getFrameName(), kOtherStar);
    EXPECT_EQ(static_cast<Sprite*>(level->getChildByTag(3))->getFrameName(), kEmpty);
    EXPECT_EQ(level->getNextStar()->getFrameName(), kOtherStar);
}

TEST_F(CEStarLevelTest, UnknownFramesOrNoStarsMakeNoRow) {
    struct Case {
        const char* star;
        const char* empty;
        unsigned count;
    };
    // Each case has a single fault: an unknown star frame, an unknown empty frame, or a count of
    // zero.
    const Case cases[] = {{"no_such_star.png", kEmpty, 3}, {kStar, "no_such_empty.png", 3}, {kStar, kEmpty, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.star << " " << c.empty << " " << c.count);
        // The assert count adds up across cases, so it is cleared for the 1 below to belong to
        // this case alone.
        AssertState::reset();
        EXPECT_EQ(CEStarLevel::createWithFrameName(c.star, c.empty, c.count), nullptr);
        EXPECT_EQ(AssertState::count(), 1);
    }
}

TEST_F(CEStarLevelTest, TheNextStarBlinksOnceASecondWhileInTheScene) {
    CEStarLevel* level = CEStarLevel::createWithFrameName(kStar, kEmpty, 3);
    ASSERT_NE(level, nullptr);
    Sprite* next = level->getNextStar();
    // Not blinking before it enters the scene.
    EXPECT_EQ(next->numberOfRunningActions(), 0u);
    runningScene()->addChild(level);
    EXPECT_EQ(next->getOpacity(), 0);

    // Opacity at the end of each 1/16 s, over two cycles: fading in 0 to 0.2 s,
    // full to 0.5 s, fading out to 0.7 s, gone to 1.0 s.
    std::vector<int> seen;
    // 32 steps of 1/16 s make two seconds. A sixteenth is exact in binary, so the step times add
    // up without rounding.
    for (int i = 0; i < 32; ++i) {
        step(1.0f / 16);
        seen.push_back(next->getOpacity());
    }
    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        // Entry k holds the opacity after (k + 1)/16 s of this cycle, so at[3] is at 4/16 = 0.25
        // s.
        const int* at = &seen[cycle * 16];
        EXPECT_GT(at[0], 0);      // 0.0625 s: fading in
        EXPECT_LT(at[0], 255);
        EXPECT_EQ(at[3], 255);    // 0.25 s
        EXPECT_EQ(at[6], 255);    // 0.4375 s
        EXPECT_LT(at[9], 255);    // 0.625 s: fading out
        EXPECT_GT(at[9], 0);
        EXPECT_EQ(at[11], 0);     // 0.75 s
        EXPECT_EQ(at[14], 0);     // 0.9375 s
    }

    // Off the scene it is hidden and still, and starts over when it comes back.
    level->retain();
    // The retain above keeps the row alive once the scene drops it. Passing false asks for no
    // cleanup, so the blink has to stop because the row leaves the scene.
    level->removeFromParentAndCleanup(false);
    EXPECT_EQ(next->getOpacity(), 0);
    EXPECT_EQ(next->numberOfRunningActions(), 0u);
    runningScene()->addChild(level);
    level->release();
    // A cycle begun afresh is past its 0.2 s fade in by now, so the star is fully opaque.
    step(0.25f);
    EXPECT_EQ(next->getOpacity(), 255);
}

}  // namespace
