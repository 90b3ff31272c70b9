/*
 * Sends touches through the view's pixel entry points and checks which delegates the dispatcher
 * calls, in what order and with which coordinates. The fixture registers recording delegates that
 * append to one shared journal, and tests compare that journal with the expected sequence after a
 * press, move or release. Hooks inside the delegates add or remove registrations in mid-dispatch,
 * which exposes the dispatcher's rules on retaining, skipping and late joining. The last tests
 * turn to the view itself: its pixel conversion and the touch ids it ignores.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/base/Dictionary.h"
#include "engine/event/Touch.h"
#include "engine/event/TouchDispatcher.h"

using namespace engine;
using namespace scene_test;

namespace {

// A targeted delegate that notes each call as "<name> <phase>" and may claim.
class Finger : public Object, public TargetedTouchDelegate {
public:
    Finger(const std::string& name, Journal* journal, bool claims) : name_(name), journal_(journal), claims_(claims) {}

    bool ccTouchBegan(Touch* touch, Event*) override {
        note("began", touch);
        if (onBegan) onBegan();
        return claims_;
    }
    void ccTouchMoved(Touch* touch, Event*) override {
        note("moved", touch);
        if (onMoved) onMoved();
    }
    void ccTouchEnded(Touch* touch, Event*) override {
        note("ended", touch);
        if (onEnded) onEnded();
    }
    void ccTouchCancelled(Touch* touch, Event*) override { note("cancelled", touch); }

    std::function<void()> onBegan, onMoved, onEnded;
    // Borrowed, not retained: a test that uses the touch after the finger is up has to retain it
    // first.
    Touch* last = nullptr;

private:
    void note(const char* phase, Touch* touch) {
        last = touch;
        journal_->push_back(name_ + " " + phase);
    }
    std::string name_;
    Journal* journal_;
    bool claims_;
};

// A standard delegate: notes each phase with the number of touches it got.
class Watcher : public Object, public StandardTouchDelegate {
public:
    Watcher(Journal* journal) : journal_(journal) {}
    void onTouchesBegan(ObjectSet* touches, Event*) override { note("began", touches); }
    void onTouchesMoved(ObjectSet* touches, Event*) override { note("moved", touches); }
    void onTouchesEnded(ObjectSet* touches, Event*) override { note("ended", touches); }

private:
    void note(const char* phase, ObjectSet* touches) {
        journal_->push_back(std::string("standard ") + phase + " " + std::to_string(touches->count()));
    }
    Journal* journal_;
};

class TouchTest : public SceneFixture {
protected:
    // The dispatcher gives up its references first, so the fixture's release destroys the
    // delegates it made before the base fixture is torn down.
    void TearDown() override {
        dispatcher()->removeAllDelegates();
        for (Object* object : made_) object->release();
        SceneFixture::TearDown();
    }

    static TouchDispatcher* dispatcher() { return director()->getTouchDispatcher(); }
    static GlView* view() { return GlView::getInstance(); }

    Finger* finger(const std::string& name, int priority, bool claims, bool swallows) {
        // The reference from new belongs to made_ and the dispatcher adds its own, so a registered
        // delegate counts 2 and a removed one 1. The reference count checks below rely on this.
        Finger* f = new Finger(name, &journal, claims);
        made_.push_back(f);
        dispatcher()->addTargetedDelegate(f, priority, swallows);
        return f;
    }
    Watcher* watcher(int priority) {
        Watcher* w = new Watcher(&journal);
        made_.push_back(w);
        dispatcher()->addStandardDelegate(w, priority);
        return w;
    }

    // One finger through the device's entry points, in frame pixels.
    static void down(int id, float x = 100, float y = 100) { view()->pixelTouchesBegan(1, &id, &x, &y); }
    static void move(int id, float x = 110, float y = 100) { view()->pixelTouchesMoved(1, &id, &x, &y); }
    static void up(int id, float x = 110, float y = 100) { view()->pixelTouchesEnded(1, &id, &x, &y); }
    static void tap(int id) {
        down(id);
        up(id);
    }

private:
    std::vector<Object*> made_;
};

// Registration order is deliberately not call order: second0 is added after first0 but asked
// before it. No delegate claims, so the release in tap() adds nothing to the journal.
TEST_F(TouchTest, LowerPriorityFirstAndEqualPriorityLatestFirst) {
    finger("late+5", 5, false, false);
    finger("first0", 0, false, false);
    finger("early-10", -10, false, false);
    finger("second0", 0, false, false);
    tap(1);
    EXPECT_EQ(journal, (Journal{"early-10 began", "second0 began", "first0 began", "late+5 began"}));
}

TEST_F(TouchTest, SwallowingClaimHidesTheTouchFromLaterDelegates) {
    finger("looker", -10, false, true);       // does not claim, so swallows nothing
    finger("sharer", 0, true, false);         // claims without swallowing
    Finger* swallower = finger("swallower", 0, true, true);  // latest at 0: asked first
    finger("below", 5, true, false);
    watcher(0);

    down(1);
    move(1);
    up(1);
    // The looker is asked but, having claimed nothing, gets no move or end. The sharer, the
    // delegate below and the watcher never hear of this touch.
    EXPECT_EQ(journal, (Journal{"looker began", "swallower began", "swallower moved", "swallower ended"}));

    journal.clear();
    dispatcher()->removeDelegate(swallower);
    down(2);
    move(2);
    up(2);
    // The watcher at priority 0 still comes after the targeted delegate at 5: targeted delegates
    // are served before standard ones whatever their numbers.
    EXPECT_EQ(journal, (Journal{"looker began", "sharer began", "below began", "standard began 1", "sharer moved",
                                "below moved", "standard moved 1", "sharer ended", "below ended",
                                "standard ended 1"}));
}

TEST_F(TouchTest, ClaimsEndWithTheTouchAndStayOverAPriorityChange) {
    Finger* a = finger("a", 0, true, false);
    finger("b", 1, true, false);
    down(1);
    Touch* touch = a->last;
    touch->retain();
    dispatcher()->setPriority(5, a);  // now after b, claim kept
    move(1);
    up(1);
    EXPECT_EQ(journal, (Journal{"a began", "b began", "b moved", "a moved", "b ended", "a ended"}));

    // Ended: nobody holds the touch any more.
    journal.clear();
    // Goes straight to the dispatcher, because the view drops moves for a finger that is not down.
    // The empty journal then shows that the end of the touch cleared both claims.
    ObjectSet* touches = ObjectSet::create();
    touches->addObject(touch);
    dispatcher()->touchesMoved(touches, nullptr);
    EXPECT_TRUE(journal.empty());
    touch->release();
}

TEST_F(TouchTest, RemovedDuringDispatchIsAskedNothingMoreAndReleasedAfterThePhase) {
    Finger* first = finger("first", -1, true, false);
    Finger* second = finger("second", 0, true, false);
    Finger* victim = finger("victim", 1, true, false);
    // At priority -1 this delegate runs before the victim at 1, so the removal happens while the
    // victim's turn is still to come.
    first->onBegan = [&] { dispatcher()->removeDelegate(victim); };
    down(1);
    EXPECT_EQ(journal, (Journal{"first began", "second began"}));
    EXPECT_EQ(victim->getReferenceCount(), 1u);  // released after the phase

    // A claimer removed during moved gets neither the rest of moved nor the end.
    journal.clear();
    unsigned countDuringPhase = 0;
    first->onBegan = nullptr;
    first->onMoved = [&] {
        // The second delegate has claimed the touch and is next in line. The count read after its
        // removal is 2: the fixture's reference and the one the dispatcher keeps until the phase
        // is over.
        dispatcher()->removeDelegate(second);
        countDuringPhase = second->getReferenceCount();
    };
    move(1);
    up(1);
    EXPECT_EQ(countDuringPhase, 2u);  // still held while the phase runs
    EXPECT_EQ(second->getReferenceCount(), 1u);
    EXPECT_EQ(journal, (Journal{"first moved", "first ended"}));
}

// The newcomer is absent from the touch that was under way when it was added. On the next one its
// priority of -5 puts it ahead of the delegate that added it.
TEST_F(TouchTest, AddedDuringDispatchJoinsFromTheNextTouch) {
    Finger* first = finger("first", 0, false, false);
    first->onBegan = [&] {
        finger("newcomer", -5, false, false);
        first->onBegan = nullptr;
    };
    tap(1);
    EXPECT_EQ(journal, (Journal{"first began"}));
    journal.clear();
    tap(2);
    EXPECT_EQ(journal, (Journal{"newcomer began", "first began"}));
}

// An alert: a node that takes touches and closes itself when the touch ends.
class Alert : public Node, public TargetedTouchDelegate {
public:
    ENGINE_CREATE_FUNC(Alert)
    bool ccTouchBegan(Touch*, Event*) override { return true; }
    // Both holders let go in here, the dispatcher and then the parent. The write to closed comes
    // after that, so it is valid only because the dispatcher postpones its release to the end of
    // the phase.
    void ccTouchEnded(Touch*, Event*) override {
        director()->getTouchDispatcher()->removeDelegate(this);
        removeFromParent();
        closed = true;
    }
    bool closed = false;

private:
    static Director* director() { return Director::getInstance(); }
};

TEST_F(TouchTest, DelegatesAreRetainedSoAHandlerMayRemoveItsOwnNode) {
    Scene* scene = runScene();
    Alert* alert = Alert::create();
    scene->addChild(alert);
    dispatcher()->addTargetedDelegate(alert, -10001, true);
    frame();  // only the scene and the dispatcher hold it now
    EXPECT_EQ(alert->getReferenceCount(), 2u);
    down(1);
    // Makes three references; the scene and the dispatcher drop theirs during the release of the
    // finger, which leaves the one counted below.
    alert->retain();  // to look at it afterwards
    up(1);
    EXPECT_TRUE(alert->closed);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(alert->getReferenceCount(), 1u);  // the dispatcher let go after the phase
    alert->release();
}

TEST_F(TouchTest, PixelTouchesBecomeDesignPointsWithTheirHistory) {
    Finger* f = finger("f", 0, true, false);
    // 960 x 640 frame over a 480 x 320 design: scale 2, nothing cut off.
    down(1, 100, 40);
    Touch* touch = f->last;
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->getID(), 1);
    // Pixels divided by the scale of 2, with y counted from the top: 100 / 2 = 50 and 40 / 2 = 20.
    // getLocation() counts y from the bottom, so it gives 320 - 20 = 300.
    EXPECT_EQ(touch->getLocationInView(), Point(50, 20));
    EXPECT_EQ(touch->getLocation(), Point(50, 300));
    move(1, 160, 100);
    EXPECT_EQ(touch->getLocation(), Point(80, 270));
    EXPECT_EQ(touch->getPreviousLocation(), Point(50, 300));
    EXPECT_EQ(touch->getStartLocation(), Point(50, 300));
    // Pixel (160, 100) is (80, 270) in the design, so the delta is 80 - 50 = 30 and 270 - 300 =
    // -30: moving down the screen makes y smaller.
    EXPECT_EQ(touch->getDelta(), Point(30, -30));
    up(1, 160, 100);

    // Under no border with the top and bottom cut off, the frame's centre is the design's.
    view()->setFrameSize(1280, 720);
    // The larger ratio wins: 1280 / 480 = 2.667 against 720 / 320 = 2.25. Only 720 / 2.667 = 270
    // design units of height stay visible, so 25 are lost at the top and 25 at the bottom.
    view()->setDesignResolutionSize(480, 320, kResolutionNoBorder);
    down(2, 640, 360);
    EXPECT_NEAR(f->last->getLocation().x, 240, 1e-3);
    EXPECT_NEAR(f->last->getLocation().y, 160, 1e-3);
    up(2, 640, 360);
    // The harness's way in: the pixel over a design point lands back on it.
    const Point pixel = view()->glToPixel(Point(30, 300));
    EXPECT_NEAR(pixel.x, 80, 1e-3);
    // 360 - 140 * 2.667 is about -13.3, a pixel above the frame, since design y 300 lies beyond
    // the visible limit of 295. The conversion has to hold there too.
    EXPECT_NEAR(pixel.y, 720 / 2.0 - (300 - 160) * 1280 / 480.0, 1e-3);
    down(3, pixel.x, pixel.y);
    EXPECT_NEAR(f->last->getLocation().x, 30, 1e-3);
    EXPECT_NEAR(f->last->getLocation().y, 300, 1e-3);
    up(3);
}

TEST_F(TouchTest, UnknownRepeatedAndExtraTouchesAreIgnored) {
    finger("f", 0, true, false);
    const int ids[] = {1, 1, 2, 3, 4, 5, 6};
    const float xs[] = {10, 20, 30, 40, 50, 60, 70};
    const float ys[] = {10, 10, 10, 10, 10, 10, 10};
    view()->pixelTouchesBegan(7, ids, xs, ys);
    EXPECT_EQ(view()->activeTouchCount(), 5u);  // the repeated 1 and the sixth finger are dropped
    EXPECT_EQ(journal.size(), 5u);

    journal.clear();
    view()->pixelTouchesBegan(1, ids, xs, ys);  // already down
    const int strangers[] = {9, 2, 2};
    view()->pixelTouchesMoved(3, strangers, xs, ys);  // unknown, then a repeat in one call
    view()->pixelTouchesEnded(1, &strangers[0], xs, ys);
    // The one entry is the first move of finger 2. The second press of 1, the move and end of 9
    // and the repeated 2 leave no trace.
    EXPECT_EQ(journal, (Journal{"f moved"}));

    // Four of these five ids are down, which gives four cancels and leaves finger 1 for the last
    // call to end.
    view()->pixelTouchesCancelled(5, ids + 2, xs, ys);  // 2..6: 6 was never down
    view()->pixelTouchesEnded(1, ids, xs, ys);
    EXPECT_EQ(view()->activeTouchCount(), 0u);
    EXPECT_EQ(journal, (Journal{"f moved", "f cancelled", "f cancelled", "f cancelled", "f cancelled", "f ended"}));
}

TEST_F(TouchTest, NothingIsDispatchedWhileEventsAreOff) {
    finger("f", 0, true, false);
    dispatcher()->setDispatchEvents(false);
    tap(1);
    EXPECT_TRUE(journal.empty());
    dispatcher()->setDispatchEvents(true);
    tap(2);
    EXPECT_EQ(journal, (Journal{"f began", "f ended"}));
}

}  // namespace
