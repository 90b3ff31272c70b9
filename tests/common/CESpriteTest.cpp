/*
 * Checks the sides and corners a sprite reports for its position, content size and anchor, and how
 * its create functions treat missing frames and a real image.
 */
#include <gtest/gtest.h>

#include "common/ce/CESprite.h"
#include "support/EngineFixture.h"

using engine::Point;
using testing_support::EngineFixture;

namespace {

using CESpriteTest = EngineFixture;

// The sides use the anchor factor on both sides of the position, and ignore the scale.
TEST_F(CESpriteTest, SidesAndCornersFollowTheAnchorFactor) {
    struct Case {
        Point anchor;
        float left, right, bottom, top;
    };
    // Position (100, 50), content 40 × 20.
    const Case cases[] = {
        {{0.5f, 0.5f}, 80, 120, 40, 60},
        {{0, 0}, 100, 100, 50, 50},
        {{1, 1}, 60, 140, 30, 70},
        {{0.25f, 0.75f}, 90, 110, 35, 65},
    };
    // Each side lies size × anchor away from the position. For anchor (0.25, 0.75) that is 40 ×
    // 0.25 = 10 and 20 × 0.75 = 15, giving 90 to 110 and 35 to 65.
    for (const Case& c : cases) {
        CESprite* sprite = CESprite::create();
        sprite->setTextureRect(engine::Rect(0, 0, 40, 20));
        sprite->setPosition(100, 50);
        // If the scale counted, the centred case would run from 40 to 160 instead of 80 to 120.
        sprite->setScale(3);
        sprite->setAnchorPoint(c.anchor);
        SCOPED_TRACE(testing::Message() << "anchor (" << c.anchor.x << ", " << c.anchor.y << ")");
        EXPECT_FLOAT_EQ(sprite->getLeftSide(), c.left);
        EXPECT_FLOAT_EQ(sprite->getRightSide(), c.right);
        EXPECT_FLOAT_EQ(sprite->getBottomSide(), c.bottom);
        EXPECT_FLOAT_EQ(sprite->getTopSide(), c.top);
        EXPECT_EQ(sprite->getTopLeft(), Point(c.left, c.top));
        EXPECT_EQ(sprite->getTopRight(), Point(c.right, c.top));
        EXPECT_EQ(sprite->getBottomLeft(), Point(c.left, c.bottom));
        EXPECT_EQ(sprite->getBottomRight(), Point(c.right, c.bottom));
    }
}

TEST_F(CESpriteTest, IsMadeLikeTheEnginesSprites) {
    // An unknown frame name and a null frame both give null, not an empty sprite.
    EXPECT_EQ(CESprite::createWithSpriteFrameName("nowhere.png"), nullptr);
    EXPECT_EQ(CESprite::createWithSpriteFrame(nullptr), nullptr);
    CESprite* sprite = CESprite::create(std::string(TEST_FIXTURE_DIR) + "/common/images/tile.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(64, 32));
    // The distance is 2 × 64 × anchor, so it equals the width only because a new sprite's anchor
    // is 0.5.
    EXPECT_FLOAT_EQ(sprite->getRightSide() - sprite->getLeftSide(), 64);
}

}  // namespace
