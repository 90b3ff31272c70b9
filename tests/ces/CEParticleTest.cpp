// Particle effects of the widget library (running only in the scene, following a
// node, circling a point), the vertex-z actions and the tool tip.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "ces/CEParticle/CEParticleSystemQuad.h"
#include "ces/CEParticle/CEToolTip.h"
#include "ces/CEParticle/CEVertexZ.h"
#include "engine/actions/CompositeActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/Texture.h"
#include "engine/text/TtfLabel.h"
#include "support/EngineFixture.h"

using namespace engine;
using ce::CEFollowingParticle;
using ce::CEParticleSystemQuad;
using ce::CERotatingParticle;
using testing_support::kFrame;

namespace {

// 64 particles living 0.5 s, emitted for ever: two per 1/64 s frame.
constexpr const char* kRing = "ces/particle_ring.plist";
// A full turn of 360 degrees takes 360 / 3.90625 = 92.16 frames at this speed, so a circle never
// ends exactly on a frame; the tests below count on that.
constexpr float kDegreesPerFrame = 250 * kFrame;  // 3.90625, exact in binary
constexpr float kRadiansPerDegree = 3.14159265358979323846f / 180;

class CEParticleTest : public testing_support::EngineFixture {
protected:
    // Puts the frame in the shared cache, where the code under test finds it by name, so it has to
    // run before the call that uses the name. The rectangle is meant to lie within the 64 x 64
    // texture.
    static void addFrame(const char* name, const Rect& rect) {
        SpriteFrameCache::getInstance()->addSpriteFrame(
            SpriteFrame::createWithTexture(Texture::createWithPixelSize(64, 64), rect), name);
    }
};

// ---- running only in the scene -----------------------------------------------------

TEST_F(CEParticleTest, SystemNeverAddedEmitsNothing) {
    CEParticleSystemQuad* system = CEParticleSystemQuad::create(kRing);
    ASSERT_NE(system, nullptr);
    // The object from create() is held by the pool alone, and that reference goes while frames are
    // stepped. This one keeps the parentless system alive for the checks; the release at the end
    // balances it.
    system->retain();
    stepFrames(60);
    EXPECT_EQ(system->particleCount(), 0u);
    EXPECT_EQ(system->getElapsed(), 0);
    // Not being registered with the scheduler is the reason for the zeros above: the system is not
    // updated at all, rather than updated without emitting.
    EXPECT_FALSE(Director::getInstance()->getScheduler()->hasUpdate(system));
    system->release();
}

TEST_F(CEParticleTest, SystemAgesOnlyWhileInTheScene) {
    CEParticleSystemQuad* system = CEParticleSystemQuad::create(kRing);
    ASSERT_NE(system, nullptr);
    Node* holder = Node::create();
    holder->retain();  // off the scene between frames
    // The holder owns the system from here on, so one retain on the holder keeps both alive.
    holder->addChild(system);
    stepFrames(10);
    EXPECT_EQ(system->getElapsed(), 0) << "a parent off the scene does not run it";

    runningScene()->addChild(holder);
    stepFrames(4);
    // Exact comparison is fine here, because 1/64 and its small multiples have no rounding in
    // binary. Four frames at two particles each give 8, and with a life of 32 frames none has died
    // yet.
    EXPECT_EQ(system->getElapsed(), 4 * kFrame);
    EXPECT_EQ(system->particleCount(), 8u);

    // Passing false removes the holder without a cleanup, so the missing update checked next must
    // come from leaving the scene.
    holder->removeFromParentAndCleanup(false);
    EXPECT_FALSE(Director::getInstance()->getScheduler()->hasUpdate(system));
    stepFrames(10);
    EXPECT_EQ(system->getElapsed(), 4 * kFrame) << "off the scene it stops ageing";
    runningScene()->addChild(holder);
    // Released only after the scene has taken the holder again; doing it before addChild would
    // destroy the holder and the system with it.
    holder->release();
    step();
    // The count resumes at 4 and adds this one frame; the 10 frames spent off the scene are not
    // caught up.
    EXPECT_EQ(system->getElapsed(), 5 * kFrame) << "and goes on when it is back";
}

TEST_F(CEParticleTest, TextureFromASpriteFrame) {
    // The rectangle starts away from the origin and is smaller than the texture, so a system that
    // took the whole texture would fail the rectangle check.
    addFrame("spark.png", Rect(8, 4, 16, 16));
    CEParticleSystemQuad* system = CEParticleSystemQuad::create(kRing);
    ASSERT_NE(system, nullptr);
    system->setTextureWithFrameName("spark.png");
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName("spark.png");
    EXPECT_EQ(system->getTexture(), frame->getTexture());
    EXPECT_EQ(system->getTextureRect(), Rect(8, 4, 16, 16));

    // Cleared here so that the count of 1 below belongs to the failing call alone.
    AssertState::reset();
    system->setTextureWithFrameName("no_such_frame.png");
    EXPECT_EQ(AssertState::count(), 1);
    EXPECT_TRUE(LogSink::contains("Assert failed: setTextureWithFrameName"));
    EXPECT_EQ(system->getTexture(), frame->getTexture()) << "an unknown frame leaves the texture";
}

// A list that cannot be loaded gives null from all three factories, so a caller has to check the
// result before adding it to a parent.
TEST_F(CEParticleTest, MissingListGivesNoSystem) {
    EXPECT_EQ(CEParticleSystemQuad::create("ces/no_such_particles.plist"), nullptr);
    EXPECT_EQ(CEFollowingParticle::create("ces/no_such_particles.plist", nullptr), nullptr);
    EXPECT_EQ(CERotatingParticle::create("ces/no_such_particles.plist", 10), nullptr);
}

// ---- following a node --------------------------------------------------------------

TEST_F(CEParticleTest, FollowsItsTargetAcrossParents) {
    // The target's anchor point, not its position, is followed; the two parents
    // lie apart, one of them scaled.
    Node* targetParent = Node::create();
    targetParent->setPosition(100, 50);
    Node* target = Node::create();
    target->setContentSize(Size(20, 10));
    // With this anchor the target's centre, (10, 5) in its own space, sits on its position. In the
    // world that is (100 + 30, 50 + 40) = (130, 90), the point expected below.
    target->setAnchorPoint(Point(0.5f, 0.5f));
    target->setPosition(30, 40);
    targetParent->addChild(target);
    Node* systemParent = Node::create();
    systemParent->setPosition(300, 200);
    systemParent->setScale(2);
    runningScene()->addChild(targetParent);
    runningScene()->addChild(systemParent);

    CEFollowingParticle* system = CEFollowingParticle::create(kRing, target);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTargetNode(), target);
    systemParent->addChild(system);

