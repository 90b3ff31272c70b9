#pragma once
// Timers and per-frame update entries for any object.
//
// - One timer per (target, selector) and one update entry per target. Scheduling a
//   timer again only changes its interval: counted time, pending delay and repeats
//   stay. A finished or unscheduled timer is gone; scheduling it anew starts afresh.
// - A timer counts the dt of every frame step after the one it was scheduled in
//   (scheduled between frames: from the next step). With a delay the first call
//   comes when the counted time reaches it, then one per interval; without, after
//   one interval. A call takes the interval (or delay) off the counted time, and
//   what is still a whole interval is dropped: at most one call per frame, no drift,
//   no burst after a slow frame.
// - `repeat` counts the runs after the first: repeat + 1 calls, then the timer goes.
// - Each pass: update entries by ascending priority (ties in registration order),
//   then timers, target by target in the order targets were first scheduled (a
//   target that lost all its entries counts as new when it gets another).
//   Additions during a frame step wait for the next step; removals act at once.
// - Targets are retained while they have entries. A target's paused state freezes
//   all of its entries; scheduling on a target that has entries keeps its state.
// - GL thread, except schedule and unschedule calls from other threads: those are
//   queued and applied when the director starts its next frame step.

#include <climits>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

constexpr unsigned kRepeatForever = UINT_MAX;

class Scheduler : public Object {
public:
    static Scheduler* getInstance();
    static void destroyInstance();

    void scheduleSelector(ScheduleFn fn, Object* target, float interval, unsigned repeat,
                          float delay, bool paused);
    // At the interval, for ever, without a delay.
    void scheduleSelector(ScheduleFn fn, Object* target, float interval, bool paused) {
        scheduleSelector(fn, target, interval, kRepeatForever, 0, paused);
    }
    void unscheduleSelector(ScheduleFn fn, Object* target);
    // Timers and the update entry.
    void unscheduleAll(Object* target);
    // Every target, every entry.
    void unscheduleAllTargets();

    // Calls target->update(dt) every frame. A second entry for a target is ignored.
    void scheduleUpdate(Object* target, int priority, bool paused);
    void unscheduleUpdate(Object* target);

    void pauseTarget(Object* target);
    void resumeTarget(Object* target);
    bool isTargetPaused(Object* target) const;

    bool isScheduled(ScheduleFn fn, Object* target) const;
    bool hasUpdate(Object* target) const;

    // One pass. Called outside a director frame step, it counts as a step of its own.
    void update(float dt) override;

    // The director brackets each frame step, so that what is scheduled inside it
    // waits for the next one; the start also applies queued off-thread requests.
    void beginFrame();
    void endFrame();

    ~Scheduler() override;

private:
    Scheduler() = default;

    struct Timer {
        ScheduleFn fn;
        float interval;
        float delay;
        float elapsed;
        unsigned runsLeft;   // kRepeatForever: for ever
        bool waitingDelay;
        bool alive;
        uint64_t bornIn;     // the frame step it was made in; 0 between steps
    };
    struct Record {
        Object* target;      // retained while the record is live
        bool paused;
        bool live;
        std::vector<Timer> timers;
        unsigned liveTimers = 0;
        bool hasUpdate = false;
        unsigned updateSerial = 0;  // tells a slot of a removed entry from a new one
    };
    struct UpdateSlot {
        Record* record;      // valid until compaction; the entry is alive while
        unsigned serial;     // the record still has an update of this serial
        int priority;
        uint64_t bornIn;
    };
    // A schedule or unschedule call made off the GL thread.
    struct Request {
        enum Kind { Schedule, Unschedule, UnscheduleAll, ScheduleUpdate, UnscheduleUpdate } kind;
        ScheduleFn fn;
        Object* target;      // retained until applied
        float interval;
        unsigned repeat;
        float delay;
        int priority;
        bool paused;
    };

    Record* find(const Object* target) const;
    Record* findOrMake(Object* target, bool paused);
    static Timer* findTimer(Record* record, ScheduleFn fn);
    void killTimer(Record* record, Timer& timer);
    void killUpdate(Record* record);
    void insertUpdate(const UpdateSlot& slot);
    static bool slotAlive(const UpdateSlot& slot);
    // Drops a record with no entries left: releases its target (after the pass when in one).
    void retireIfEmpty(Record* record);
    void runTimers(Record* record, float dt);
    void compact();
    bool queueIfOffThread(const Request& request);
    void apply(const Request& request);
    void applyQueued();
    uint64_t birth() const { return inFrame_ ? frame_ : 0; }

    std::vector<std::unique_ptr<Record>> records_;  // in order of first scheduling
    std::unordered_map<const Object*, Record*> byTarget_;
    std::vector<UpdateSlot> updates_;               // by priority, ties by registration
    std::vector<UpdateSlot> updatesAddedInPass_;     // merged in after the pass
    std::vector<Object*> pendingReleases_;
    uint64_t frame_ = 0;
    bool inFrame_ = false;
    bool inPass_ = false;
    bool needsCompaction_ = false;

    std::mutex queueMutex_;
    std::vector<Request> queue_;

    static Scheduler* instance_;
};

}  // namespace engine
