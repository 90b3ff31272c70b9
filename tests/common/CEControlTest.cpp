/*
 * Drives controls with simulated touches and compares the events they send, in order, with the
 * expected list. An EventLog is registered as the target of each placed control and notes every
 * event with the highlight at that moment. A layer behind the controls takes the touches they
 * refuse, so its counter tells a refused touch from a claimed one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/ce/CEControl.h"
#include "common/ce/CENode.h"
#include "engine/scene/Scene.h"
#include "support/ClaimingLayer.h"
#include "support/EngineFixture.h"

using engine::Control;
using engine::Point;
using engine::Size;
using testing_support::EngineFixture;

namespace {

using Events = std::vector<unsigned>;

// One mask with the low eight bits set, so a single registration covers every kind of event the
// tests look for.
constexpr unsigned kAllEvents = 0xff;
const Point kCentre(480, 320);

class EventLog : public engine::Object {
public:
    // The highlight is read while the event is being delivered, so it shows whether the control
    // changed its state before sending. The cast needs the sender to be a Control.
    void onEvent(engine::Object* sender, unsigned event) {
        events.push_back(event);
        highlighted.push_back(static_cast<Control*>(sender)->isHighlighted());
    }
    Events events;
    std::vector<bool> highlighted;  // the control's highlight after each event
};

// Claims every touch behind the controls: whatever a control does not claim lands here.
class CEControlTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        backdrop_ = testing_support::ClaimingLayer::create(1);
        runningScene()->addChild(backdrop_);
    }
    void TearDown() override {
        // Gives back the reference that new made when the fixture object was built.
        log_->release();
        EngineFixture::TearDown();
    }

    // A control of that size centred at kCentre, under `parent` (the scene by default).
    CEControl* placeControl(const Size& size, engine::Node* parent = nullptr) {
        CEControl* control = CEControl::create();
        control->setContentSize(size);
        control->setPosition(kCentre);
        control->addTargetWithActionForControlEvents(log_, CONTROL_FN(EventLog::onEvent), kAllEvents);
        (parent ? parent : runningScene())->addChild(control);
        return control;
    }

    EventLog* log_ = new EventLog();
    testing_support::ClaimingLayer* backdrop_ = nullptr;
};

TEST_F(CEControlTest, TouchesOneByOneWithTheAnchorCountingForThePosition) {
    CEControl* control = CEControl::create();
    EXPECT_TRUE(control->isTouchEnabled());
    EXPECT_EQ(control->getTouchMode(), engine::Layer::kTouchesOneByOne);
    EXPECT_FALSE(control->isIgnoreAnchorPointForPosition());
}

TEST_F(CEControlTest, ATapCountsOnlyWhenTheFingerMovedLessThanTwentyPoints) {
    struct Case {
        Size size;
        Point upOffset;
        Events expected;
    };
    // Distance and position are judged apart. An offset of (12, 16) is 20 long, which is no longer
    // a tap, so no up event follows. With 19.9 the tap stands, and the size decides: the 100-point
    // control reaches 50 from its centre, so the finger is inside; the 10-point one reaches 5, so
    // it is outside.
    const Case cases[] = {
        {{100, 100}, {0, 0}, {Control::kEventTouchDown, Control::kEventTouchUpInside}},
        {{100, 100}, {19.9f, 0}, {Control::kEventTouchDown, Control::kEventTouchUpInside}},
        {{100, 100}, {0, -19.9f}, {Control::kEventTouchDown, Control::kEventTouchUpInside}},
        {{100, 100}, {20, 0}, {Control::kEventTouchDown}},
        {{100, 100}, {12, 16}, {Control::kEventTouchDown}},  // 20 points on the slant
        {{10, 10}, {19.9f, 0}, {Control::kEventTouchDown, Control::kEventTouchUpOutside}},
        {{10, 10}, {20, 0}, {Control::kEventTouchDown}},
    };
    for (const Case& c : cases) {
        CEControl* control = placeControl(c.size);
        // The log is shared by all cases and must start empty for each.
        log_->events.clear();
        touchDown(kCentre);
        step();
        // The finger jumps with no move in between, so no drag events join the list.
        touchUp(kCentre + c.upOffset);
        step();
        EXPECT_EQ(log_->events, c.expected) << "size " << c.size.width << ", up at +(" << c.upOffset.x << ", "
                                            << c.upOffset.y << ")";
        EXPECT_FALSE(control->isHighlighted());
        EXPECT_FALSE(control->isPushed());
        // Otherwise the next control would lie over this one at the same place and both could take
        // the touch.
        control->removeFromParent();
    }
    EXPECT_EQ(backdrop_->began, 0);
}

TEST_F(CEControlTest, DraggingOutAndBackInSendsDragExitThenDragEnterAndTogglesTheHighlight) {
    placeControl({100, 100});
    touchDown(kCentre);
    touchMove(kCentre + Point(10, 0));
    // The edge is 50 points from the centre, so this move crosses it and the one to 120 stays
    // outside.
    touchMove(kCentre + Point(100, 0));
    touchMove(kCentre + Point(120, 0));
    touchMove(kCentre + Point(10, 0));
    // The release is 10 points from the start, so it counts as a tap although the finger had been
    // 120 away.
    touchUp(kCentre + Point(10, 0));

    EXPECT_EQ(log_->events, (Events{Control::kEventTouchDown, Control::kEventTouchDragInside,
                                    Control::kEventTouchDragExit, Control::kEventTouchDragOutside,
                                    Control::kEventTouchDragEnter, Control::kEventTouchUpInside}));
    // The last entry is false: the highlight is already off when the up event is sent.
    EXPECT_EQ(log_->highlighted, (std::vector<bool>{true, true, false, false, true, false}));
}

TEST_F(CEControlTest, ACancelledTouchSendsTouchCancel) {
    CEControl* control = placeControl({100, 100});
    touchDown(kCentre);
    touchCancel(kCentre);
    EXPECT_EQ(log_->events, (Events{Control::kEventTouchDown, Control::kEventTouchCancel}));
    EXPECT_FALSE(control->isHighlighted());
    EXPECT_FALSE(control->isPushed());
}

TEST_F(CEControlTest, ControlsThatCannotBeSeenOrUsedDoNotClaimTheTouch) {
    struct Case {
        const char* what;
        std::function<void(CEControl*, engine::Node* parent)> spoil;
        Point at;
    };
    const Case cases[] = {
        {"disabled", [](CEControl* c, engine::Node*) { c->setEnabled(false); }, kCentre},
        {"invisible", [](CEControl* c, engine::Node*) { c->setVisible(false); }, kCentre},
        {"under a hidden parent", [](CEControl*, engine::Node* p) { p->setVisible(false); }, kCentre},
        {"touched beside it", [](CEControl*, engine::Node*) {}, kCentre + Point(51, 0)},
    };
    int expectedBackdrop = 0;
    for (const Case& c : cases) {
        // A new parent for each case keeps a hidden one from affecting the next.
        CENode* parent = CENode::create();
        runningScene()->addChild(parent);
        CEControl* control = placeControl({100, 100}, parent);
        c.spoil(control, parent);
        log_->events.clear();
        tap(c.at);
        EXPECT_TRUE(log_->events.empty()) << c.what;
        // Rising by exactly one per case shows that the touch was passed on, not swallowed. The
        // fourth case touches 51 points out, one past the edge.
        EXPECT_EQ(backdrop_->began, ++expectedBackdrop) << c.what;
        parent->removeFromParent();
    }
}

}  // namespace