    // Worked out anew on every call, since the target moves between the checks. World (130, 90)
    // becomes ((130 - 300) / 2, (90 - 200) / 2) = (-85, -55) in the system's parent; after the
    // move it is (-35, -55). Leaving out the parent's offset or scale would give another point.
    auto expected = [&] {
        return systemParent->convertToNodeSpace(target->convertToWorldSpace(target->getAnchorPointInPoints()));
    };
    // The position is brought up to date during a frame, so each change to the target needs a step
    // before it can be checked.
    step();
    EXPECT_EQ(system->getPosition(), expected());
    EXPECT_EQ(system->convertToWorldSpace(Point()), Point(130, 90)) << "at the target's centre in the world";

    target->setPositionX(target->getPositionX() + 100);
    step();
    EXPECT_EQ(system->convertToWorldSpace(Point()), Point(230, 90)) << "100 points further right";
    EXPECT_EQ(system->getPosition(), expected());

    // Without a target it stays where it is.
    system->setTargetNode(nullptr);
    // Moving the target after it was let go makes the check count: a system still following would
    // leave (230, 90).
    target->setPositionX(0);
    step();
    EXPECT_EQ(system->convertToWorldSpace(Point()), Point(230, 90));
}

TEST_F(CEParticleTest, KeepsItsTargetAlive) {
    // The target gets no parent, so once the pool has let go, the system's own reference is what
    // keeps it alive. A system holding a bare pointer would read freed memory in the checks below.
    Node* target = Node::create();
    target->setPosition(40, 60);
    CEFollowingParticle* system = CEFollowingParticle::create(kRing, target);
    ASSERT_NE(system, nullptr);
    runningScene()->addChild(system);
    step();  // the target's own reference goes with the pool
    EXPECT_EQ(system->getTargetNode(), target);
    // Without a parent the target's position is also its place in the world, and the running scene
    // adds no offset of its own.
    EXPECT_EQ(system->getPosition(), Point(40, 60));
}

