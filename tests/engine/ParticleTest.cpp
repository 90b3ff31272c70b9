// Particle systems: what is read from the list, the deterministic count model
// (emission, duration, stop, reset), finishing and auto-removal, and the rule that
// a system off the running scene neither ages nor emits.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Create.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Texture.h"
#include "engine/sprite/TextureCache.h"
#include "support/EngineFixture.h"

using namespace engine;
using testing_support::EngineFixture;
using testing_support::kFrame;

namespace {

// 50 particles living 1 s (± 0.5 s), emitted for 2 s: 50 a second.
constexpr const char* kSparkle = "engine/sparkle.plist";

// Frames of the harness's exact frame time in `seconds`.
int framesIn(float seconds) { return static_cast<int>(seconds / kFrame); }

// Tests count particles at exact points in time. advanceTo takes a point on the system's own
// clock, not a length: from 0.5 s, advanceTo(system, 1.5f) steps 1 s of frames. A time already
// passed cannot be reached, except after a reset.
class ParticleTest : public EngineFixture {
protected:
    // A system of the sparkle list on the running scene.
    ParticleSystem* addSparkle() {
        ParticleSystem* system = ParticleSystem::create(kSparkle);
        // A fatal gtest assertion cannot stand in a function that returns a value, so a failed
        // load is recorded here and the caller gets null.
        EXPECT_NE(system, nullptr);
        if (system) runningScene()->addChild(system);
        return system;
    }
    // Steps until `seconds` have passed since the system was added.
    void advanceTo(ParticleSystem* system, float seconds) { stepFrames(framesIn(seconds - system->getElapsed())); }
};

TEST_F(ParticleTest, ReadsTheSettingsAndKeepsTheList) {
    ParticleSystem* system = ParticleSystem::create(kSparkle);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTotalParticles(), 50u);
    EXPECT_EQ(system->getDuration(), 2);
    EXPECT_EQ(system->getLife(), 1);
    EXPECT_EQ(system->getLifeVar(), 0.5f);
    EXPECT_EQ(system->getPosVar(), Point(7, 3));
    EXPECT_EQ(system->getPositionType(), ParticleSystem::kPositionTypeFree);
    EXPECT_FALSE(system->isAutoRemoveOnFinish());
    // Active only means that emission is not stopped; with no scene yet, the count is still zero.
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->particleCount(), 0u);
    // The whole list stays readable after loading; this setting is taken straight from it.
    EXPECT_EQ(system->getDictionary()->valueForKey("speed")->floatValue(), 40);

    // The image beside the list is its texture.
    EXPECT_EQ(system->getTextureFileName(), "digits.png");
    // Fatal, because the lines below dereference the texture.
    ASSERT_NE(system->getTexture(), nullptr);
    // The same pointer as the cache hands out, so the texture is shared rather than loaded a
    // second time.
    EXPECT_EQ(system->getTexture(), TextureCache::getInstance()->textureFor("engine/digits.png"));
    // Without a rectangle of its own the system shows the whole texture.
    EXPECT_EQ(system->getTextureRect(), Rect(Point(), system->getTexture()->getContentSize()));
}

TEST_F(ParticleTest, AListNamingAFrameInsteadOfAnImageLeavesTheTextureToTheGame) {
    // The list names no image that exists beside it and gives no duration, which then reads as
    // infinity.
    const std::string plist = writeFile("fog.plist",
                                        "<plist><dict><key>maxParticles</key><real>10</real>"
                                        "<key>textureFileName</key><string>fog_frame.png</string></dict></plist>");
    ParticleSystem* system = ParticleSystem::create(plist);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTexture(), nullptr);
    EXPECT_EQ(system->getDuration(), ParticleSystem::kDurationInfinity);
    // A name without an image is a normal case here, so it must not be logged.
    EXPECT_FALSE(LogSink::contains("fog_frame.png"));

    Texture* texture = Texture::createWithPixelSize(64, 32);
    system->setTextureWithRect(texture, Rect(8, 4, 16, 16));
    EXPECT_EQ(system->getTexture(), texture);
    EXPECT_EQ(system->getTextureRect(), Rect(8, 4, 16, 16));
}

