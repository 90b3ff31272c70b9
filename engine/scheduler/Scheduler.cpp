/*
 * Keeps one record per target, holding its timers and its update entry, and runs them once per
 * pass. Scheduling finds or makes a record; removal only marks timers, slots and records as dead,
 * and compact erases them outside the pass loops, so indices and record pointers stay valid while
 * callbacks run. Frame numbers stamped on new entries hold them back until the next step. Calls
 * from other threads wait in a locked queue that beginFrame replays on the GL thread through the
 * same public methods.
 */
#include "engine/scheduler/Scheduler.h"

#include <algorithm>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace engine {

Scheduler* Scheduler::instance_ = nullptr;

Scheduler* Scheduler::getInstance() {
    if (!instance_) instance_ = new Scheduler();
    return instance_;
}

void Scheduler::destroyInstance() {
    if (!instance_) return;
    // Reachable while it goes: destructors of released targets may unschedule.
    instance_->release();
    instance_ = nullptr;
}

// Gives back each retain still held: those of live records, those of targets retired during a
// pass, and those of requests that were queued but not applied.
Scheduler::~Scheduler() {
    unscheduleAllTargets();
    for (Object* target : pendingReleases_) target->release();
    for (const Request& request : queue_) request.target->release();
}

// ---- look-ups