// ---- circling a point --------------------------------------------------------------

class CERotatingParticleTest : public CEParticleTest {
protected:
    void SetUp() override {
        CEParticleTest::SetUp();
        system_ = CERotatingParticle::create(kRing, 50);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests of this class
        // use system_ without checking it for null.
        ASSERT_NE(system_, nullptr);
        system_->setCenterPoint(Point(200, 100));
        runningScene()->addChild(system_);
    }

    // The angle is in degrees and runs clockwise from the top, which is why x takes the sine and y
    // the cosine: 90 is right, 180 bottom, 270 left and 360 top. It is not wrapped at 360, so
    // callers pass values up to 449.375.
    void expectOnTheCircle(float angle) const {
        EXPECT_FLOAT_EQ(system_->getAngle(), angle);
        const float radians = angle * kRadiansPerDegree;
        EXPECT_NEAR(system_->getPositionX(), 200 + 50 * std::sin(radians), 1e-3);
        EXPECT_NEAR(system_->getPositionY(), 100 + 50 * std::cos(radians), 1e-3);
    }

    // 90 + 92 x 3.90625 = 449.375: the last frame of a circle; the next passes 450.
    static constexpr int kFramesPerCircle = 92;

    // Owned by the running scene, not by the fixture. A test that removes it from the scene must
    // retain it first.
    CERotatingParticle* system_ = nullptr;
};

TEST_F(CERotatingParticleTest, CirclesFromTheRightThroughBottomLeftAndTop) {
    EXPECT_EQ(system_->getRadius(), 50);
    EXPECT_EQ(system_->getAngle(), 90);
    step();
    expectOnTheCircle(90 + kDegreesPerFrame);
    // At 93.90625 degrees the system is at about (249.9, 96.6).
    EXPECT_GT(system_->getPositionX(), 249) << "starts to the right of the centre";
    EXPECT_LT(system_->getPositionY(), 100) << "going down";

    struct Quarter {
        int frames;
        const char* where;
        float x, y;
    };
    // Frames after the start at which the system is nearest to each point.
    const Quarter quarters[] = {{23, "bottom", 200, 50}, {46, "left", 150, 100}, {69, "top", 200, 150}};
    // One frame has already run, while the table counts from the start. The loop therefore steps
    // 22, 23 and 23 frames.
    int stepped = 1;
    for (const Quarter& q : quarters) {
        stepFrames(q.frames - stepped);
        stepped = q.frames;
        expectOnTheCircle(90 + q.frames * kDegreesPerFrame);
        // No frame lands exactly on a quarter, hence the tolerance of 1. Frame 69 is at 359.53
        // degrees, 0.47 short of the top, which on a radius of 50 is about 0.41 points aside.
        EXPECT_NEAR(system_->getPositionX(), q.x, 1) << q.where;
        EXPECT_NEAR(system_->getPositionY(), q.y, 1) << q.where;
    }
    // These 23 frames lead to 449.375 degrees, still below 450, so the system must be circling and
    // emitting.
    stepFrames(kFramesPerCircle - stepped);
    EXPECT_TRUE(system_->isCircling());
    EXPECT_TRUE(system_->isActive());
}