TEST_F(ParticleTest, AMissingOrEmptyListGivesNone) {
    EXPECT_EQ(ParticleSystem::create("engine/none.plist"), nullptr);
    EXPECT_TRUE(LogSink::contains("ParticleSystem: cannot read \"engine/none.plist\""));

    // The file exists but breaks off after a key, so it gets a different warning from the missing
    // file above.
    const std::string broken = writeFile("broken.plist", "<plist><dict><key>maxParticles</key>");
    EXPECT_EQ(ParticleSystem::create(broken), nullptr);
    EXPECT_TRUE(LogSink::contains("holds no settings"));
}

// A list is a data file: its numbers may be anything, its texture name too.
TEST_F(ParticleTest, NumbersOutOfRangeAndTextureNamesLeavingTheFolderAreHeldIn) {
    // The numbers are kept as text so that "nan" and "1e30" reach the parser exactly as a list
    // would hold them.
    struct Case {
        const char* name;
        const char* maxParticles;
        const char* lifespan;
        unsigned total;
        unsigned count;  // after 1 s
    };
    // 4294967295 is the largest 32-bit unsigned value: 1e30 is held there, while nan and -3 become
    // 0. The last two rows keep their total of 50 but have no living particle after 1 s, because
    // the life span is next to nothing or no number.
    const Case cases[] = {
        {"a count beyond any", "1e30", "1", 4294967295u, 4294967295u},
        {"a count that is no number", "nan", "1", 0, 0},
        {"a negative count", "-3", "1", 0, 0},
        {"a life span next to nothing", "50", "1e-30", 50, 0},
        {"a life span that is no number", "50", "nan", 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string plist = writeFile("odd.plist", std::string("<plist><dict><key>maxParticles</key><real>") +
                                                             c.maxParticles + "</real><key>particleLifespan</key><real>" +
                                                             c.lifespan + "</real></dict></plist>");
        ParticleSystem* system = ParticleSystem::create(plist);
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->getTotalParticles(), c.total);
        runningScene()->addChild(system);
        advanceTo(system, 1.0f);
        EXPECT_EQ(system->particleCount(), c.count);
        // Taken off with clean-up so that one case's system does not keep running during the next.
        system->removeFromParentAndCleanup(true);
    }

    // A real image is put where both names lead: "../digits.png" seen from the fx folder, and the
    // path that writeFile returned. A missing texture therefore comes from refusing the name, not
    // from a missing file.
    const std::string picture = writeFile("digits.png", testing_support::fixtureBytes("engine/digits.png"));
    for (const std::string& name : {std::string("../digits.png"), picture}) {
        SCOPED_TRACE(name);
        LogSink::clear();
        const std::string plist = writeFile(
            "fx/out.plist", "<plist><dict><key>textureFileName</key><string>" + name + "</string></dict></plist>");
        ParticleSystem* system = ParticleSystem::create(plist);
        // A refused texture name costs only the texture; the system is still made.
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->getTexture(), nullptr);
        EXPECT_TRUE(LogSink::contains("the particle texture \"" + name + "\" named by"));
    }
}

TEST_F(ParticleTest, ASystemNeverAddedEmitsNothing) {
    ParticleSystem* system = ParticleSystem::create(kSparkle);
    // No parent holds the system yet, so the test keeps its own reference while frames run.
    system->retain();
    stepFrames(framesIn(1));
    EXPECT_EQ(system->particleCount(), 0u);
    EXPECT_EQ(system->getElapsed(), 0);
    EXPECT_TRUE(system->isActive());

    // Added later it starts from its beginning.
    runningScene()->addChild(system);
    stepFrames(framesIn(0.5f));
    // 0.5 s at 50 a second gives 25. Had the second spent off the scene counted, there would be
    // 50.
    EXPECT_EQ(system->particleCount(), 25u);
    system->release();
}