Scheduler::Record* Scheduler::find(const Object* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

// The paused argument counts only when a record is made; an existing one keeps its state. The
// retain taken here is given back by retireIfEmpty. Records live on the heap behind unique_ptr, so
// the pointers in byTarget_ and in the slots survive growth of records_.
Scheduler::Record* Scheduler::findOrMake(Object* target, bool paused) {
    if (Record* record = find(target)) return record;
    target->retain();
    records_.push_back(std::unique_ptr<Record>(new Record{target, paused, true, {}}));
    Record* record = records_.back().get();
    byTarget_[target] = record;
    return record;
}

// Skips dead timers that still await compaction, so a selector removed and scheduled again within
// one pass gets a fresh timer.
Scheduler::Timer* Scheduler::findTimer(Record* record, ScheduleFn fn) {
    for (Timer& timer : record->timers) {
        if (timer.alive && timer.fn == fn) return &timer;
    }
    return nullptr;
}

// The serial matters when an entry is removed and added again before compaction: the old slot
// carries serial 1, the record now says 2, and only the new slot counts. The slot's record must
// not have been freed yet, as it is read here.
bool Scheduler::slotAlive(const UpdateSlot& slot) {
    return slot.record->live && slot.record->hasUpdate && slot.record->updateSerial == slot.serial;
}

bool Scheduler::isScheduled(ScheduleFn fn, Object* target) const {
    Record* record = find(target);
    return record && findTimer(record, fn);
}

bool Scheduler::hasUpdate(Object* target) const {
    Record* record = find(target);
    return record && record->hasUpdate;
}

bool Scheduler::isTargetPaused(Object* target) const {
    Record* record = find(target);
    return record && record->paused;
}

// ---- scheduling

void Scheduler::scheduleSelector(ScheduleFn fn, Object* target, float interval, unsigned repeat,
                                 float delay, bool paused) {
    if (!fn || !target) {
        warn("scheduleSelector: no selector or no target");
        return;
    }
    Request request{Request::Schedule, fn, target, interval, repeat, delay, 0, paused};
    if (queueIfOffThread(request)) return;

    interval = std::max(0.0f, interval);
    Record* record = findOrMake(target, paused);
    if (Timer* timer = findTimer(record, fn)) {
        // Keeps its counted time, pending delay and repeats: only the pace changes.
        log("scheduler: selector already scheduled, interval %.4f -> %.4f", timer->interval, interval);
        timer->interval = interval;
        return;
    }
    delay = std::max(0.0f, delay);
    // runsLeft holds the total number of calls, so a repeat of 2 is stored as 3. kRepeatForever is
    // kept as it is, since adding 1 would wrap it to 0.
    record->timers.push_back(Timer{fn, interval, delay, 0, repeat == kRepeatForever ? kRepeatForever : repeat + 1,
                                   delay > 0, true, birth()});
    ++record->liveTimers;
}

void Scheduler::unscheduleSelector(ScheduleFn fn, Object* target) {
    if (!fn || !target) return;
    if (queueIfOffThread(Request{Request::Unschedule, fn, target, 0, 0, 0, 0, false})) return;
    Record* record = find(target);
    if (!record) return;
    if (Timer* timer = findTimer(record, fn)) {
        killTimer(record, *timer);
        retireIfEmpty(record);
    }
}

void Scheduler::unscheduleAll(Object* target) {
    if (!target) return;
    if (queueIfOffThread(Request{Request::UnscheduleAll, nullptr, target, 0, 0, 0, 0, false})) return;
    Record* record = find(target);
    if (!record) return;
    for (Timer& timer : record->timers) {
        if (timer.alive) killTimer(record, timer);
    }
    killUpdate(record);
    // Comes last because it may release the target, and with it the object that made this call.
    retireIfEmpty(record);
}

void Scheduler::unscheduleAllTargets() {
    // By index: retiring releases targets, whose destruction may unschedule others.
    for (size_t i = 0; i < records_.size(); ++i) {
        if (records_[i]->live) unscheduleAll(records_[i]->target);
    }
}

void Scheduler::scheduleUpdate(Object* target, int priority, bool paused) {
    if (!target) return;
    if (queueIfOffThread(Request{Request::ScheduleUpdate, nullptr, target, 0, 0, 0, priority, paused})) {
        return;
    }
    Record* record = findOrMake(target, paused);
    if (record->hasUpdate) return;  // one entry per target
    record->hasUpdate = true;
    ++record->updateSerial;
    UpdateSlot slot{record, record->updateSerial, priority, birth()};
    // Inserting into updates_ during a pass would shift the slots under the index loop, so that an
    // entry could run twice. New slots are parked until compact.
    if (inPass_) {
        updatesAddedInPass_.push_back(slot);
    } else {
        insertUpdate(slot);
    }
}

void Scheduler::insertUpdate(const UpdateSlot& slot) {
    // upper_bound lands behind equal priorities, which keeps registration order: a new 0 among 0,
    // 0, 5 goes in at index 2.
    auto at = std::upper_bound(updates_.begin(), updates_.end(), slot.priority,
                               [](int priority, const UpdateSlot& s) { return priority < s.priority; });
    updates_.insert(at, slot);
}

void Scheduler::unscheduleUpdate(Object* target) {
    if (!target) return;
    if (queueIfOffThread(Request{Request::UnscheduleUpdate, nullptr, target, 0, 0, 0, 0, false})) return;
    Record* record = find(target);
    if (!record) return;
    killUpdate(record);
    retireIfEmpty(record);
}

// Does nothing for a target without a record: no state is remembered, and a later schedule call
// goes by its own paused argument.
void Scheduler::pauseTarget(Object* target) {
    if (Record* record = find(target)) record->paused = true;
}

void Scheduler::resumeTarget(Object* target) {
    if (Record* record = find(target)) record->paused = false;
}

// ---- removal

void Scheduler::killTimer(Record* record, Timer& timer) {
    timer.alive = false;
    --record->liveTimers;
    needsCompaction_ = true;
}

// The record's slot stays in updates_ or updatesAddedInPass_ until compaction; clearing hasUpdate
// is enough for slotAlive to refuse it.
void Scheduler::killUpdate(Record* record) {
    if (!record->hasUpdate) return;
    record->hasUpdate = false;  // its slot is skipped from now on
    needsCompaction_ = true;
}

// Unlinks the record before letting the target go, so that a destructor calling back into the
// scheduler finds no record for it. The record itself stays in records_, with a null target, until
// compact; callers may still read its live flag during the pass.
void Scheduler::retireIfEmpty(Record* record) {
    if (record->liveTimers > 0 || record->hasUpdate) return;
    record->live = false;
    byTarget_.erase(record->target);
    needsCompaction_ = true;
    Object* target = record->target;
    record->target = nullptr;
    if (inPass_) {
        // The target may be the one whose callback is running.
        pendingReleases_.push_back(target);
    } else {
        target->release();
    }
}

void Scheduler::compact() {
    // Merged before the dead slots are erased, so that an entry both added and removed within the
    // pass is dropped here too, before its record can be freed.
    for (const UpdateSlot& slot : updatesAddedInPass_) insertUpdate(slot);
    updatesAddedInPass_.clear();
    if (needsCompaction_) {
        needsCompaction_ = false;
        // Slots first: they point at records that may be freed below.
        updates_.erase(std::remove_if(updates_.begin(), updates_.end(),
                                      [](const UpdateSlot& s) { return !slotAlive(s); }),
                       updates_.end());
        for (auto& record : records_) {
            auto& timers = record->timers;
            timers.erase(std::remove_if(timers.begin(), timers.end(), [](const Timer& t) { return !t.alive; }),
                         timers.end());
        }
        records_.erase(std::remove_if(records_.begin(), records_.end(),
                                      [](const std::unique_ptr<Record>& r) { return !r->live; }),
                       records_.end());
    }
    // Releasing can destroy targets that unschedule others, so take the list first.
    while (!pendingReleases_.empty()) {
        std::vector<Object*> releases;
        releases.swap(pendingReleases_);
        for (Object* target : releases) target->release();
    }
}

// ---- the pass

void Scheduler::beginFrame() {
    // Runs before inFrame_ is set, so queued entries are born in step 0 and already count in the
    // step that is starting.
    applyQueued();
    compact();  // what went while no pass ran (a paused director)
    // The first step is number 1, so a bornIn of 0, meaning between steps, does not match the
    // current step.
    ++frame_;
    inFrame_ = true;
}

void Scheduler::endFrame() { inFrame_ = false; }

void Scheduler::update(float dt) {
    // Inside a director's step the frame is already open and must stay open afterwards; only a
    // pass on its own opens and closes one.
    const bool ownFrame = !inFrame_;
    if (ownFrame) beginFrame();
    inPass_ = true;

    // Index loops: callbacks may add slots and records (skipped, as born this frame)
    // and remove them (marked, compacted after the pass).
    for (size_t i = 0; i < updates_.size(); ++i) {
        const UpdateSlot slot = updates_[i];
        if (slot.bornIn == frame_ || !slotAlive(slot) || slot.record->paused) continue;
        slot.record->target->update(dt);
    }
    for (size_t i = 0; i < records_.size(); ++i) {
        // The record's address stays good even if a callback makes records_ grow.
        Record* record = records_[i].get();
        if (record->live && !record->paused && record->liveTimers > 0) runTimers(record, dt);
    }

    // Cleared before compact, so that targets retired by the destructors it triggers are released
    // directly.
    inPass_ = false;
    compact();
    if (ownFrame) endFrame();
}

void Scheduler::runTimers(Record* record, float dt) {
    for (size_t j = 0; j < record->timers.size(); ++j) {
        // Checked again for each timer, since the previous callback may have paused the target or
        // removed its last entry.
        if (!record->live || record->paused) return;
        Timer& timer = record->timers[j];
        if (!timer.alive || timer.bornIn == frame_) continue;
        timer.elapsed += dt;
        // With an interval of 0.5 and steps of 0.3, the second step counts 0.6: the callback gets
        // 0.6 and 0.1 is carried over. After a single step of 1.7 the remainder 1.2 is still over
        // the interval and becomes 0. An interval of 0 calls on each step with that step's dt.
        const float due = timer.waitingDelay ? timer.delay : timer.interval;
        if (timer.elapsed < due) continue;

        const float counted = timer.elapsed;
        (record->target->*timer.fn)(counted);

        // The callback may have grown the list (a new reference) or removed the timer.
        Timer& after = record->timers[j];
        // Index j is still valid because timers are only erased in compact. A timer rescheduled by
        // its own callback is alive here: the old due time is taken off, and the remainder is
        // compared with the new interval.
        if (!after.alive) continue;
        after.elapsed -= due;
        if (after.elapsed >= after.interval) after.elapsed = 0;  // no catching up
        after.waitingDelay = false;
        if (after.runsLeft != kRepeatForever && --after.runsLeft == 0) {
            killTimer(record, after);
            retireIfEmpty(record);
        }
    }
}

// ---- other threads

bool Scheduler::queueIfOffThread(const Request& request) {
    if (isGlThread()) return false;
    // Keeps the target alive until applyQueued has replayed the request and released it.
    request.target->retain();
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.push_back(request);
    return true;
}

void Scheduler::applyQueued() {
    std::vector<Request> requests;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        if (queue_.empty()) return;
        // Taking the whole list lets the requests run without the lock. What other threads add
        // meanwhile goes into the emptied queue_ and waits for the next frame step.
        requests.swap(queue_);
    }
    for (const Request& request : requests) {
        apply(request);
        // Released only after the request was applied; by then a schedule call has taken the
        // record's own retain.
        request.target->release();
    }
}

// Runs on the GL thread, so queueIfOffThread turns these calls away and they take effect at once.
void Scheduler::apply(const Request& r) {
    switch (r.kind) {
        case Request::Schedule:
            scheduleSelector(r.fn, r.target, r.interval, r.repeat, r.delay, r.paused);
            break;
        case Request::Unschedule:
            unscheduleSelector(r.fn, r.target);
            break;
        case Request::UnscheduleAll:
            unscheduleAll(r.target);
            break;
        case Request::ScheduleUpdate:
            scheduleUpdate(r.target, r.priority, r.paused);
            break;
        case Request::UnscheduleUpdate:
            unscheduleUpdate(r.target);
            break;
    }
}

}  // namespace engine
