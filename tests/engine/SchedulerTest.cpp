/*
 * Checks when, in what order and for how long the scheduler calls its targets, by advancing frames
 * by hand and comparing what was called. Probes and nodes append their name and callback to one
 * journal, so the call order of a whole frame is a single comparison. The fixture holds one
 * reference to each probe it makes, so a count of 1 means that the scheduler has let go. The
 * timing tests step in eighths and sixteenths of a second, which add up exactly in floating point,
 * so frame numbers need no tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/scheduler/Scheduler.h"

using namespace engine;
using namespace scene_test;

namespace {

// A non-node scheduler target, like the game's controllers.
class Probe : public Object {
public:
    // The journal and the flag are borrowed and must outlive the probe, which sets the flag from
    // its destructor.
    Probe(const std::string& name, Journal* journal, bool* deleted = nullptr)
        : name_(name), journal_(journal), deleted_(deleted) {}
    ~Probe() override {
        if (deleted_) *deleted_ = true;
    }

    void tick(float dt) {
        dts.push_back(dt);
        journal_->push_back(name_ + " tick");
        if (onTick) onTick();
    }
    void tock(float) { journal_->push_back(name_ + " tock"); }
    void update(float) override { journal_->push_back(name_ + " update"); }

    std::vector<float> dts;
    std::function<void()> onTick;

private:
    std::string name_;
    Journal* journal_;
    bool* deleted_;
};

class SchedulerTest : public SceneFixture {
protected:
    void TearDown() override {
        // This gives up only the creation reference; a probe that is still scheduled lives until
        // the scheduler drops its own. A test must therefore not release a probe it got from
        // probe().
        for (Probe* probe : probes_) probe->release();
        SceneFixture::TearDown();
    }

    Probe* probe(const std::string& name, bool* deleted = nullptr) {
        probes_.push_back(new Probe(name, &journal, deleted));
        return probes_.back();
    }
    static Scheduler* scheduler() { return director()->getScheduler(); }

    // The frames (from 1) in which a timer of `p` was called, over the given steps.
    std::vector<int> callFrames(Probe* p, const std::vector<float>& dts) {
        std::vector<int> called;
        for (size_t i = 0; i < dts.size(); ++i) {
            const size_t before = p->dts.size();
            frame(dts[i]);
            if (p->dts.size() != before) called.push_back(static_cast<int>(i) + 1);
        }
        return called;
    }

private:
    std::vector<Probe*> probes_;
};

// A timer is found again by the pair of this function and its target, so scheduling the same pair
// twice meets the existing timer, while kTick and kTock on one target are two timers.
const ScheduleFn kTick = SCHEDULE_FN(Probe::tick);
const ScheduleFn kTock = SCHEDULE_FN(Probe::tock);

struct TimingCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    std::vector<float> dts;
    std::vector<int> calledIn;
};

TEST_F(SchedulerTest, TimerTimingFollowsIntervalDelayAndRepeat) {
    const float e = kEighth;
    const float t = 0.1875f;  // 3/16: exact, and not a divisor of the interval below
    // In the case with steps of 0.1875 the count reaches 0.375 in frame 2 and keeps 0.125; then
    // 0.3125 and 0.25 give calls in frames 3 and 4 with nothing left, and the next comes in frame
    // 6. The slow frame would leave 0.75, more than a whole interval, which is dropped, so two
    // more eighths are needed.
    const std::vector<TimingCase> cases = {
        {"every frame", 0, kRepeatForever, 0, {e, e, e}, {1, 2, 3}},
        {"after one interval", 0.25f, kRepeatForever, 0, {e, e, e, e}, {2, 4}},
        {"delay first, then the interval", 0.25f, kRepeatForever, 0.5f, {e, e, e, e, e, e, e, e}, {4, 6, 8}},
        {"repeat counts the extra runs", e, 2, 0, {e, e, e, e, e}, {1, 2, 3}},
        {"interval 0, repeat 1, delay is two calls", 0, 1, 0.25f, {e, e, e, e, e}, {2, 3}},
        {"the rest carries over: no drift", 0.25f, kRepeatForever, 0, {t, t, t, t, t, t}, {2, 3, 4, 6}},
        {"a slow frame gives one call, then the count restarts", 0.25f, kRepeatForever, 0, {1.0f, e, e}, {1, 3}},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Probe* p = probe(c.name);
        scheduler()->scheduleSelector(kTick, p, c.interval, c.repeat, c.delay, false);
        EXPECT_EQ(callFrames(p, c.dts), c.calledIn);
        scheduler()->unscheduleAll(p);
    }
}

TEST_F(SchedulerTest, CallbackGetsTheCountedTimeAndFinishedTimerIsGone) {
    Probe* p = probe("p");
    scheduler()->scheduleSelector(kTick, p, 0.25f, 0, 0, false);
    frames(3, 0.1875f);
    ASSERT_EQ(p->dts.size(), 1u);
    // The count passes 0.25 only in the second frame, and the callback gets all of it, 2 × 0.1875,
    // not the interval.
    EXPECT_FLOAT_EQ(p->dts[0], 0.375f);
    EXPECT_FALSE(scheduler()->isScheduled(kTick, p));
    EXPECT_EQ(p->getReferenceCount(), 1u);  // released with its last timer

    // Gone means a new schedule starts afresh.
    scheduler()->scheduleSelector(kTick, p, 0.25f, 0, 0, false);
    // The first timer had 0.125 over after its call; had that been kept, this eighth would
    // complete 0.25 and call at once.
    frame(kEighth);
    EXPECT_EQ(p->dts.size(), 1u);
    frame(kEighth);
    EXPECT_EQ(p->dts.size(), 2u);
}

TEST_F(SchedulerTest, ReschedulingKeepsTimingAndOnlyChangesTheInterval) {
    Probe* p = probe("p");
    scheduler()->scheduleSelector(kTick, p, 0.5f, 1, 0, false);
    frames(3, kEighth);  // counted 0.375 of 0.5
    LogSink::clear();
    // A new timer would wait a whole interval and have its own repeats and delay.
    scheduler()->scheduleSelector(kTick, p, 0.25f, kRepeatForever, 2.0f, false);
    EXPECT_TRUE(LogSink::contains("already scheduled"));
    // The old count of 0.375 becomes 0.5 in frame 1, past the new interval. The rest, a whole
    // 0.25, is dropped as after a slow frame, so the second call takes two more eighths.
    EXPECT_EQ(callFrames(p, {kEighth, kEighth, kEighth, kEighth, kEighth, kEighth}), (std::vector<int>{1, 3}));
    EXPECT_FALSE(scheduler()->isScheduled(kTick, p));  // repeat 1 stayed: two calls
}

TEST_F(SchedulerTest, OrderIsUpdatesByPriorityThenTimersByFirstScheduledTarget) {
    Probe* a = probe("a");
    Probe* b = probe("b");
    Probe* c = probe("c");
    scheduler()->scheduleSelector(kTick, b, 0, false);
    scheduler()->scheduleSelector(kTick, a, 0, false);
    scheduler()->scheduleSelector(kTock, b, 0, false);  // b keeps its place
    scheduler()->scheduleUpdate(c, 5, false);
    scheduler()->scheduleUpdate(a, -1, false);
    scheduler()->scheduleUpdate(b, 5, false);
    scheduler()->scheduleUpdate(b, -9, false);  // a second entry is ignored
    frame();
    // c comes before b because equal priorities keep the order of scheduling. Had b's second
    // request been taken, "b update" would lead.
    EXPECT_EQ(journal, (Journal{"a update", "c update", "b update", "b tick", "b tock", "a tick"}));
}

TEST_F(SchedulerTest, AdditionsDuringAStepWaitAndRemovalsActAtOnce) {
    Probe* a = probe("a");
    Probe* b = probe("b");
    Probe* c = probe("c");
    scheduler()->scheduleSelector(kTick, a, 0, false);
    scheduler()->scheduleSelector(kTick, c, 0, false);
    a->onTick = [&] {
        scheduler()->scheduleSelector(kTick, b, 0, false);
        scheduler()->scheduleUpdate(b, -100, false);
        // a runs before c in the same pass, so c's tick is already gone when its turn comes in
        // this frame.
        scheduler()->unscheduleSelector(kTick, c);
        a->onTick = nullptr;
    };
    // Scheduled inside the step, before its pass, it still waits for the next step.
    director()->runOnGlThread([&] { scheduler()->scheduleSelector(kTock, c, 0, false); });
    frame();
    EXPECT_EQ(journal, (Journal{"a tick"}));
    journal.clear();
    frame();
    EXPECT_EQ(journal, (Journal{"b update", "a tick", "c tock", "b tick"}));
}

TEST_F(SchedulerTest, UnschedulingInsideTheCallbackEndsIt) {
    Probe* p = probe("p");
    // The one-shot pattern: interval 0, repeat 1 would be two calls.
    p->onTick = [&] { scheduler()->unscheduleSelector(kTick, p); };
    scheduler()->scheduleSelector(kTick, p, 0, 1, 0.25f, false);
    frames(6, kEighth);
    EXPECT_EQ(p->dts.size(), 1u);
}

TEST_F(SchedulerTest, TargetsAreRetainedWhileScheduled) {
    bool deleted = false;
    // Made by hand rather than by probe(), because the test drops the creation reference itself
    // and TearDown would release it again.
    Probe* p = new Probe("p", &journal, &deleted);
    scheduler()->scheduleSelector(kTick, p, 0, false);
    scheduler()->scheduleUpdate(p, 0, false);
    EXPECT_EQ(p->getReferenceCount(), 2u);  // once, however many entries
    scheduler()->unscheduleUpdate(p);
    EXPECT_EQ(p->getReferenceCount(), 2u);

    // The controller drops its own last references from inside its callback.
    p->release();
    // After the release above the scheduler holds the only reference, and unscheduleAll removes
    // its reason to; deletion has to wait until the callback has returned.
    p->onTick = [&] {
        scheduler()->unscheduleAll(p);
        EXPECT_FALSE(deleted);
        p->tock(0);  // still usable for the rest of its callback
    };
    frame();
    EXPECT_TRUE(deleted);
    EXPECT_EQ(journal, (Journal{"p tick", "p tock"}));
}

TEST_F(SchedulerTest, PausedTargetsFreezeAndTheirStateWinsOverTheArgument) {
    Probe* p = probe("p");
    scheduler()->scheduleSelector(kTick, p, 0.25f, false);
    scheduler()->scheduleUpdate(p, 0, false);
    frame(kEighth);
    scheduler()->pauseTarget(p);
    // The false asks for a running timer, but a target the scheduler already knows is paused or
    // running as a whole.
    scheduler()->scheduleSelector(kTock, p, 0, false);  // joins the paused state
    EXPECT_TRUE(scheduler()->isTargetPaused(p));
    journal.clear();
    frames(4, kEighth);
    EXPECT_TRUE(journal.empty());
    scheduler()->resumeTarget(p);
    frame(kEighth);  // counted 0.125 before the pause, none during it
    EXPECT_EQ(journal, (Journal{"p update", "p tick", "p tock"}));
}

TEST_F(SchedulerTest, OffThreadRequestsApplyAtTheStartOfTheNextStep) {
    Probe* p = probe("p");
    Probe* q = probe("q");
    scheduler()->scheduleSelector(kTick, q, 0, false);
    std::thread worker([&] {
        scheduler()->scheduleSelector(kTick, p, 0, false);
        scheduler()->unscheduleSelector(kTick, q);
    });
    worker.join();
    EXPECT_FALSE(scheduler()->isScheduled(kTick, p));
    EXPECT_TRUE(scheduler()->isScheduled(kTick, q));
    frame();
    EXPECT_EQ(journal, (Journal{"p tick"}));  // counted in that very step
}

TEST_F(SchedulerTest, NodeTimersFollowTheNodeBeingRunning) {
    Scene* scene = runScene();
    JournalNode* node = JournalNode::create("n", &journal);
    node->schedule(SCHEDULE_FN(JournalNode::tick), 0.25f);
    frames(4, kEighth);
    EXPECT_EQ(node->ticks, 0);  // not running: counting waits for the entry
    scene->addChild(node);
    frame(kEighth);
    EXPECT_EQ(node->ticks, 0);
    frame(kEighth);
    EXPECT_EQ(node->ticks, 1);

    node->unscheduleAllSelectors();
    node->scheduleUpdateWithPriority(3);
    // This makes a single call, so two frames raise ticks from 1 to 2, while the update runs in
    // both.
    node->scheduleOnce(SCHEDULE_FN(JournalNode::tick), 0);
    journal.clear();
    frames(2);
    EXPECT_EQ(node->ticks, 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "n update"), 2);
}

}  // namespace