TEST_F(ParticleTest, CountsWhatWasEmittedInTheLastLifeSpan) {
    ParticleSystem* system = addSparkle();
    struct Case {
        float at;
        unsigned count;
        bool active;
    };
    // Emitting 50 a second for 2 s, each living 1 s.
    const Case cases[] = {
        {0.25f, 12, true},   // 12.5 emitted so far
        {0.5f, 25, true},    //
        {1.0f, 50, true},    // the first ones die as new ones come
        {1.75f, 50, true},   //
        {2.0f, 50, false},   // the duration is over
        {2.5f, 25, false},   // only those of the last half second live
        {3.0f, 0, false},    //
    };
    // The rows must be in ascending time, since stepping only goes forward.
    for (const Case& c : cases) {
        advanceTo(system, c.at);
        // Compared without tolerance, which works only because the frame times add up to these
        // points exactly.
        EXPECT_EQ(system->getElapsed(), c.at);
        // At 2.5 s those alive were emitted between 1.5 s and 2 s: 0.5 x 50 = 25. Fractions are
        // cut, so 12.5 counts as 12.
        EXPECT_EQ(system->particleCount(), c.count) << "at " << c.at;
        EXPECT_EQ(system->isActive(), c.active) << "at " << c.at;
    }
    // Finished once stopped for life + variance; without auto-remove it stays.
    EXPECT_FALSE(system->isFinished());
    // The count is already 0 at 3 s, but the system waits for the longest possible life after its
    // stop at 2 s: 2 + 1 + 0.5 = 3.5 s.
    advanceTo(system, 3.5f);
    EXPECT_TRUE(system->isFinished());
    EXPECT_EQ(system->getParent(), runningScene());
}

TEST_F(ParticleTest, ASmallerTotalEmitsMoreSlowlyAndCapsTheCount) {
    ParticleSystem* system = addSparkle();
    // The rate is the total over the life span, here 5 a second. After 0.5 s that is 2.5, cut to
    // 2; after 1.5 s, 7.5 were emitted but only the last second's 5 are alive.
    system->setTotalParticles(5);
    advanceTo(system, 0.5f);
    EXPECT_EQ(system->particleCount(), 2u);
    advanceTo(system, 1.5f);
    EXPECT_EQ(system->particleCount(), 5u);
}

TEST_F(ParticleTest, StopLetsTheParticlesDieAndResetStartsAfresh) {
    ParticleSystem* system = addSparkle();
    // Removes the list's own end at 2 s, leaving stopSystem as the only thing that ends emission.
    system->setDuration(ParticleSystem::kDurationInfinity);
    advanceTo(system, 0.5f);
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    advanceTo(system, 1.0f);
    // All 25 were emitted before the stop at 0.5 s and the oldest is only now 1 s old. At 1.25 s
    // those from 0.25 s to 0.5 s are left: 12.5, cut to 12.
    EXPECT_EQ(system->particleCount(), 25u);
    advanceTo(system, 1.25f);
    EXPECT_EQ(system->particleCount(), 12u);
    advanceTo(system, 1.5f);
    EXPECT_EQ(system->particleCount(), 0u);
    // No particle is left, but only 1 s of the required 1.5 s has passed since the stop.
    EXPECT_FALSE(system->isFinished());

    // Sets the clock back to 0, so the times below count from here.
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->particleCount(), 0u);
    EXPECT_EQ(system->getElapsed(), 0);
    advanceTo(system, 0.25f);
    EXPECT_EQ(system->particleCount(), 12u);
    advanceTo(system, 5.0f);  // never stops by itself
    // Past the list's 2 s, which shows that the reset kept the infinite duration.
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->particleCount(), 50u);
}