TEST_F(CERotatingParticleTest, PausesOneSecondWithoutNewParticlesThenStartsAgainOnTheRight) {
    stepFrames(kFramesPerCircle);
    const Point last = system_->getPosition();
    // Frame 93 would bring the angle to 453.28. The frame that notices the end does not move the
    // system, so its position stays that of frame 92.
    step();  // past one full circle
    EXPECT_FALSE(system_->isCircling());
    EXPECT_FALSE(system_->isActive()) << "no new particles";
    EXPECT_EQ(system_->getPosition(), last) << "it waits where the circle ended";

    // The replay comes 1.0 s (64 frames) after the frame that ended the circle.
    unsigned before = system_->particleCount();
    // Covers the 63 frames before the replay. Particles live 32 frames, so the count can only fall
    // and reaches 0 well before the loop ends.
    for (int i = 1; i < 64; ++i) {
        step();
        EXPECT_LE(system_->particleCount(), before) << "frame " << i;
        EXPECT_FALSE(system_->isCircling()) << "frame " << i;
        before = system_->particleCount();
    }
    EXPECT_EQ(system_->particleCount(), 0u) << "the last ones have died";
    step();
    EXPECT_TRUE(system_->isCircling());
    EXPECT_TRUE(system_->isActive());
    // The frame of the replay only puts the angle back to its start; the first move comes with the
    // next frame.
    EXPECT_EQ(system_->getAngle(), 90);
    step();
    expectOnTheCircle(90 + kDegreesPerFrame);
    EXPECT_GT(system_->particleCount(), 0u) << "emitting again";
}

TEST_F(CERotatingParticleTest, LeavingTheSceneDropsAPendingReplay) {
    stepFrames(kFramesPerCircle + 1);
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    // Makes sure a replay is really pending; otherwise the same check after the removal would pass
    // without showing anything.
    ASSERT_TRUE(scheduler->isScheduled(SCHEDULE_FN(CERotatingParticle::replayParticle), system_));
    // Removal drops the scene's reference, and the system is still examined afterwards.
    system_->retain();
    system_->removeFromParentAndCleanup(false);
    EXPECT_FALSE(scheduler->isScheduled(SCHEDULE_FN(CERotatingParticle::replayParticle), system_));
    EXPECT_FALSE(scheduler->hasUpdate(system_));
    // Longer than the 64 frames of the pause, so a replay left behind would have come by now.
    stepFrames(100);
    EXPECT_FALSE(system_->isActive()) << "no replay off the scene";
    system_->release();
}

// ---- vertex z ----------------------------------------------------------------------

