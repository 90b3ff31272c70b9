/*
 * Checks how a node hands events to the listeners registered on it, and how an event holds its
 * payload. The dispatcher tests share one node and one log: the fixture makes the listeners, a
 * test registers them under event names, and every call they get adds a line to the log. The
 * expected vectors therefore state both who was called and in which order. An action attached to a
 * listener changes the registrations while a dispatch is still under way. The last tests work on
 * events alone, without the fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/ce/CEEvent.h"
#include "common/ce/CEEventDispatcher.h"
#include "common/ce/CENode.h"
#include "common/ce/CETouchEvent.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Values.h"
#include "support/EngineFixture.h"

using engine::Object;
using testing_support::EngineFixture;

namespace {

using Log = std::vector<std::string>;

// Notes each call as "name:handler:event" and then runs its action, if any.
class Listener : public Object {
public:
    Listener(const std::string& name, Log* log) : name_(name), log_(log) {}

    // The note comes before the action, so in a nested dispatch the outer call stands first:
    // "a:on:X" is in the log before the "b:on:Y" that a's action sets off.
    void onEvent(CEEvent* event) {
        note("on", event);
        if (action) action(event);
    }
    void onOther(CEEvent* event) { note("other", event); }

    std::function<void(CEEvent*)> action;
    // Both are overwritten by every call, so they show the latest event only.
    CEEventDispatcher* seenTarget = nullptr;
    Object* seenData = nullptr;

private:
    void note(const char* handler, CEEvent* event) {
        seenTarget = event->getEventTarget();
        seenData = event->getData();
        log_->push_back(name_ + ":" + handler + ":" + event->getName());
    }
    std::string name_;
    Log* log_;
};

class CEEventDispatcherTest : public EngineFixture {
protected:
    bool startsScene() const override { return false; }

    void SetUp() override {
        EngineFixture::SetUp();
        node_ = CENode::create();
        // A reference of the fixture's own, which TearDown gives back.
        node_->retain();
    }
    void TearDown() override {
        engine::safeRelease(node_);
        // Each listener was made with new, so the fixture holds one reference to it and has to
        // give it back.
        for (Listener* listener : listeners_) listener->release();
        EngineFixture::TearDown();
    }

    Listener* listener(const std::string& name) {
        listeners_.push_back(new Listener(name, &log_));
        return listeners_.back();
    }
    bool listen(Listener* target, const std::string& name) {
        return node_->addEventListener(target, CEEVENT_FN(Listener::onEvent), name);
    }
    void dispatch(const std::string& name, Object* data = nullptr) { node_->dispatchEvent(CEEvent::create(name, data)); }
    // Looks into the dispatcher's dictionary itself, because hasEventListener asks about one
    // target and cannot tell whether the name's entry is gone as a whole.
    bool nameIsKey(const std::string& name) const { return node_->getListeners()->objectForKey(name) != nullptr; }

    CENode* node_ = nullptr;
    Log log_;

private:
    std::vector<Listener*> listeners_;
};

TEST_F(CEEventDispatcherTest, CallsListenersOfTheNameInRegistrationOrderWithTheEvent) {
    Listener* a = listener("a");
    Listener* b = listener("b");
    Listener* c = listener("c");
    // Registered as b, a, c although created as a, b, c, so the log can only match if registration
    // decides the order.
    ASSERT_TRUE(listen(b, "X"));
    ASSERT_TRUE(listen(a, "X"));
    ASSERT_TRUE(listen(c, "Y"));
    ASSERT_TRUE(listen(c, "X"));

    engine::String* payload = engine::String::create("payload");
    dispatch("X", payload);

    EXPECT_EQ(log_, (Log{"b:on:X", "a:on:X", "c:on:X"}));
    EXPECT_EQ(a->seenTarget, node_);
    EXPECT_EQ(a->seenData, payload);

    log_.clear();
    dispatch("Y");
    EXPECT_EQ(log_, (Log{"c:on:Y"}));
}

TEST_F(CEEventDispatcherTest, ASecondRegistrationOfTheSameTargetAndNameIsRefusedAndTheFirstStays) {
    Listener* a = listener("a");
    ASSERT_TRUE(listen(a, "X"));
    // The handler differs, but target and name are the same, and those two decide. The log line
    // below says "on", not "other", which shows that the first handler was not replaced.
    EXPECT_FALSE(node_->addEventListener(a, CEEVENT_FN(Listener::onOther), "X"));

    dispatch("X");
    EXPECT_EQ(log_, (Log{"a:on:X"}));
    // A null target or a null handler is refused as well, even for a name that is still free, like
    // "Z".
    EXPECT_FALSE(node_->addEventListener(nullptr, CEEVENT_FN(Listener::onOther), "X"));
    EXPECT_FALSE(node_->addEventListener(a, nullptr, "Z"));
}

TEST_F(CEEventDispatcherTest, RemovingTheLastRegistrationOfANameDropsTheName) {
    Listener* a = listener("a");
    Listener* b = listener("b");
    listen(a, "X");
    listen(b, "X");
    listen(a, "Y");

    node_->removeEventListener(b, "Y");  // no such registration
    node_->removeEventListener(nullptr, "X");
    node_->removeEventListener(a, "nobody");
    // None of the three calls above matches a registration, so both entries for "X" must still be
    // there.
    EXPECT_TRUE(node_->hasEventListener(a, "X"));
    EXPECT_TRUE(node_->hasEventListener(b, "X"));

    node_->removeEventListener(a, "X");
    EXPECT_FALSE(node_->hasEventListener(a, "X"));
    EXPECT_TRUE(node_->hasEventListener(a, "Y"));
    EXPECT_TRUE(nameIsKey("X"));

    node_->removeEventListener(b, "X");
    EXPECT_FALSE(node_->hasEventListener(b, "X"));
    EXPECT_FALSE(nameIsKey("X"));

    // A fresh start for the name.
    EXPECT_TRUE(listen(b, "X"));
    dispatch("X");
    EXPECT_EQ(log_, (Log{"b:on:X"}));

    node_->removeAllEventListener();
    EXPECT_EQ(node_->getListeners()->count(), 0u);
    dispatch("X");
    dispatch("Y");
    // The one line is the "b:on:X" from before; the two dispatches after the removal added
    // nothing.
    EXPECT_EQ(log_.size(), 1u);
}

TEST_F(CEEventDispatcherTest, DispatchingANameNobodyListensToOnlySetsTheTarget) {
    listen(listener("a"), "X");
    // Kept in a variable so that its target can be read after the dispatch.
    CEEvent* event = CEEvent::create("Y");
    node_->dispatchEvent(event);
    EXPECT_EQ(event->getEventTarget(), node_);
    EXPECT_TRUE(log_.empty());
    EXPECT_FALSE(nameIsKey("Y"));
}

TEST_F(CEEventDispatcherTest, AListenerAddedDuringADispatchWaitsForTheNextOne) {
    Listener* a = listener("a");
    Listener* late = listener("late");
    // Runs in both dispatches. The second time late is already registered, so the call is refused
    // and late still appears only once in the final log.
    a->action = [&](CEEvent*) { listen(late, "X"); };
    listen(a, "X");

    dispatch("X");
    EXPECT_EQ(log_, (Log{"a:on:X"}));
    dispatch("X");
    EXPECT_EQ(log_, (Log{"a:on:X", "a:on:X", "late:on:X"}));
}

TEST_F(CEEventDispatcherTest, AListenerRemovedDuringADispatchIsNotCalledByItWhileTheOthersAre) {
    Listener* a = listener("a");
    Listener* b = listener("b");
    Listener* c = listener("c");
    Listener* d = listener("d");
    // a takes itself and c off; b and d still hear this dispatch.
    a->action = [&](CEEvent*) {
        // a goes while its own handler is running, and c goes before its turn. Neither may shift
        // the walk through the list: b, right after a, must not be skipped.
        node_->removeEventListener(a, "X");
        node_->removeEventListener(c, "X");
    };
    for (Listener* l : {a, b, c, d}) listen(l, "X");

    dispatch("X");
    EXPECT_EQ(log_, (Log{"a:on:X", "b:on:X", "d:on:X"}));
    EXPECT_FALSE(node_->hasEventListener(a, "X"));
    EXPECT_FALSE(node_->hasEventListener(c, "X"));

    log_.clear();
    dispatch("X");
    EXPECT_EQ(log_, (Log{"b:on:X", "d:on:X"}));
    // Counts the stored entries themselves: of four registrations two are left, so the removed
    // ones are not merely passed over.
    EXPECT_EQ(static_cast<engine::Array*>(node_->getListeners()->objectForKey("X"))->count(), 2u);
}

TEST_F(CEEventDispatcherTest, RemovalsDuringNestedDispatchesAreDroppedWhenTheOutermostEnds) {
    Listener* a = listener("a");
    Listener* b = listener("b");
    Listener* c = listener("c");
    // a dispatches "Y" from inside "X"; b, hearing "Y", takes every registration off.
    a->action = [&](CEEvent* event) {
        if (event->getName() == "X") dispatch("Y");
    };
    b->action = [&](CEEvent* event) {
        // At this moment c is still waiting in both dispatches, behind b for "Y" and behind a for
        // "X". The removal has to reach the outer dispatch too, so c appears nowhere in the log.
        if (event->getName() == "Y") node_->removeAllEventListener();
    };
    listen(a, "X");
    listen(b, "Y");
    listen(c, "Y");
    listen(c, "X");

    dispatch("X");
    EXPECT_EQ(log_, (Log{"a:on:X", "b:on:Y"}));
    EXPECT_EQ(node_->getListeners()->count(), 0u);

    // Re-registering during the dispatch that removed it counts from the next one.
    log_.clear();
    listen(a, "X");
    // The new registration is made while "X" is still being dispatched. If it counted at once, a
    // would be called again by the same dispatch; two dispatches must give exactly two lines.
    a->action = [&](CEEvent*) {
        node_->removeEventListener(a, "X");
        listen(a, "X");
    };
    dispatch("X");
    dispatch("X");
    EXPECT_EQ(log_, (Log{"a:on:X", "a:on:X"}));
    EXPECT_TRUE(node_->hasEventListener(a, "X"));
}

// Tells when it goes.
class WatchedNode : public CENode {
public:
    explicit WatchedNode(bool* gone) : gone_(gone) {}
    // The flag belongs to the test and has to outlive the node.
    ~WatchedNode() override { *gone_ = true; }

private:
    bool* gone_;
};

TEST_F(CEEventDispatcherTest, TheCarrierOutlivesAHandlerThatDropsItsLastReference) {
    bool gone = false;
    WatchedNode* carrier = new WatchedNode(&gone);  // the only reference
    Listener* a = listener("a");
    Listener* b = listener("b");
    // Starts as true so that the check below also fails if b is never called.
    bool goneWhenBHeard = true;
    // Drops the count the test holds while the dispatch still has b to call, so the dispatch needs
    // a reference of its own until it ends. After dispatchEvent returns, carrier must not be used
    // any more.
    a->action = [&](CEEvent*) { carrier->release(); };
    b->action = [&](CEEvent*) { goneWhenBHeard = gone; };
    carrier->addEventListener(a, CEEVENT_FN(Listener::onEvent), "X");
    carrier->addEventListener(b, CEEVENT_FN(Listener::onEvent), "X");

    carrier->dispatchEvent(CEEvent::create("X"));
    EXPECT_EQ(log_, (Log{"a:on:X", "b:on:X"}));
    EXPECT_FALSE(goneWhenBHeard);
    EXPECT_TRUE(gone);
}

TEST(CEEventTest, KeepsItsPayloadRetainedUntilItGoes) {
    engine::String* payload = new engine::String("p");
    CEEvent* event = new CEEvent("X", payload);
    // One reference from new and one held by the event.
    EXPECT_EQ(payload->getReferenceCount(), 2u);
    // Setting the payload it already holds must leave the count at 2, neither leaking a reference
    // nor dropping the last one on the way.
    event->setData(payload);
    EXPECT_EQ(payload->getReferenceCount(), 2u);
    event->setData(nullptr);
    EXPECT_EQ(payload->getReferenceCount(), 1u);
    event->setData(payload);
    event->release();
    EXPECT_EQ(payload->getReferenceCount(), 1u);
    payload->release();

    CEEvent empty;
    EXPECT_EQ(empty.getName(), "");
    EXPECT_EQ(empty.getData(), nullptr);
    EXPECT_EQ(empty.getEventTarget(), nullptr);
}

TEST(CEEventTest, TouchEventsCarryTheirPoint) {
    // There is no fixture here, so the test brings the pool for the object that create returns.
    engine::PoolScope pool;
    CETouchEvent* event = CETouchEvent::create(CETouchEvent::EVENT_TOUCHED_MOVED, engine::Point(3, 4));
    EXPECT_EQ(event->getName(), "EVENT_TOUCHED_MOVED");
    EXPECT_EQ(event->getPoint(), engine::Point(3, 4));
    EXPECT_EQ(event->getData(), nullptr);
}

}  // namespace