TEST_F(ParticleTest, AutoRemoveTakesTheFinishedSystemOffWithCleanUp) {
    ParticleSystem* system = addSparkle();
    system->setDuration(0.5f);
    system->setAutoRemoveOnFinish(true);
    system->setTag(1000);
    // The scene drops its reference on auto-removal; this one keeps the pointer valid for the
    // checks after it.
    system->retain();

    // Stopped at 0.5 s, finished 1.5 s later.
    advanceTo(system, 2.0f - kFrame);
    // One frame short of 2 s it is still attached, so the removal belongs to the very next step.
    EXPECT_EQ(system->getParent(), runningScene());
    step();
    EXPECT_EQ(system->getParent(), nullptr);
    // The lookup by tag shows that the scene's child list let go of it too, not just the parent
    // pointer.
    EXPECT_EQ(runningScene()->getChildByTag(1000), nullptr);
    // Cleaned up: back on a scene, it does not age any more.
    runningScene()->addChild(system);
    const float elapsed = system->getElapsed();
    stepFrames(10);
    EXPECT_EQ(system->getElapsed(), elapsed);
    system->release();
}

TEST_F(ParticleTest, OffTheSceneWithoutCleanUpItPausesAndGoesOnWhenBack) {
    ParticleSystem* system = addSparkle();
    system->retain();
    advanceTo(system, 0.25f);
    // Passing false keeps the update registered, so it resumes on return, unlike after the
    // clean-up in the test above.
    system->removeFromParentAndCleanup(false);
    stepFrames(framesIn(1));
    EXPECT_EQ(system->getElapsed(), 0.25f);
    runningScene()->addChild(system);
    advanceTo(system, 0.5f);
    // 0.25 s before and 0.25 s after the break make 0.5 s, hence 25; the second away adds nothing.
    EXPECT_EQ(system->particleCount(), 25u);
    system->release();
}

using Order = std::vector<std::string>;

// Game systems override the update (to follow a node, to circle) and call this one.
class CountingSystem : public ParticleSystem {
public:
    static CountingSystem* create(const char* plist, Order* order) {
        CountingSystem* system = new CountingSystem();
        // Set before the system can be updated, because update uses the list without a null check.
        // The list belongs to the test and must outlive the system.
        system->order_ = order;
        return autoreleased(system, system->initWithFile(plist));
    }
    void update(float dt) override {
        ++updates;
        // Three updaters write once per frame, so the first three entries are the order within the
        // first frame.
        if (order_->size() < 3) order_->push_back("system");
        // The base update runs the count model; without this call the system would neither age nor
        // emit.
        ParticleSystem::update(dt);
    }
    int updates = 0;

private:
    Order* order_ = nullptr;
};

class UpdatingNode : public Node {
public:
    static UpdatingNode* create(const char* name, Order* order) {
        UpdatingNode* node = new UpdatingNode();
        node->name_ = name;
        node->order_ = order;
        return autoreleased(node, node->init());
    }
    void update(float) override {
        if (order_->size() < 3) order_->push_back(name_);
    }

private:
    const char* name_ = "";
    Order* order_ = nullptr;
};

TEST_F(ParticleTest, ASubclassUpdateRunsAtPriorityOneAndDrivesTheModel) {
    Order order;
    // The node of priority 2 is added and scheduled first, so the expected order can only come
    // from priorities.
    UpdatingNode* late = UpdatingNode::create("priority 2", &order);
    UpdatingNode* early = UpdatingNode::create("priority 0", &order);
    runningScene()->addChild(late);
    runningScene()->addChild(early);
    late->scheduleUpdateWithPriority(2);
    // The test never schedules this one: the system registers its own update, which must fall
    // between 0 and 2.
    CountingSystem* system = CountingSystem::create(kSparkle, &order);
    ASSERT_NE(system, nullptr);
    early->scheduleUpdateWithPriority(0);
    runningScene()->addChild(system);

    stepFrames(framesIn(0.5f));
    EXPECT_EQ(order, (Order{"priority 0", "system", "priority 2"}));
    // Exactly one update per frame, so the system is not scheduled twice.
    EXPECT_EQ(system->updates, framesIn(0.5f));
    EXPECT_EQ(system->particleCount(), 25u);

    const std::string line = system->description();
    EXPECT_NE(line.find("particles=25 total=50"), std::string::npos) << line;
    system->setPositionType(ParticleSystem::kPositionTypeGrouped);
    system->stopSystem();
    EXPECT_NE(system->description().find("stopped positionType=2"), std::string::npos);
}

}  // namespace
