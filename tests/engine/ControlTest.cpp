/*
 * Sends simulated touches at controls and compares the events their listeners receive. A touch
 * that a control claims becomes a series of event bits, which go to the target and action pairs
 * registered for them; one it refuses falls through to a claiming layer that counts it. The
 * fixture places a control of 100 x 100 points and registers one listener for the whole mask, so a
 * test can compare complete sequences. The last tests skip the touches and call the sending method
 * directly, to pin down order, removal and duplicates.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/control/Control.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/ClaimingLayer.h"
#include "support/EngineFixture.h"

using namespace engine;
using testing_support::EngineFixture;
using testing_support::ClaimingLayer;

namespace {

using Events = std::vector<unsigned>;

// Notes each call as (name, event).
class Listener : public Object {
public:
    // Without a log the listener still collects its events; the name matters only when several
    // listeners share one log.
    explicit Listener(std::vector<std::string>* log = nullptr, const char* name = "") : log_(log), name_(name) {}

    void onEvent(Object*, unsigned event) {
        events.push_back(event);
        note("first", event);
        // Runs after the event is noted, which lets a test change the control in the middle of a
        // send.
        if (onCall) onCall();
    }
    void onOtherEvent(Object*, unsigned event) { note("second", event); }

    Events events;
    std::function<void()> onCall;

private:
    void note(const char* action, unsigned event) {
        if (log_) log_->push_back(name_ + "." + action + " " + std::to_string(event));
    }
    std::vector<std::string>* log_;
    std::string name_;
};

// Covers the bits from 1 to 128, thus also the cancel event, the highest one sent in these tests.
constexpr unsigned kAllEvents = 0xFF;

class ControlTest : public EngineFixture {
protected:
    // 100 x 100 around (480, 320).
    Control* addControl(Node* parent = nullptr) {
        Control* control = Control::create();
        control->setContentSize(Size(100, 100));
        // A control is centred on its position, so its box runs from 430 to 530 across and from
        // 270 to 370 up.
        control->setPosition(Point(480, 320));
        (parent ? parent : runningScene())->addChild(control);
        control->addTargetWithActionForControlEvents(&listener, CONTROL_FN(Listener::onEvent), kAllEvents);
        return control;
    }

    Listener listener;
};

TEST_F(ControlTest, TakesOneTouchAtATimeAtPriorityZeroAroundItsAnchor) {
    Control* control = addControl();
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    EXPECT_TRUE(dispatcher->isTargetedDelegate(control));
    EXPECT_EQ(dispatcher->priorityOf(control, 99), 0);
    EXPECT_TRUE(dispatcher->isSwallowing(control));
    EXPECT_EQ(control->boundingBox(), Rect(430, 270, 100, 100));

    // Whatever a control leaves arrives here.
    ClaimingLayer* backdrop = ClaimingLayer::create(1);
    runningScene()->addChild(backdrop);
    // One point inside the upper left corner, which would miss if the position were taken as the
    // lower left corner.
    tap(Point(431, 369));
    EXPECT_EQ(listener.events, (Events{Control::kEventTouchDown, Control::kEventTouchUpInside}));
    EXPECT_EQ(backdrop->began, 0);
}

TEST_F(ControlTest, GesturesSendTheirEventsInOrder) {
    const Point in(480, 320), alsoIn(500, 340), out(600, 320), farOut(650, 320);
    struct Case {
        const char* name;
        std::vector<Point> moves;
        Point end;
        bool cancelled;
        Events events;
    };
    // Traced for "out and back": down sends 1, crossing the edge 16, moving on outside 4, coming
    // back 8, moving inside 2, and the release inside 32. The first move across the edge sends the
    // crossing event in place of a drag event.
    const Case cases[] = {
        {"tap", {}, in, false, {1, 32}},
        {"drag inside", {alsoIn}, in, false, {1, 2, 32}},
        {"out and back", {out, farOut, in, alsoIn}, alsoIn, false, {1, 16, 4, 8, 2, 32}},
        {"released outside", {out}, out, false, {1, 16, 64}},
        {"cancelled", {alsoIn}, in, true, {1, 2, 128}},
    };
    Control* control = addControl();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listener.events.clear();
        touchDown(in);
        EXPECT_TRUE(control->isPushed());
        EXPECT_TRUE(control->isHighlighted());
        for (const Point& p : c.moves) {
            touchMove(p);
            // The highlight follows the finger in and out, whereas the control stays pushed until
            // the touch ends.
            EXPECT_EQ(control->isHighlighted(), control->boundingBox().containsPoint(p));
        }
        if (c.cancelled) touchCancel(c.end);
        else touchUp(c.end);
        EXPECT_EQ(listener.events, c.events);
        EXPECT_FALSE(control->isPushed());
        EXPECT_FALSE(control->isHighlighted());
    }
}

TEST_F(ControlTest, ASelectedControlOnlyDropsItsHighlightWhileMoving) {
    Control* control = addControl();
    touchDown(Point(480, 320));
    control->setSelected(true);
    // The move stays inside, yet it sends no drag event and takes the highlight away. The release
    // still counts as inside.
    touchMove(Point(490, 320));
    EXPECT_FALSE(control->isHighlighted());
    touchUp(Point(490, 320));
    EXPECT_EQ(listener.events, (Events{Control::kEventTouchDown, Control::kEventTouchUpInside}));
}

TEST_F(ControlTest, RefusesTouchesItCannotServe) {
    struct Case {
        const char* name;
        void (*setUp)(Node* parent, Control* control);
        Point at;
    };
    // Lambdas without captures turn into plain function pointers, so a row can hold its own
    // preparation. The first row needs none: 531 is one point past the right edge at 530.
    const Case cases[] = {
        {"outside", [](Node*, Control*) {}, Point(531, 320)},
        {"disabled", [](Node*, Control* control) { control->setEnabled(false); }, Point(480, 320)},
        {"hidden", [](Node*, Control* control) { control->setVisible(false); }, Point(480, 320)},
        {"parent hidden", [](Node* parent, Control*) { parent->setVisible(false); }, Point(480, 320)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listener.events.clear();
        // Whatever a control leaves arrives here.
        ClaimingLayer* backdrop = ClaimingLayer::create(1);
        runningScene()->addChild(backdrop);
        Node* parent = Node::create();
        runningScene()->addChild(parent);
        Control* control = addControl(parent);
        c.setUp(parent, control);
        // This asks about the ancestors alone: it stays true for a control that is itself hidden
        // or disabled and is false just in the last row.
        EXPECT_EQ(control->hasVisibleParents(), parent->isVisible());
        tap(c.at);
        EXPECT_TRUE(listener.events.empty());
        EXPECT_EQ(backdrop->began, 1);
        // The next row builds its own nodes. A backdrop left on the scene could take the touch
        // meant for the new one.
        parent->removeFromParent();
        backdrop->removeFromParent();
    }
}

TEST_F(ControlTest, TouchInsideIsTheBoundingBoxInTheParentsSpace) {
    Node* parent = Node::create();
    parent->setPosition(Point(100, 100));
    parent->setScale(2);
    runningScene()->addChild(parent);
    Control* control = Control::create();
    control->setContentSize(Size(20, 20));
    control->setPosition(Point(50, 50));
    parent->addChild(control);
    control->addTargetWithActionForControlEvents(&listener, CONTROL_FN(Listener::onEvent), Control::kEventTouchDown);

    // (40..60) in the parent: (180..220) on the screen.
    tap(Point(181, 219));
    EXPECT_EQ(listener.events.size(), 1u);
    tap(Point(221, 200));
    EXPECT_EQ(listener.events.size(), 1u);
}

TEST_F(ControlTest, SendGoesThroughTheBitsLowToHighAndThePairsInRegistrationOrder) {
    std::vector<std::string> log;
    Listener a(&log, "a"), b(&log, "b");
    Control* control = Control::create();
    control->addTargetWithActionForControlEvents(&a, CONTROL_FN(Listener::onEvent), Control::kEventTouchUpInside);
    control->addTargetWithActionForControlEvents(&b, CONTROL_FN(Listener::onEvent),
                                                 Control::kEventTouchDown | Control::kEventTouchUpInside);
    control->addTargetWithActionForControlEvents(&a, CONTROL_FN(Listener::onOtherEvent), Control::kEventTouchDown);
    // Registered twice, called once.
    control->addTargetWithActionForControlEvents(&a, CONTROL_FN(Listener::onEvent), Control::kEventTouchUpInside);

    // Bit 1 comes first and calls b and then a, in the order they were added; bit 32 follows with
    // a and then b. An action gets the single bit, not the mask, and b is called twice because it
    // registered for two bits. The cancel bit has no pair and calls nothing.
    control->sendActionsForControlEvents(Control::kEventTouchUpInside | Control::kEventTouchDown | Control::kEventTouchCancel);
    EXPECT_EQ(log, (std::vector<std::string>{"b.first 1", "a.second 1", "a.first 32", "b.first 32"}));

    log.clear();
    // A null action stands for whatever action the target registered, so b is gone for both of its
    // bits.
    control->removeTargetWithActionForControlEvents(&b, nullptr, kAllEvents);
    control->removeTargetWithActionForControlEvents(&a, CONTROL_FN(Listener::onOtherEvent), Control::kEventTouchDown);
    control->sendActionsForControlEvents(kAllEvents);
    EXPECT_EQ(log, (std::vector<std::string>{"a.first 32"}));
}

TEST_F(ControlTest, APairRemovedDuringASendIsNotCalled) {
    std::vector<std::string> log;
    Listener a(&log, "a"), b(&log, "b");
    Control* control = Control::create();
    control->addTargetWithActionForControlEvents(&a, CONTROL_FN(Listener::onEvent), Control::kEventTouchUpInside);
    control->addTargetWithActionForControlEvents(&b, CONTROL_FN(Listener::onEvent), Control::kEventTouchUpInside);
    // The list of pairs changes while the send is going through it. The send must look again
    // before calling b, because a listener that removed itself may already be destroyed.
    a.onCall = [&] { control->removeTargetWithActionForControlEvents(&b, nullptr, kAllEvents); };
    control->sendActionsForControlEvents(Control::kEventTouchUpInside);
    EXPECT_EQ(log, (std::vector<std::string>{"a.first 32"}));

    LogSink::clear();
    // A null target is refused with a log line when it is added, before a send could try to call
    // it.
    control->addTargetWithActionForControlEvents(nullptr, CONTROL_FN(Listener::onEvent), Control::kEventTouchDown);
    EXPECT_TRUE(LogSink::contains("no target"));
}

}  // namespace
