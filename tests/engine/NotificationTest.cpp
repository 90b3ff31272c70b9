/*
 * Drives the notification centre through listeners that append to one shared journal, so a single
 * vector comparison shows who was called, in what order and whether an object came along. Tests
 * register listeners, post a name and compare the journal. A hook on a listener changes
 * registrations while a post is under way. The fixture destroys the centre around each test, which
 * lets observer counts be checked as absolute numbers. Warnings are read from the log sink,
 * emptied at set-up.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "engine/event/NotificationCenter.h"

using namespace engine;

namespace {

// Records what it receives in a shared journal and can run a step while called.
class Listener : public Object {
public:
    // The journal is borrowed, so it must outlive the listener.
    Listener(std::string name, std::vector<std::string>* journal) : name_(std::move(name)), journal_(journal) {}

    void onEvent(Object* object) {
        // A post without an object gives "a", one with an object "a:object".
        journal_->push_back(name_ + (object ? ":object" : ""));
        // The entry is written before the hook runs, so a listener that posts again stands in the
        // journal ahead of those it reaches.
        if (whenCalled) whenCalled(object);
    }
    void onOther(Object*) { journal_->push_back(name_ + ":other"); }

    std::function<void(Object*)> whenCalled;

private:
    std::string name_;
    std::vector<std::string>* journal_;
};

class NotificationTest : public ::testing::Test {
protected:
    void SetUp() override {
        NotificationCenter::destroyInstance();
        LogSink::clear();
    }
    // Runs before the fixture's members are destroyed, so the centre goes before the listeners
    // registered with it.
    void TearDown() override { NotificationCenter::destroyInstance(); }

    // Fetched at each call, since a pointer kept across destroyInstance would dangle.
    static NotificationCenter* centre() { return NotificationCenter::getInstance(); }
    void observe(Listener& l, const std::string& name, Object* filter = nullptr) {
        centre()->addObserver(&l, OBSERVER_FN(Listener::onEvent), name, filter);
    }

    // Declared before the listeners that hold its address, hence destroyed after them.
    std::vector<std::string> journal_;
    Listener a_{"a", &journal_};
    Listener b_{"b", &journal_};
    Listener c_{"c", &journal_};
};

}  // namespace

TEST_F(NotificationTest, DeliversToObserversOfTheNameInRegistrationOrder) {
    // b registers before a, so the expected order cannot come from names or addresses by habit of
    // the fixture.
    observe(b_, "NFN_GAME_ENTERED");
    observe(c_, "NFN_MAP_SCENE_ENTERED");
    observe(a_, "NFN_GAME_ENTERED");
    centre()->postNotification("NFN_GAME_ENTERED");
    EXPECT_EQ(journal_, (std::vector<std::string>{"b", "a"}));
    journal_.clear();
    centre()->postNotification("NFN_UNKNOWN");
    EXPECT_TRUE(journal_.empty());
}

TEST_F(NotificationTest, OneRegistrationPerTargetAndName) {
    observe(a_, "N");
    // Had this replaced or joined the first registration, the post below would write "a:other".
    centre()->addObserver(&a_, OBSERVER_FN(Listener::onOther), "N", nullptr);  // ignored: same target and name
    observe(a_, "M");
    EXPECT_EQ(centre()->getObserverCount(), 2u);
    centre()->postNotification("N");
    EXPECT_EQ(journal_, (std::vector<std::string>{"a"}));

    // After removal the pair can register again.
    centre()->removeObserver(&a_, "N");
    EXPECT_FALSE(centre()->isObserving(&a_, "N"));
    EXPECT_TRUE(centre()->isObserving(&a_, "M"));
    centre()->addObserver(&a_, OBSERVER_FN(Listener::onOther), "N", nullptr);
    journal_.clear();
    centre()->postNotification("N");
    EXPECT_EQ(journal_, (std::vector<std::string>{"a:other"}));
}

TEST_F(NotificationTest, ObjectFilterIsNoneOrTheIdenticalObject) {
    Integer* wanted = new Integer(1);
    // Same value at another address, which tells identity from equality.
    Integer* equalButOther = new Integer(1);
    observe(a_, "N");          // no filter: every post
    observe(b_, "N", wanted);  // only posts of `wanted`
    centre()->postNotification("N");
    centre()->postNotification("N", equalButOther);
    centre()->postNotification("N", wanted);
    // The first two posts reach only a; the third reaches a and then b.
    EXPECT_EQ(journal_, (std::vector<std::string>{"a", "a:object", "a:object", "b:object"}));
    wanted->release();
    equalButOther->release();
}

TEST_F(NotificationTest, PostWorksOnASnapshot) {
    observe(a_, "N");
    observe(b_, "N");
    observe(c_, "N");
    Listener late("late", &journal_);
    // The hook runs inside the post, while b and c are still waiting for their turn.
    a_.whenCalled = [&](Object*) {
        observe(late, "N");                  // waits for the next post
        centre()->removeObserver(&a_, "N");  // self-removal
        centre()->removeObserver(&b_, "N");  // a later observer removed: skipped
    };
    centre()->postNotification("N");
    EXPECT_EQ(journal_, (std::vector<std::string>{"a", "c"}));

    a_.whenCalled = nullptr;
    journal_.clear();
    centre()->postNotification("N");
    // c kept its place and late joined behind it.
    EXPECT_EQ(journal_, (std::vector<std::string>{"c", "late"}));
    EXPECT_EQ(centre()->getObserverCount(), 2u);
}

TEST_F(NotificationTest, NestedPostsSeeTheirOwnSnapshot) {
    observe(a_, "outer");
    observe(b_, "inner");
    observe(c_, "outer");
    Listener added("added", &journal_);
    a_.whenCalled = [&](Object*) {
        // c is still due in the outer post; the removal must hold once the nested post returns.
        centre()->removeObserver(&c_, "outer");
        observe(added, "inner");  // registered before the inner post starts: it sees it
        centre()->postNotification("inner");
    };
    // b removes itself during the inner post, which must still go on to "added".
    b_.whenCalled = [&](Object*) { centre()->removeAllObservers(&b_); };
    centre()->postNotification("outer");
    EXPECT_EQ(journal_, (std::vector<std::string>{"a", "b", "added"}));
    EXPECT_EQ(centre()->getObserverCount(), 2u);  // a on "outer", added on "inner"
}

TEST_F(NotificationTest, RemoveAllObserversDropsEveryNameOfTheTarget) {
    observe(a_, "N");
    observe(a_, "M");
    observe(b_, "N");
    // The result is the number of registrations dropped, so a second call gives 0.
    EXPECT_EQ(centre()->removeAllObservers(&a_), 2u);
    EXPECT_EQ(centre()->removeAllObservers(&a_), 0u);
    centre()->postNotification("N");
    centre()->postNotification("M");
    EXPECT_EQ(journal_, (std::vector<std::string>{"b"}));
}

TEST_F(NotificationTest, DyingObjectDropsItsRegistrationsWithAWarning) {
    // SetUp destroyed the centre, so this static call meets no instance.
    NotificationCenter::objectDying(&a_);  // no centre yet: nothing to do
    Listener* doomed = new Listener("doomed", &journal_);
    Integer* filter = new Integer(0);
    observe(*doomed, "N");
    observe(b_, "N", filter);
    observe(c_, "N");
    // c_ itself stays alive; only the report of its death is made.
    doomed->whenCalled = [&](Object*) { NotificationCenter::objectDying(&c_); };  // as if c died now

    centre()->postNotification("N", filter);
    EXPECT_EQ(journal_, (std::vector<std::string>{"doomed:object", "b:object"}));
    EXPECT_TRUE(LogSink::contains("died while observing \"N\""));

    LogSink::clear();
    NotificationCenter::objectDying(doomed);
    NotificationCenter::objectDying(filter);  // b's filter can never match again: dropped quietly
    // Two registrations went since the clear, but only the one whose target died is warned about.
    EXPECT_EQ(LogSink::count("died while observing"), 1u);
    EXPECT_EQ(centre()->getObserverCount(), 0u);
    delete doomed;
    filter->release();
}

TEST_F(NotificationTest, MisuseIsAWarning) {
    // Each of the three calls lacks one requirement, giving three warnings and no registration.
    centre()->addObserver(nullptr, OBSERVER_FN(Listener::onEvent), "N", nullptr);
    centre()->addObserver(&a_, nullptr, "N", nullptr);
    centre()->addObserver(&a_, OBSERVER_FN(Listener::onEvent), "", nullptr);
    EXPECT_EQ(centre()->getObserverCount(), 0u);
    EXPECT_EQ(LogSink::count("needs a target, a function and a name"), 3u);
    centre()->removeObserver(&a_, "never registered");
    centre()->postNotification("N");
    EXPECT_TRUE(journal_.empty());
}
