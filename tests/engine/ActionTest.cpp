/*
 * Runs the engine's actions on nodes of a live scene and checks where they leave the nodes, in
 * what order their callbacks fire and when the actions let go. A typical test adds a node under
 * the fixture's root, gives it an action and calls frame(dt), which passes one time step through
 * the director to the running actions. Results are read from node properties, from the journals
 * that Probe and Listener write, or from the captured log. The scene has to be running before an
 * action can advance, so the fixture spends a step of no time on that first. Values that must land
 * exactly are compared for equality, those inside a curve with a tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// %g drops trailing zeros, so progress 0.5 and 1 come out as "p1 update 0.5" and "p1 update 1",
// the form the expected journals are written in. A longer text would be cut at 63 characters, not
// overflow the buffer.
std::string format(const char* name, const char* what, float t) {
    char text[64];
    std::snprintf(text, sizeof text, "%s %s %g", name, what, static_cast<double>(t));
    return text;
}

// An interval action that writes its protocol into a journal.
class Probe : public IntervalAction {
public:
    // The name and the journal are kept as bare pointers, so both have to outlive the probe: pass
    // a string literal and the fixture's journal. The caller gets an autoreleased object and
    // retains it to keep it.
    static Probe* create(const char* name, float duration, Journal* journal) {
        Probe* probe = new Probe();
        probe->name_ = name;
        probe->journal_ = journal;
        probe->initWithDuration(duration);
        probe->autorelease();
        return probe;
    }
    // The base class runs first, so the action is already started when the entry is written.
    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        journal_->push_back(std::string(name_) + " start");
    }
    // Keeps the progress exactly as received. Wrapped in an ease, the probe thus shows what the
    // curve made of the time put in.
    void update(float t) override {
        last = t;
        journal_->push_back(format(name_, "update", t));
    }
    void stop() override {
        journal_->push_back(std::string(name_) + " stop");
        IntervalAction::stop();
    }
    // Starts at a value that no tested curve produces, so an update that never arrived cannot pass
    // for progress 0.
    float last = -1;

private:
    const char* name_ = "";
    Journal* journal_ = nullptr;
};

// The call target of call-functions: notes each call and can act on the scene.
class Listener : public Object {
public:
    void a() { journal.push_back("a"); }
    void b() { journal.push_back("b"); }
    void c() { journal.push_back("c"); }
    // Reads the node after removing it: it lives until the pass ends.
    void removeNode(Node* node) {
        // Removal with clean-up also stops the node's actions, among them the sequence that is
        // making this very call, so its later parts must not run.
        node->removeFromParentAndCleanup(true);
        journal.push_back(node->getParent() ? "still attached" : "removed");
    }
    // The entry comes before the stop, which ends the action this call was made from.
    void stopAll(Node* node) {
        journal.push_back("stop all");
        node->stopAllActions();
    }
    // Stops everything on the node and runs `rerun` on it again from inside its step.
    void restart(Node* node) {
        journal.push_back("restart");
        // The stop has to come first: an action that still runs on the node is refused by
        // runAction, and the round would not start over.
        node->stopAllActions();
        node->runAction(rerun);
    }
    void startOther() {
        journal.push_back("start other");
        // At 10 points a second the distance tells how much time the new action was given: 0 after
        // the pass that added it, 5 after half a second more.
        other->runAction(MoveBy::create(1, Point(10, 0)));
    }
    // Separate from the fixture's journal_, which takes the entries of probes; this one takes
    // those of callbacks.
    Journal journal;
    // A plain pointer that takes no reference. The test sets it before the frame that reaches
    // restart().
    Action* rerun = nullptr;
    // Set by the test before the frame that reaches startOther(), which uses it without a null
    // check.
    Node* other = nullptr;
};

// A node and an action that report their destruction.
using MortalNode = scene_test::Mortal<Node>;
using MortalDelay = scene_test::Mortal<DelayTime>;

// A game-style subclass: copies through the zone, as game actions do.
class VertexZTo : public IntervalAction {
public:
    static VertexZTo* create(float duration, float z) {
        VertexZTo* action = new VertexZTo();
        action->initWithDuration(duration, z);
        action->autorelease();
        return action;
    }
    // Hides the one-argument version of the base class, which it calls for the duration after
    // storing its own end value.
    bool initWithDuration(float duration, float z) {
        end_ = z;
        return IntervalAction::initWithDuration(duration);
    }
    // The new object is wrapped in a zone and handed down, so the base class fills in the shared
    // fields, such as duration and tag, on this same object. The subclass then adds its own field;
    // without that line a copy would keep the default end of 0.
    Object* copyWithZone(Zone* zone) override {
        VertexZTo* copy = copyObjectOf<VertexZTo>(zone);
        Zone base(copy);
        IntervalAction::copyWithZone(&base);
        copy->end_ = end_;
        return copy;
    }
    float end() const { return end_; }

private:
    float end_ = 0;
};

// Runs a scene through the director; frames are the director's frame steps.
class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Log lines outlive a single test. Clearing them keeps a warning from an earlier test from
        // satisfying LogSink::contains in this one.
        LogSink::clear();
        Clock::getInstance().setMode(Clock::Mode::Manual);
        // This reference belongs to the fixture and is given back in TearDown. Call-functions take
        // their own on top.
        listener_ = new Listener();
        Scene* scene = Scene::create();
        root_ = scene;
        Director::getInstance()->runWithScene(scene);
        frame(0);  // the scene enters at the end of this step
        // A node outside a running scene does not advance, so the tests rest on this. A fatal
        // failure here makes the test framework skip the test body but still run TearDown.
        ASSERT_TRUE(root_->isRunning());
    }
    // The director goes first and takes the scene with it, since call-functions on its nodes may
    // still hold references to the listener. Then the fixture drops its own reference, the pools
    // release what is left in them, and the clock returns to its normal state for the next test.
    void TearDown() override {
        Director::destroyInstance();
        listener_->release();
        PoolManager::getInstance().drainAll();
        Clock::reset();
    }

    // One pass of the main loop with dt in seconds. Nothing advances between calls, so a test
    // decides exactly which moments exist.
    void frame(float dt) { Director::getInstance()->mainLoop(dt); }

    // A running child of the root.
    Node* addNode() {
        // The returned pointer is borrowed: the root holds the node. A test that takes the node
        // out of the tree and goes on using it has to retain it first.
        Node* node = Node::create();
        root_->addChild(node);
        return node;
    }

    // The cast turns a pointer to a Listener member into the engine's general callback type.
    // Calling through it is valid because the target passed along with it really is a Listener.
    CallFunc* call(void (Listener::*fn)()) {
        return CallFunc::create(listener_, static_cast<CallFn>(fn));
    }
    // Like call(), for callbacks that are handed the node on which the action runs.
    CallFuncN* callN(void (Listener::*fn)(Node*)) {
        return CallFuncN::create(listener_, static_cast<CallNodeFn>(fn));
    }

    // Borrowed from the director and dangling once TearDown has destroyed it.
    Node* root_ = nullptr;
    Listener* listener_ = nullptr;
    Journal journal_;
};

}  // namespace

// ---- Interval actions

TEST_F(ActionTest, FirstStepCountsItsWholeDtAndToActionsLandExactly) {
    Node* node = addNode();
    // Values whose naive start + (end - start) * 1 misses the end in float.
    node->setPosition(0.7f, 1.1f);
    const Point end(0.1f, 3.3f);
    node->runAction(MoveTo::create(1, end));
    // A single step covers the whole duration. If the first step merely marked the start time, the
    // node would still stand at its old place and the action would still be running.
    frame(1);
    EXPECT_EQ(node->getPosition(), end);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);

    Node* other = addNode();
    other->runAction(MoveBy::create(1, Point(100, 0)));
    // A quarter of the 100 points is 25. The other coordinate is compared exactly, since a move of
    // 0 must not disturb it.
    frame(0.25f);
    EXPECT_FLOAT_EQ(other->getPositionX(), 25);
    EXPECT_EQ(other->getPositionY(), 0);  // an unchanged coordinate stays exact
}

namespace {

// The properties the actions change, for comparing nodes.
struct NodeState {
    Point position;
    float scaleX, scaleY, rotation;
    int opacity;
    Rgb color;
    float cameraRadius, cameraZ;

    // The values are matched to the fields by position. Several neighbours are floats, so swapping
    // two of them would still compile and make the tests compare the wrong properties.
    static NodeState of(Node* node) {
        Camera* camera = node->getCamera();
        return {node->getPosition(), node->getScaleX(), node->getScaleY(), node->getRotation(),
                node->getOpacity(),  node->getColor(),  camera->radius,     camera->zAngle};
    }
};

// Floats get a small tolerance, wider for positions and angles, whose values are larger and so
// less finely spaced than scales. Opacity and color are integers and must match exactly, which is
// what lets the cases check that fractions are cut off.
void expectState(const NodeState& actual, const NodeState& expected, const std::string& where) {
    EXPECT_NEAR(actual.position.x, expected.position.x, 1e-4) << where;
    EXPECT_NEAR(actual.position.y, expected.position.y, 1e-4) << where;
    EXPECT_NEAR(actual.scaleX, expected.scaleX, 1e-5) << where;
    EXPECT_NEAR(actual.scaleY, expected.scaleY, 1e-5) << where;
    EXPECT_NEAR(actual.rotation, expected.rotation, 1e-4) << where;
    EXPECT_EQ(actual.opacity, expected.opacity) << where;
    EXPECT_EQ(actual.color, expected.color) << where;
    EXPECT_NEAR(actual.cameraRadius, expected.cameraRadius, 1e-5) << where;
    EXPECT_NEAR(actual.cameraZ, expected.cameraZ, 1e-4) << where;
}

}  // namespace

// The expected state starts as a snapshot of the prepared node, and a case changes just the
// properties its action should touch. The full comparison then also catches an action that
// disturbs something else, such as a fade that moves the node.
TEST_F(ActionTest, PropertyActionsAtTheMiddleAndTheEnd) {
    struct Case {
        const char* name;
        std::function<void(Node*)> prepare;
        std::function<Action*()> make;
        std::function<void(NodeState&)> atHalf;
        // Applied on top of what atHalf left, not on a new snapshot, so it has to set again each
        // property that atHalf changed and that differs at the end.
        std::function<void(NodeState&)> atEnd;
    };
    auto none = [](Node*) {};
    // The middles follow from the curves. The jump is at its peak, so y is the full height 30. The
    // Bezier point is (0, 100) and (100, 100) weighted 3/8 each plus (100, 0) weighted 1/8, giving
    // (50, 75). ScaleBy 4 on a scale of 0.5 ends at 2 and passes 1.25. A fade from 255 to 0 is at
    // 127.5, cut to 127, and a tint from 255 to 100 at 177.5, cut to 177.
    const Case cases[] = {
        {"MoveBy", [](Node* n) { n->setPosition(5, 5); },
         [] { return MoveBy::create(1, Point(10, -20)); },
         [](NodeState& s) { s.position = Point(10, -5); },
         [](NodeState& s) { s.position = Point(15, -15); }},
        {"JumpTo", none, [] { return JumpTo::create(1, Point(100, 0), 30, 1); },
         [](NodeState& s) { s.position = Point(50, 30); },
         [](NodeState& s) { s.position = Point(100, 0); }},
        {"BezierTo", none,
         [] { return BezierTo::create(1, Point(0, 100), Point(100, 100), Point(100, 0)); },
         [](NodeState& s) { s.position = Point(50, 75); },
         [](NodeState& s) { s.position = Point(100, 0); }},
        {"ScaleTo uniform", none, [] { return ScaleTo::create(1, 3); },
         [](NodeState& s) { s.scaleX = s.scaleY = 2; },
         [](NodeState& s) { s.scaleX = s.scaleY = 3; }},
        {"ScaleTo x and y", none, [] { return ScaleTo::create(1, 2, -1); },
         [](NodeState& s) { s.scaleX = 1.5f; s.scaleY = 0; },
         [](NodeState& s) { s.scaleX = 2; s.scaleY = -1; }},
        {"ScaleBy", [](Node* n) { n->setScale(0.5f); }, [] { return ScaleBy::create(1, 4); },
         [](NodeState& s) { s.scaleX = s.scaleY = 1.25f; },
         [](NodeState& s) { s.scaleX = s.scaleY = 2; }},
        {"RotateBy", [](Node* n) { n->setRotation(30); }, [] { return RotateBy::create(1, 90); },
         [](NodeState& s) { s.rotation = 75; }, [](NodeState& s) { s.rotation = 120; }},
        {"FadeTo truncates", none, [] { return FadeTo::create(1, 0); },
         [](NodeState& s) { s.opacity = 127; }, [](NodeState& s) { s.opacity = 0; }},
        {"FadeTo from the start opacity", [](Node* n) { n->setOpacity(100); },
         [] { return FadeTo::create(1, 200); }, [](NodeState& s) { s.opacity = 150; },
         [](NodeState& s) { s.opacity = 200; }},
        {"FadeIn starts from 0", [](Node* n) { n->setOpacity(200); },
         [] { return FadeIn::create(1); }, [](NodeState& s) { s.opacity = 127; },
         [](NodeState& s) { s.opacity = 255; }},
        {"FadeOut starts from 255", [](Node* n) { n->setOpacity(10); },
         [] { return FadeOut::create(1); }, [](NodeState& s) { s.opacity = 127; },
         [](NodeState& s) { s.opacity = 0; }},
        {"TintTo", none, [] { return TintTo::create(1, 0, 100, 255); },
         [](NodeState& s) { s.color = Rgb(127, 177, 255); },
         [](NodeState& s) { s.color = Rgb(0, 100, 255); }},
        {"OrbitCamera", none, [] { return OrbitCamera::create(1, 2, 0, 0, -90, 0, 0); },
         [](NodeState& s) { s.cameraRadius = 2; s.cameraZ = -45; },
         [](NodeState& s) { s.cameraRadius = 2; s.cameraZ = -90; }},
        {"DelayTime", none, [] { return DelayTime::create(1); }, [](NodeState&) {},
         [](NodeState&) {}},
    };
    for (const Case& c : cases) {
        // A new node for each case, so that no property changed by an earlier action leaks into
        // the next snapshot.
        Node* node = addNode();
        c.prepare(node);
        NodeState expected = NodeState::of(node);
        node->runAction(c.make());
        // A half is exact in binary, so two such steps add up to the duration of 1 without
        // rounding and the action ends on the second step, not one later.
        frame(0.5f);
        c.atHalf(expected);
        expectState(NodeState::of(node), expected, std::string(c.name) + " at the middle");
        EXPECT_EQ(node->numberOfRunningActions(), 1u) << c.name;
        frame(0.5f);
        c.atEnd(expected);
        expectState(NodeState::of(node), expected, std::string(c.name) + " at the end");
        EXPECT_EQ(node->numberOfRunningActions(), 0u) << c.name;
    }
}

// The difference between the angles is first brought to at most half a turn. From 350 to 10 it is
// -340, which becomes +20, so the middle is 360. From 720 to 30 the two whole turns drop out, 30
// degrees remain and the middle is 735.
TEST_F(ActionTest, RotateToTurnsTheShortWayAndEndsOnTheAngle) {
    struct Case {
        float from, to, middle;
    };
    const Case cases[] = {
        {350, 10, 360},   // +20 across 360
        {10, 350, 0},     // -20 across 0
        {0, 270, -45},    // -90 rather than +270
        {-170, 170, -180},
        {720, 30, 735},   // whole turns in the start do not count
        {0, 90, 45},
    };
    for (const Case& c : cases) {
        Node* node = addNode();
        node->setRotation(c.from);
        node->runAction(RotateTo::create(1, c.to));
        frame(0.5f);
        EXPECT_NEAR(node->getRotation(), c.middle, 1e-3) << c.from << " to " << c.to;
        frame(0.5f);
        // On the way the rotation may leave the range of the target, as with 360 above, but the
        // last step sets the requested angle itself: 10, not 370. Hence the exact comparison.
        EXPECT_EQ(node->getRotation(), c.to) << c.from << " to " << c.to;
    }
}

// ---- Eases

TEST_F(ActionTest, EasesPinBothEndsAndFollowTheirCurves) {
    struct Case {
        const char* name;
        std::function<ActionEase*(IntervalAction*)> make;
        float t, expected;  // one point inside
    };
    // The elastic curve at t = 0.5 with period 0.3, whose quarter is 0.075. The sine is taken at
    // 150 degrees past a whole turn and gives 0.5, so the result is 0.5 / 32 + 1 = 1.015625.
    const float elasticMiddle =
        std::pow(2.0f, -5.0f) * std::sin((0.5f - 0.075f) * 2 * kPi / 0.3f) + 1;
    // With rate 2, EaseIn gives 0.5² = 0.25 and EaseOut the root of 0.25, which is 0.5. EaseInOut
    // squeezes one such curve into each half: 0.5 · 0.5² = 0.125 at 0.25 and, mirrored, 0.875 at
    // 0.75. The exponential pair reaches 2^-1 = 0.5 at a tenth from its steep end. The back eases
    // leave the range 0 to 1 by the same amount, one below 0 and the other above 1.
    const Case cases[] = {
        {"EaseIn", [](IntervalAction* a) { return EaseIn::create(a, 2); }, 0.5f, 0.25f},
        {"EaseIn 0.3", [](IntervalAction* a) { return EaseIn::create(a, 0.3f); }, 0.5f,
         std::pow(0.5f, 0.3f)},
        {"EaseOut", [](IntervalAction* a) { return EaseOut::create(a, 2); }, 0.25f, 0.5f},
        {"EaseInOut first half", [](IntervalAction* a) { return EaseInOut::create(a, 2); }, 0.25f,
         0.125f},
        {"EaseInOut second half", [](IntervalAction* a) { return EaseInOut::create(a, 2); },
         0.75f, 0.875f},
        {"EaseElasticOut", [](IntervalAction* a) { return EaseElasticOut::create(a); }, 0.5f,
         elasticMiddle},
        {"EaseElasticOut period 1", [](IntervalAction* a) { return EaseElasticOut::create(a, 1); },
         0.5f, 1.03125f},  // 2^-5 · sin(π/2) + 1
        {"EaseExponentialIn", [](IntervalAction* a) { return EaseExponentialIn::create(a); }, 0.9f,
         0.5f},
        {"EaseExponentialOut", [](IntervalAction* a) { return EaseExponentialOut::create(a); },
         0.1f, 0.5f},
        {"EaseBackIn", [](IntervalAction* a) { return EaseBackIn::create(a); }, 0.5f,
         -0.0876975f},
        {"EaseBackOut", [](IntervalAction* a) { return EaseBackOut::create(a); }, 0.5f,
         1.0876975f},
        {"EaseBounceOut", [](IntervalAction* a) { return EaseBounceOut::create(a); }, 0.5f,
         0.765625f},
    };
    // No frame runs in this test, so the scope gives the autoreleased probes and eases a pool of
    // their own.
    PoolScope scope;
    Node* node = addNode();
    for (const Case& c : cases) {
        Probe* probe = Probe::create("p", 1, &journal_);
        ActionEase* ease = c.make(probe);
        ASSERT_NE(ease, nullptr) << c.name;
        EXPECT_EQ(ease->getDuration(), 1) << c.name;
        // The ease is driven by hand through start, update and stop, without the action manager,
        // so that a curve can be sampled at a chosen progress.
        ease->startWithTarget(node);
        // The ends need pinning because a bare formula can miss them: 2^(10 · (t − 1)) is about
        // 0.001 at t = 0, not 0. That is why both ends are compared exactly.
        ease->update(0);
        EXPECT_EQ(probe->last, 0) << c.name;
        ease->update(c.t);
        EXPECT_NEAR(probe->last, c.expected, 1e-5) << c.name;
        ease->update(1);
        EXPECT_EQ(probe->last, 1) << c.name;
        ease->stop();
    }
}

TEST_F(ActionTest, AnElasticEaseOvershootsThePositionAndSettlesOnIt) {
    Node* node = addNode();
    // The ease hands the move a progress above 1, and the move has to carry on past its end
    // instead of clamping: 1.125 of the way to 100 is 112.5.
    node->runAction(EaseElasticOut::create(MoveTo::create(1, Point(100, 0))));
    frame(0.2f);
    // 2^-2 · sin((0.2 − 0.075) · 2π / 0.3) + 1 = 1.125
    EXPECT_NEAR(node->getPositionX(), 112.5f, 1e-3);
    frame(0.8f);
    EXPECT_EQ(node->getPosition(), Point(100, 0));
}

TEST_F(ActionTest, BadEaseParametersFallBackWithAWarning) {
    PoolScope scope;
    // With a rate of 0 the curve t^0 would be 1 from the start. The fallback rate 1 leaves the
    // progress as it is.
    EaseIn* in = EaseIn::create(DelayTime::create(1), 0);
    EXPECT_EQ(in->getRate(), 1);
    // The elastic curve divides by its period, so a value that is not above 0 is replaced by the
    // default.
    EaseElasticOut* elastic = EaseElasticOut::create(DelayTime::create(1), -1);
    EXPECT_EQ(elastic->getPeriod(), EaseElasticOut::kDefaultPeriod);
    // Without an inner action there is nothing to ease, so create returns null and the caller has
    // to be ready for that.
    EXPECT_EQ(EaseOut::create(nullptr, 2), nullptr);
    EXPECT_TRUE(LogSink::contains("ease rate 0.000000 is not above 0"));
    EXPECT_TRUE(LogSink::contains("elastic ease period -1.000000 is not above 0"));
    EXPECT_TRUE(LogSink::contains("no action to ease"));
}

// ---- Sequence

TEST_F(ActionTest, AFramePassingSeveralPartsRunsEachCallOnceInOrder) {
    Node* node = addNode();
    node->runAction(Sequence::create(MoveBy::create(0.25f, Point(10, 0)), call(&Listener::a),
                                     DelayTime::create(0.25f), call(&Listener::b),
                                     MoveBy::create(0.25f, Point(0, 10)), call(&Listener::c)));
    // One step of 5 seconds passes the whole 0.75 second sequence. The calls still run in order,
    // and both moves are brought to their ends on the way, which puts the node at (10, 10).
    frame(5);
    EXPECT_EQ(listener_->journal, (Journal{"a", "b", "c"}));
    EXPECT_EQ(node->getPosition(), Point(10, 10));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    // A further frame must not run the finished sequence again.
    frame(1);
    EXPECT_EQ(listener_->journal.size(), 3u);
}

TEST_F(ActionTest, SequencePartsStartFinishAndStopInTurn) {
    Node* node = addNode();
    node->runAction(Sequence::create(Probe::create("p1", 0.5f, &journal_),
                                     Probe::create("p2", 0.5f, &journal_)));
    frame(0.25f);
    EXPECT_EQ(journal_, (Journal{"p1 start", "p1 update 0.5"}));
    journal_.clear();
    // This step crosses the border at 0.5. The first part is brought to progress 1 and stopped
    // before the second starts, and the 0.25 seconds left over put the second at its half.
    frame(0.5f);
    EXPECT_EQ(journal_, (Journal{"p1 update 1", "p1 stop", "p2 start", "p2 update 0.5"}));
    journal_.clear();
    // The time now reaches 1.25 in a sequence of 1. The surplus is cut, so the last update is
    // exactly 1, followed by the stop.
    frame(0.5f);
    EXPECT_EQ(journal_, (Journal{"p2 update 1", "p2 stop"}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CallsAtTheEdgesOfASequence) {
    Node* node = addNode();
    // Calls have no length, so the sequence lasts just as long as its delay. The trailing call
    // belongs to the step that completes the delay, and half-way through it must not have run.
    node->runAction(
        Sequence::create(call(&Listener::a), DelayTime::create(1), call(&Listener::b)));
    frame(0);  // a leading call runs at the first step, even one of no time
    EXPECT_EQ(listener_->journal, (Journal{"a"}));
    frame(0.5f);
    EXPECT_EQ(listener_->journal, (Journal{"a"}));
    frame(0.5f);
    EXPECT_EQ(listener_->journal, (Journal{"a", "b"}));

    // Only instants: all at the first step.
    node->runAction(Sequence::create(call(&Listener::c), call(&Listener::c)));
    frame(0);
    EXPECT_EQ(listener_->journal, (Journal{"a", "b", "c", "c"}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SequenceLeavesOutMissingParts) {
    PoolScope scope;
    // The null in the middle does not end the list: the delay behind it still counts, so two parts
    // and 1 + 2 = 3 seconds remain.
    Sequence* sequence = Sequence::create(DelayTime::create(1), nullptr, DelayTime::create(2));
    EXPECT_EQ(sequence->getActions().size(), 2u);
    EXPECT_EQ(sequence->getDuration(), 3);
    EXPECT_TRUE(LogSink::contains("Sequence: a missing action is left out"));
}

// ---- Repeat, RepeatForever

TEST_F(ActionTest, RepeatRunsItsCountAndCarriesLeftOverTime) {
    Node* node = addNode();
    // Each run lasts 0.5 and moves 10 on from where the last one ended. At 0.75 there is one whole
    // run and half of the second: 10 + 5 = 15. At 1.25 there are two runs and a half: 25. The long
    // last step stops at three runs, 30.
    node->runAction(
        Repeat::create(Sequence::create(MoveBy::create(0.5f, Point(10, 0)), call(&Listener::a)), 3));
    frame(0.75f);
    EXPECT_EQ(listener_->journal.size(), 1u);
    EXPECT_FLOAT_EQ(node->getPositionX(), 15);
    frame(0.5f);
    EXPECT_EQ(listener_->journal.size(), 2u);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25);
    frame(10);
    EXPECT_EQ(listener_->journal.size(), 3u);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);

    // Instants repeated: every run at the first step; 0 runs: nothing, done at once.
    node->runAction(Repeat::create(call(&Listener::b), 4));
    node->runAction(Repeat::create(call(&Listener::c), 0));
    frame(0);
    EXPECT_EQ(std::count(listener_->journal.begin(), listener_->journal.end(), "b"), 4);
    EXPECT_EQ(std::count(listener_->journal.begin(), listener_->journal.end(), "c"), 0);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatForeverCarriesLeftOverTimeIntoEachRun) {
    Node* walker = addNode();
    walker->runAction(RepeatForever::create(MoveBy::create(1, Point(10, 0))));
    Node* ticker = addNode();
    ticker->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.5f), call(&Listener::a))));
    frame(0.75f);
    EXPECT_FLOAT_EQ(walker->getPositionX(), 7.5f);
    EXPECT_EQ(listener_->journal.size(), 1u);
    // This step holds the ends of four runs of the ticker, at 1, 1.5, 2 and 2.5 seconds, and each
    // makes its call: one before and four now are five. Dropping the left-over time at a run's end
    // would lose some of them.
    frame(1.75f);  // 2.5 in all
    EXPECT_FLOAT_EQ(walker->getPositionX(), 25);
    EXPECT_EQ(listener_->journal.size(), 5u);
    EXPECT_EQ(walker->numberOfRunningActions(), 1u);

    // A run of no length goes once a frame instead of spinning.
    Node* instant = addNode();
    // With no length, left-over time is never used up, so a loop that runs until it is would not
    // return from the frame. Two frames therefore give two calls.
    instant->runAction(RepeatForever::create(Sequence::create(call(&Listener::b))));
    frame(1);
    frame(1);
    EXPECT_EQ(std::count(listener_->journal.begin(), listener_->journal.end(), "b"), 2);
}

// ---- Spawn

TEST_F(ActionTest, SpawnLastsAsTheLongestAndShorterPartsHoldTheirEnd) {
    Node* node = addNode();
    // The duration is the largest of 1, 0.5 and 0 for the call. The parts run side by side: after
    // 0.25 seconds the fade is half done at 127 while the move has three quarters still to go.
    Spawn* spawn = Spawn::create(MoveBy::create(1, Point(10, 0)), FadeTo::create(0.5f, 0),
                                 call(&Listener::a));
    EXPECT_EQ(spawn->getDuration(), 1);
    node->runAction(spawn);
    frame(0.25f);
    EXPECT_EQ(node->getOpacity(), 127);
    EXPECT_EQ(listener_->journal, (Journal{"a"}));
    frame(0.5f);
    EXPECT_EQ(node->getOpacity(), 0);
    node->setOpacity(200);  // the fade has ended: it no longer touches the opacity
    frame(0.125f);
    EXPECT_EQ(node->getOpacity(), 200);
    // The time is 0.875 seconds, so the move has covered 8.75 of 10 and keeps the spawn running
    // after the fade has ended.
    EXPECT_FLOAT_EQ(node->getPositionX(), 8.75f);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    frame(0.125f);
    EXPECT_EQ(node->getPosition(), Point(10, 0));
    EXPECT_EQ(listener_->journal, (Journal{"a"}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// ---- Running again, stopping, safety

TEST_F(ActionTest, AFinishedOrStoppedActionRunsAgainFromTheStart) {
    Node* node = addNode();
    Action* walk = Sequence::create(MoveBy::create(1, Point(10, 0)), call(&Listener::a));
    // The node lets go of an action once it finishes. The test's own reference keeps the object
    // alive, so that the same one can be run three times.
    walk->retain();
    node->runAction(walk);
    frame(1);
    EXPECT_EQ(node->getPositionX(), 10);
    EXPECT_EQ(listener_->journal.size(), 1u);

    node->runAction(walk);  // finished: again from its start, from where the node is
    frame(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 15);
    node->stopAllActions();
    // Stopping clears the target, which is what allows the action to be run again.
    EXPECT_EQ(walk->getTarget(), nullptr);
    frame(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 15);

    node->setPosition(0, 0);
    node->runAction(walk);  // stopped half-way: again from the start
    // The earlier run was cut off half-way. Progress left from it would put the node further than
    // 5 by now.
    frame(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);
    frame(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    // The call ran at the end of the first and the third run, but not in the one that was stopped.
    EXPECT_EQ(listener_->journal.size(), 2u);
    walk->release();
}

TEST_F(ActionTest, OneActionRunsOnOneTargetAtATime) {
    Node* first = addNode();
    Node* second = addNode();
    Action* move = MoveBy::create(1, Point(10, 0));
    first->runAction(move);
    // An action has a single target and a single progress, so a second node is refused with a
    // warning while the first run goes on. Running it again on its own node is refused too and
    // does not add a second entry.
    second->runAction(move);
    first->runAction(move);
    EXPECT_TRUE(LogSink::contains("already runs on another node"));
    EXPECT_TRUE(LogSink::contains("already runs on this node"));
    EXPECT_EQ(first->numberOfRunningActions(), 1u);
    EXPECT_EQ(second->numberOfRunningActions(), 0u);
    frame(1);
    EXPECT_EQ(first->getPositionX(), 10);
    EXPECT_EQ(second->getPositionX(), 0);
}

TEST_F(ActionTest, RemovingTheNodeFromInsideItsStepIsSafe) {
    // Both flags are written by destructors that run inside the frame below, so they are declared
    // outside the block that creates the nodes.
    bool gone = false;
    bool otherGone = false;
    {
        MortalNode* node = new MortalNode(&gone);
        root_->addChild(node);
        // The root now holds the node, so the removal during the step is what decides when it is
        // destroyed.
        node->release();
        node->runAction(Sequence::create(MoveBy::create(0.5f, Point(10, 0)), RemoveSelf::create(),
                                         call(&Listener::a)));
        // A second action behind the one that removes the node. The pass must not go on to step it
        // on a node that has been cleaned up.
        node->runAction(RotateBy::create(2, 90));

        MortalNode* other = new MortalNode(&otherGone);
        root_->addChild(other);
        other->release();
        other->runAction(Sequence::create(DelayTime::create(0.25f), callN(&Listener::removeNode),
                                          call(&Listener::b)));
    }
    // The frame is long enough to reach both removals and the parts behind them. Neither "a" nor
    // "b" may show up, since removal with clean-up stops the sequence those calls belong to.
    frame(1);
    EXPECT_TRUE(gone);  // removed with clean-up: its actions stopped, all released
    EXPECT_TRUE(otherGone);
    EXPECT_EQ(root_->getChildrenCount(), 0u);
    EXPECT_EQ(listener_->journal, (Journal{"removed"}));
}

TEST_F(ActionTest, RemoveSelfWithoutCleanupKeepsTheActionsWaiting) {
    Node* node = addNode();
    // Removal gives up the parent's reference, and the test goes on using the node after that.
    node->retain();
    node->runAction(Sequence::create(RemoveSelf::create(false), DelayTime::create(1)));
    node->runAction(MoveBy::create(2, Point(20, 0)));
    frame(0.5f);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 2u);
    // How far the move got in the frame of the removal is left open. The test requires merely that
    // it stays there while detached and goes on once the node is back.
    const float x = node->getPositionX();
    frame(1);
    EXPECT_EQ(node->getPositionX(), x);
    root_->addChild(node);
    frame(0.5f);
    EXPECT_GT(node->getPositionX(), x);
    node->release();
}

TEST_F(ActionTest, StoppingOrRestartingFromACallbackIsSafe) {
    Node* node = addNode();
    node->runAction(Sequence::create(DelayTime::create(0.5f), callN(&Listener::stopAll),
                                     call(&Listener::a)));
    node->runAction(MoveBy::create(1, Point(10, 0)));
    // The sequence stops its own node's actions at 0.5 seconds, in the middle of its step. It must
    // not go on to its next part, and the move stepped alongside it has to end too.
    frame(0.75f);
    EXPECT_EQ(listener_->journal, (Journal{"stop all"}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    const float x = node->getPositionX();
    frame(1);
    EXPECT_EQ(node->getPositionX(), x);

    // The round's animation re-run from its own last part starts over next frame.
    Node* dice = addNode();
    Action* round = Sequence::create(DelayTime::create(0.5f), call(&Listener::b),
                                     callN(&Listener::restart), call(&Listener::c));
    listener_->rerun = round;
    listener_->journal.clear();
    dice->runAction(round);
    frame(0.5f);
    // "c" stays out: the sequence was stopped during the call, and the fact that the same object
    // is running again must not let the old pass carry on with its parts.
    EXPECT_EQ(listener_->journal, (Journal{"b", "restart"}));
    EXPECT_EQ(dice->numberOfRunningActions(), 1u);
    // The new run starts from 0 at this step, so it takes two steps of 0.25 to get through the
    // delay again.
    frame(0.25f);
    EXPECT_EQ(listener_->journal, (Journal{"b", "restart"}));
    frame(0.25f);
    EXPECT_EQ(listener_->journal, (Journal{"b", "restart", "b", "restart"}));
    // The round restarts itself each time it gets to its end, so it has to be stopped from
    // outside.
    dice->stopAllActions();
}

TEST_F(ActionTest, ANodeThatIsNotRunningDoesNotAdvance) {
    Node* node = Node::create();
    // The node has no parent yet to hold it, and it has to last through the frames below.
    node->retain();
    node->runAction(MoveBy::create(1, Point(10, 0)));
    frame(0.5f);
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);  // paused counts
    root_->addChild(node);
    frame(0.25f);  // the first counted step still takes its whole dt
    EXPECT_FLOAT_EQ(node->getPositionX(), 2.5f);
    // Without clean-up the action is paused, not dropped. The frame while detached adds nothing,
    // and after the return 0.25 + 0.25 seconds give 5 points.
    node->removeFromParentAndCleanup(false);
    frame(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 2.5f);
    root_->addChild(node);
    frame(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);
    node->removeFromParentAndCleanup(true);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    node->release();
}

// ---- Order

TEST_F(ActionTest, TargetsStepInTheOrderOfTheirFirstAction) {
    Node* a = addNode();
    Node* b = addNode();
    Node* c = addNode();
    // The actions are added in the order b, a, c, which differs from the order of the children, so
    // the journal shows which of the two decides.
    b->runAction(Sequence::create(DelayTime::create(1), call(&Listener::b)));
    a->runAction(Sequence::create(DelayTime::create(1), call(&Listener::a)));
    c->runAction(Sequence::create(DelayTime::create(1), call(&Listener::c)));
    for (Node* node : {a, b, c}) node->runAction(DelayTime::create(5));  // keeps each its place
    frame(1);
    EXPECT_EQ(listener_->journal, (Journal{"b", "a", "c"}));

    // b's actions all end; its next first action puts it last.
    b->stopAllActions();
    listener_->journal.clear();
    b->runAction(call(&Listener::b));
    a->runAction(call(&Listener::a));
    c->runAction(call(&Listener::c));
    // The one-second sequences are over, but a and c still have their long delays and so keep
    // their places, while b has to queue up again behind them.
    frame(0);
    EXPECT_EQ(listener_->journal, (Journal{"a", "c", "b"}));
}

TEST_F(ActionTest, ActionsAddedDuringAPassWaitForTheNext) {
    Node* first = addNode();
    Node* second = addNode();
    // The long delays fix the order of the targets. When the callback on the first node adds an
    // action to the second, the pass has yet to reach the second, and the new action still has to
    // sit this pass out.
    first->runAction(DelayTime::create(10));
    second->runAction(DelayTime::create(10));  // second steps after first
    listener_->other = second;
    first->runAction(call(&Listener::startOther));
    frame(0.5f);
    EXPECT_EQ(listener_->journal, (Journal{"start other"}));
    EXPECT_EQ(second->getPositionX(), 0);
    frame(0.5f);
    EXPECT_FLOAT_EQ(second->getPositionX(), 5);
}

// ---- Copy and reverse

TEST_F(ActionTest, CopiesRunLikeTheirOriginals) {
    std::vector<std::function<Action*()>> makers = {
        [] { return MoveTo::create(1, Point(30, 40)); },
        [] { return MoveBy::create(1, Point(-5, 8)); },
        [] { return JumpTo::create(1, Point(50, 0), 20, 3); },
        [] { return BezierTo::create(1, Point(0, 40), Point(40, 40), Point(40, 0)); },
        [] { return ScaleTo::create(1, 2, 3); },
        [] { return ScaleBy::create(1, 0.5f); },
        [] { return RotateTo::create(1, -100); },
        [] { return RotateBy::create(1, 45); },
        [] { return FadeIn::create(1); },
        [] { return FadeOut::create(1); },
        [] { return FadeTo::create(1, 60); },
        [] { return TintTo::create(1, 10, 20, 30); },
        [] { return OrbitCamera::create(1, 1, 1, 0, 180, 0, 0); },
        [] { return DelayTime::create(1); },
        [] {
            return Sequence::create(MoveBy::create(0.4f, Point(10, 0)), RotateBy::create(0.6f, 90));
        },
        [] { return Spawn::create(ScaleTo::create(1, 4), FadeTo::create(0.3f, 9)); },
        [] { return Repeat::create(MoveBy::create(0.25f, Point(0, 4)), 4); },
        [] { return RepeatForever::create(RotateBy::create(0.3f, 30)); },
        [] { return EaseIn::create(MoveBy::create(1, Point(10, 0)), 3); },
        [] { return EaseOut::create(MoveBy::create(1, Point(10, 0)), 3); },
        [] { return EaseInOut::create(MoveBy::create(1, Point(10, 0)), 3); },
        [] { return EaseElasticOut::create(MoveBy::create(1, Point(10, 0)), 0.4f); },
        [] { return EaseExponentialIn::create(MoveBy::create(1, Point(10, 0))); },
        [] { return EaseExponentialOut::create(MoveBy::create(1, Point(10, 0))); },
        [] { return EaseBackIn::create(MoveBy::create(1, Point(10, 0))); },
        [] { return EaseBackOut::create(MoveBy::create(1, Point(10, 0))); },
        [] { return EaseBounceOut::create(MoveBy::create(1, Point(10, 0))); },
    };
    // The original serves as the reference for its copy, so no expected values are needed and a
    // new kind of action takes just one more line in the list.
    for (size_t i = 0; i < makers.size(); ++i) {
        Action* original = makers[i]();
        original->setTag(7);
        // The copy comes with a reference that the caller owns, released below once the node holds
        // it.
        Action* copy = copyAction(original);
        ASSERT_NE(copy, nullptr) << i;
        EXPECT_NE(copy, original) << i;
        // typeid on the objects compares their real types. A kind that lacks its own copy step
        // would come out as its base class and fail here.
        EXPECT_EQ(typeid(*copy), typeid(*original)) << i;
        EXPECT_EQ(copy->getTag(), 7) << i;
        Node* one = addNode();
        Node* two = addNode();
        one->runAction(original);
        two->runAction(copy);
        copy->release();
        // Two samples inside the run and one at 1.2 seconds, past the end of the one-second
        // actions, so the curve and the final state are both compared.
        for (float dt : {0.3f, 0.3f, 0.6f}) {
            frame(dt);
            expectState(NodeState::of(two), NodeState::of(one), "copy " + std::to_string(i));
        }
    }
}

TEST_F(ActionTest, CopiesKeepTheirKindsOwnFields) {
    PoolScope scope;
    VertexZTo* action = VertexZTo::create(0.75f, 12);
    action->setTag(3);
    VertexZTo* copy = copyAction(action);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getDuration(), 0.75f);
    EXPECT_EQ(copy->end(), 12);
    EXPECT_EQ(copy->getTag(), 3);
    copy->release();

    // A call-function copy calls the same member of the same, retained target.
    CallFunc* callA = call(&Listener::a);
    // The count is taken after the original has its reference, so the difference of one is the
    // reference that the copy takes. Without it the copy could call a listener that is already
    // gone.
    const unsigned references = listener_->getReferenceCount();
    CallFunc* callCopy = copyAction(callA);
    EXPECT_EQ(listener_->getReferenceCount(), references + 1);
    // Called directly, without a node or a frame, to show that the copy has both the target and
    // the member.
    callCopy->execute();
    EXPECT_EQ(listener_->journal, (Journal{"a"}));
    callCopy->release();
}

TEST_F(ActionTest, ForwardThenReverseComesBack) {
    struct Case {
        const char* name;
        std::function<FiniteTimeAction*()> make;
    };
    const Case cases[] = {
        {"MoveBy", [] { return MoveBy::create(1, Point(10, -4)); }},
        {"ScaleBy", [] { return ScaleBy::create(1, 4, 0.5f); }},
        {"RotateBy", [] { return RotateBy::create(1, 135); }},
        {"FadeIn", [] { return FadeIn::create(1); }},
        {"OrbitCamera", [] { return OrbitCamera::create(1, 1, 2, 0, -90, 0, 0); }},
        {"DelayTime", [] { return DelayTime::create(1); }},
        {"Sequence",
         [] { return Sequence::create(MoveBy::create(0.5f, Point(3, 0)), RotateBy::create(0.5f, 9)); }},
        {"Spawn", [] { return Spawn::create(MoveBy::create(1, Point(3, 0)), RotateBy::create(0.5f, 9)); }},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.5f, Point(0, 2)), 2); }},
        {"EaseIn", [] { return EaseIn::create(MoveBy::create(1, Point(6, 6)), 2); }},
        {"EaseInOut", [] { return EaseInOut::create(ScaleBy::create(1, 2), 2); }},
        {"EaseExponentialIn", [] { return EaseExponentialIn::create(RotateBy::create(1, 30)); }},
        {"EaseBackOut", [] { return EaseBackOut::create(MoveBy::create(1, Point(0, 9))); }},
    };
    for (const Case& c : cases) {
        Node* node = addNode();
        // A fade-in starts from 0 whatever the node had before, so coming back to the start is
        // possible only from there.
        node->setOpacity(0);
        // The orbit sets its own starting radius of 1. From another radius the way back would not
        // end at the snapshot.
        node->getCamera()->radius = 1;
        const NodeState start = NodeState::of(node);
        FiniteTimeAction* forward = c.make();
        // The reverse is made before the forward action has run, so it can rest only on what the
        // action was created with.
        FiniteTimeAction* back = forward->reverse();
        ASSERT_NE(back, nullptr) << c.name;
        EXPECT_EQ(back->getDuration(), forward->getDuration()) << c.name;
        node->runAction(Sequence::create(forward, back));
        // Eight steps of 0.25 make 2 seconds, one for each direction, as each case lasts 1 second.
        for (int i = 0; i < 8; ++i) frame(0.25f);
        expectState(NodeState::of(node), start, c.name);
    }
}

TEST_F(ActionTest, ReversedCompositesPlayTheirPartsBackwards) {
    Node* node = addNode();
    node->setPosition(10, 10);
    node->runAction(
        Sequence::create(MoveBy::create(1, Point(10, 0)), MoveBy::create(1, Point(0, 10)))->reverse());
    // Reversed, the second move comes first and with its sign turned: y goes from 10 to 0 while x
    // still waits at 10.
    frame(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    EXPECT_FLOAT_EQ(node->getPositionY(), 0);

    // The shorter part of a spawn ran first; reversed, it runs last.
    Node* turner = addNode();
    turner->setRotation(90);
    turner->runAction(
        Spawn::create(MoveBy::create(1, Point(4, 0)), RotateBy::create(0.5f, 90))->reverse());
    // The rotation takes 0.5 of the spawn's 1 second. Played backwards it has to wait for the
    // first half, then turns from 90 back to 0, passing 45 at 0.75.
    frame(0.5f);
    EXPECT_EQ(turner->getRotation(), 90);
    frame(0.25f);
    EXPECT_FLOAT_EQ(turner->getRotation(), 45);
    frame(0.25f);
    EXPECT_FLOAT_EQ(turner->getRotation(), 0);

    PoolScope scope;
    // A move to a fixed point does not know where it will start, so it has no way back and returns
    // null.
    EXPECT_EQ(MoveTo::create(1, Point())->reverse(), nullptr);
    EXPECT_TRUE(LogSink::contains("reverse is not available"));
    // One part without a reverse makes the whole sequence irreversible; it is not returned with
    // that part missing.
    EXPECT_EQ(Sequence::create(MoveBy::create(1, Point()), MoveTo::create(1, Point()))->reverse(),
              nullptr);
}

// ---- Manager bookkeeping

TEST_F(ActionTest, TagsCountsAndReleaseAfterTheLastStep) {
    Node* node = addNode();
    bool gone = false;
    MortalDelay* delay = new MortalDelay(&gone);
    delay->initWithDuration(1);
    delay->setTag(5);
    node->runAction(delay);
    // The node holds the action now. With the test's reference gone, the flag shows the moment at
    // which the node lets go.
    delay->release();
    Action* spin = node->runAction(RepeatForever::create(RotateBy::create(1, 10)));
    spin->setTag(5);
    // The test stops this action twice and passes its pointer in again after the node has released
    // it, so it needs a reference of its own.
    spin->retain();
    Action* move = node->runAction(MoveBy::create(3, Point(3, 0)));
    move->setTag(6);
    EXPECT_EQ(node->numberOfRunningActions(), 3u);
    EXPECT_EQ(node->getActionByTag(5), delay);  // the first with the tag
    EXPECT_EQ(node->getActionByTag(9), nullptr);

    frame(1);
    EXPECT_TRUE(gone);  // finished: removed and released after its last step
    EXPECT_EQ(node->numberOfRunningActions(), 2u);
    // The delay that came first with this tag has ended, so the search now finds the second action
    // with the same tag.
    EXPECT_EQ(node->getActionByTag(5), spin);

    node->stopActionByTag(6);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    node->stopAction(spin);
    node->stopAction(spin);  // not running any more: nothing happens
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    // Nothing runs under the tag any more, and the call has to cope with that.
    node->stopActionByTag(5);
    spin->release();
}