TEST_F(CEParticleTest, VertexZToMovesTheDepthToItsValue) {
    Node* node = Node::create();
    node->setVertexZ(5);
    runningScene()->addChild(node);
    // The action starts from the depth the node has, not from 0: after half the time it is at 5 +
    // (25 - 5) / 2 = 15.
    node->runAction(ce::CEVertexZTo::create(1.0f, 25));
    stepFrames(32);
    EXPECT_FLOAT_EQ(node->getVertexZ(), 15);
    stepFrames(32);
    EXPECT_FLOAT_EQ(node->getVertexZ(), 25);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(CEParticleTest, VertexZByTwiceInSequenceAndBack) {
    Node* node = Node::create();
    node->setVertexZ(-3);
    runningScene()->addChild(node);
    ce::CEVertexZBy* by = ce::CEVertexZBy::create(1.0f, 10);
    by->retain();  // reversed after the frames
    // copyAction hands the caller a reference of its own, which must be given back: by autorelease
    // here, by release in the test of copies below.
    ce::CEVertexZBy* again = copyAction(by);
    ASSERT_NE(again, nullptr);
    again->autorelease();
    node->runAction(Sequence::create(by, again));
    // Two actions of 64 frames each: -3 + 10 + 10 = 17.
    stepFrames(128);
    EXPECT_FLOAT_EQ(node->getVertexZ(), 17) << "20 higher";

    Action* back = by->reverse();
    by->release();
    // Has to hold before the static_cast below, which does not check the type itself.
    ASSERT_NE(dynamic_cast<ce::CEVertexZBy*>(back), nullptr);
    EXPECT_EQ(static_cast<ce::CEVertexZBy*>(back)->getDuration(), 1.0f);
    node->runAction(back);
    stepFrames(64);
    EXPECT_FLOAT_EQ(node->getVertexZ(), 7) << "back by 10";
}

TEST_F(CEParticleTest, VertexZCopiesCarryDurationAndValue) {
    ce::CEVertexZTo* to = ce::CEVertexZTo::create(2.0f, 30);
    to->setTag(7);
    ce::CEVertexZTo* toCopy = copyAction(to);
    ce::CEVertexZBy* byCopy = copyAction(ce::CEVertexZBy::create(0.5f, -4));
    ASSERT_NE(toCopy, nullptr);
    ASSERT_NE(byCopy, nullptr);
    EXPECT_EQ(dynamic_cast<ce::CEVertexZBy*>(toCopy), nullptr);
    EXPECT_EQ(toCopy->getDuration(), 2.0f);
    EXPECT_EQ(toCopy->getTag(), 7);
    EXPECT_EQ(byCopy->getDuration(), 0.5f);

    Node* a = Node::create();
    Node* b = Node::create();
    // Both nodes start at the same depth, so the end values tell the two kinds apart: one goes to
    // 30 whatever the start, the other to 10 - 4 = 6.
    a->setVertexZ(10);
    b->setVertexZ(10);
    runningScene()->addChild(a);
    runningScene()->addChild(b);
    a->runAction(toCopy);
    b->runAction(byCopy);
    // The nodes hold their running actions by now, so the references from copyAction can go.
    toCopy->release();
    byCopy->release();
    // Long enough for the slower action of 2 s; the other ends after 32 frames and its node keeps
    // the depth reached.
    stepFrames(128);
    EXPECT_FLOAT_EQ(a->getVertexZ(), 30) << "the copy goes to the same value";
    EXPECT_FLOAT_EQ(b->getVertexZ(), 6) << "the copy moves by the same amount";
}

// ---- tool tip ----------------------------------------------------------------------

TEST_F(CEParticleTest, ToolTipFrameIsFifteenWiderAndTwelveHigherThanItsText) {
    addFrame("tip_bg.png", Rect(0, 0, 30, 30));
    const Rgb colour(200, 250, 250);
    ce::CEToolTip* tip = ce::CEToolTip::createWithFrameName("Attack +12", "tip_bg.png", 8, colour);
    ASSERT_NE(tip, nullptr);
    // The parts are looked up by class among the tip's nodes, so this finds the right one as long
    // as the tip has one label and one background.
    TtfLabel* label = testing_support::findByClass<TtfLabel>(tip);
    NineSlice* background = testing_support::findByClass<NineSlice>(tip);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(label->getString(), "Attack +12");
    EXPECT_EQ(label->getFontName(), "Arial");
    EXPECT_EQ(label->getFontSize(), 8);
    EXPECT_EQ(label->getColor(), colour);
    EXPECT_EQ(label->getHorizontalAlignment(), kAlignLeft);

    const Size text = label->getContentSize();
    // The size of the text depends on the font, so the frame is worked out from the measured
    // label. A width of 0 would let the checks below pass without any text laid out.
    ASSERT_GT(text.width, 0);
    const Size frame(text.width + 15, text.height + 12);
    EXPECT_EQ(background->getContentSize(), frame);
    EXPECT_EQ(tip->getContentSize(), frame);
    EXPECT_EQ(label->getPosition(), Point(frame.width / 2, frame.height / 2)) << "the text at the frame's centre";
    EXPECT_EQ(background->getPosition(), Point(frame.width / 2, frame.height / 2));
    EXPECT_EQ(tip->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_FALSE(tip->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(tip->getPosition(), Point(0, 0));

    ce::CEToolTip* empty = ce::CEToolTip::createWithFrameName("", "tip_bg.png", 8, colour);
    ASSERT_NE(empty, nullptr);
    // The margins are all that is left: 0 + 15 by 0 + 12.
    EXPECT_EQ(empty->getContentSize(), Size(15, 12)) << "an empty text leaves the frame alone";
    EXPECT_EQ(ce::CEToolTip::createWithFrameName("x", "no_such_frame.png", 8, colour), nullptr);
}

}  // namespace
