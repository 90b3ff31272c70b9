/*
 * Runs actions built out of other actions: parts in a row over the sum of their durations, parts
 * side by side over the longest duration, or one interval action restarted without end. The two
 * finite kinds turn t into seconds and hand each part its own fraction, while the endless one
 * steps its inner action by time. A part may restart or stop the very action that runs it, so the
 * update and step loops note runNumber() first and leave once it has changed. Parts are retained
 * on initialisation and released on destruction.
 */
#include "engine/actions/CompositeActions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/actions/IntervalActions.h"
#include "engine/base/Array.h"
#include "engine/base/Create.h"

namespace engine {

namespace {

// The returned pointers are borrowed; ActionParts::assign takes the references later. A null array
// gives an empty list, and a null element fails the cast just like an object of another kind.
std::vector<FiniteTimeAction*> finiteActionsOf(const Array* actions, const char* owner) {
    std::vector<FiniteTimeAction*> parts;
    if (!actions) return parts;
    parts.reserve(actions->count());
    for (Object* object : *actions) {
        if (auto* part = dynamic_cast<FiniteTimeAction*>(object)) {
            parts.push_back(part);
        } else {
            warn("%s: an array element that is not a finite-time action is left out", owner);
        }
    }
    return parts;
}

// The reverse of every part, or none when one of them has none.
bool reverseEach(const std::vector<FiniteTimeAction*>& parts,
                 std::vector<FiniteTimeAction*>& reversed) {
    reversed.reserve(parts.size());
    for (FiniteTimeAction* part : parts) {
        FiniteTimeAction* back = part->reverse();
        // On failure the list holds the parts before the failing one, so callers return null and
        // drop it.
        if (!back) return false;
        reversed.push_back(back);
    }
    return true;
}

}  // namespace

// ---- ActionParts

ActionParts::~ActionParts() {
    clear();
}

void ActionParts::assign(const std::vector<FiniteTimeAction*>& parts, const char* owner) {
    std::vector<FiniteTimeAction*> kept;
    kept.reserve(parts.size());
    for (FiniteTimeAction* part : parts) {
        if (!part) {
            warn("%s: a missing action is left out", owner);
            continue;
        }
        part->retain();
        kept.push_back(part);
    }
    // The old parts are released only after the new ones are retained, so a part present in both
    // lists can't die in between. A part listed twice holds two references and gets two releases.
    clear();
    parts_ = std::move(kept);
}

void ActionParts::copyInto(ActionParts& copies) const {
    copies.clear();
    for (FiniteTimeAction* part : parts_) {
        // The copy arrives with a reference already owned, so it is stored without another retain;
        // the destructor of the receiving list gives it back.
        if (FiniteTimeAction* copy = copyAction(part)) copies.parts_.push_back(copy);
    }
}

void ActionParts::clear() {
    for (FiniteTimeAction* part : parts_) part->release();
    parts_.clear();
}

// ---- ChainAction

void ChainAction::startWithTarget(Node* target) {
    // A restart can come in the middle of a run. The part still running is stopped while next_
    // points at it; after the reset below it could no longer be found. No part is started here:
    // update() starts each one when its turn comes, so it sees the target as the parts before it
    // left it.
    stopCurrentPart();
    IntervalAction::startWithTarget(target);
    next_ = 0;
    nextStart_ = 0;
}

void ChainAction::stop() {
    stopCurrentPart();
    IntervalAction::stop();
}

void ChainAction::stopCurrentPart() {
    if (!nextStarted_) return;
    // Cleared before the call, so that a stop() coming back from inside the part finds nothing
    // left to stop.
    nextStarted_ = false;
    if (next_ < partCount()) partAt(next_)->stop();
}

// Sequence of 1 s and 3 s, t = 0.5: now is 2, so the first part gets update(1) and stop,
// nextStart_ becomes 1, and the second is started and gets (2 - 1) / 3, about 0.33.
void ChainAction::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    const unsigned run = runNumber();
    const size_t count = partCount();
    const float duration = getDuration();
    const float now = t * duration;
    while (next_ < count) {
        FiniteTimeAction* part = partAt(next_);
        const float length = part->getDuration();
        const bool last = next_ + 1 == count;
        if (!nextStarted_) {
            // Set before the part starts, so that stopping the chain from within that start still
            // reaches the part.
            nextStarted_ = true;
            part->startWithTarget(target);
            if (runNumber() != run) return;
        }
        // The last part of some length stays current, so that an overshooting ease
        // still moves it; stopping the chain stops it.
        const bool passed = length <= 0 || (!last && (t >= 1 || now >= nextStart_ + length));
        // A part that isn't passed has a length above 0, so the divisions hold. At t = 1 the last
        // part gets exactly 1, free of rounding in the summed starts; beyond it the overshoot is
        // scaled to the part's length: duration 4, length 2 and t = 1.1 give 1 + 0.1 * 4 / 2 =
        // 1.2.
        if (!passed) {
            part->update(last && t >= 1 ? 1 + (t - 1) * duration / length
                                        : (now - nextStart_) / length);
            return;
        }
        part->update(1);
        if (runNumber() != run) return;
        nextStarted_ = false;
        part->stop();
        if (runNumber() != run) return;
        // Advanced only after the run checks: a restart from inside the part has already put both
        // fields back to 0, and moving them on would skip the new run's first part.
        nextStart_ += length;
        ++next_;
    }
}

// ---- Sequence

Sequence* Sequence::create(const Array* actions) {
    return createWithActions(finiteActionsOf(actions, "Sequence"));
}

Sequence* Sequence::createWithActions(const std::vector<FiniteTimeAction*>& actions) {
    Sequence* sequence = new Sequence();
    return autoreleased(sequence, sequence->initWithActions(actions));
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    parts_.assign(actions, "Sequence");
    float duration = 0;
    // Sums the kept parts rather than the argument, which may hold nulls. An empty list gives a
    // duration of 0.
    for (FiniteTimeAction* part : parts_.items()) duration += part->getDuration();
    return initWithDuration(duration);
}

IntervalAction* Sequence::reverse() {
    std::vector<FiniteTimeAction*> reversed;
    if (!reverseEach(parts_.items(), reversed)) return nullptr;
    std::reverse(reversed.begin(), reversed.end());
    return createWithActions(reversed);
}

Object* Sequence::copyWithZone(Zone* zone) {
    Sequence* copy = copyWithBase<Sequence, ChainAction>(this, zone);
    // This list owns the fresh copies until the end of the method. initWithActions retains them
    // for the new sequence, so they outlive it.
    ActionParts copies;
    parts_.copyInto(copies);
    copy->initWithActions(copies.items());
    return copy;
}

// ---- Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    Repeat* repeat = new Repeat();
    return autoreleased(repeat, repeat->initWithAction(action, times));
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        warn("Repeat: no action to repeat");
        return false;
    }
    assignRetained(inner_, action);
    times_ = times;
    // 0.5 s repeated 3 times lasts 1.5 s. With times at 0 the duration is 0 and partCount() is 0,
    // so update() runs nothing.
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat::~Repeat() {
    safeRelease(inner_);
}

IntervalAction* Repeat::reverse() {
    FiniteTimeAction* back = inner_ ? inner_->reverse() : nullptr;
    return back ? create(back, times_) : nullptr;
}

Object* Repeat::copyWithZone(Zone* zone) {
    Repeat* copy = copyWithBase<Repeat, ChainAction>(this, zone);
    if (FiniteTimeAction* inner = copyAction(inner_)) {
        copy->initWithAction(inner, times_);
        // Gives up the reference that came with the copy; the new Repeat has retained its own.
        inner->release();
    }
    return copy;
}

// ---- Spawn

Spawn* Spawn::create(const Array* actions) {
    return createWithActions(finiteActionsOf(actions, "Spawn"));
}

Spawn* Spawn::createWithActions(const std::vector<FiniteTimeAction*>& actions) {
    Spawn* spawn = new Spawn();
    return autoreleased(spawn, spawn->initWithActions(actions));
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    parts_.assign(actions, "Spawn");
    // Sized after assign() has dropped the nulls, so that flag i belongs to part i.
    held_.assign(parts_.size(), false);
    float duration = 0;
    for (FiniteTimeAction* part : parts_.items()) duration = std::max(duration, part->getDuration());
    return initWithDuration(duration);
}

void Spawn::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    std::fill(held_.begin(), held_.end(), false);
    for (FiniteTimeAction* part : parts_.items()) part->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < parts_.size(); ++i) {
        // Parts that update() has already ended are skipped. The flag goes up before the call, so
        // a nested stop() doesn't stop the same part twice.
        if (!held_[i]) {
            held_[i] = true;
            parts_[i]->stop();
        }
    }
    IntervalAction::stop();
}

// Parts of 1 s and 4 s at t = 0.5: now is 2, so the short one gets update(1), is stopped and
// marked held, while the long one gets 0.5. Later updates skip the held part, so its end value
// isn't written again.
void Spawn::update(float t) {
    if (!getTarget()) return;
    const unsigned run = runNumber();
    const float duration = getDuration();
    const float now = t * duration;
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (held_[i]) continue;
        FiniteTimeAction* part = parts_[i];
        const float length = part->getDuration();
        // When the whole spawn lasts 0 s each part comes through here, instant ones included.
        if (length >= duration) {
            // A longest part follows t itself, overshoot included.
            part->update(t);
        } else if (length > 0 && now < length && t < 1) {
            part->update(now / length);
        } else {
            part->update(1);
            if (runNumber() != run) return;
            held_[i] = true;
            part->stop();
        }
        if (runNumber() != run) return;
    }
}

IntervalAction* Spawn::reverse() {
    std::vector<FiniteTimeAction*> reversed;
    if (!reverseEach(parts_.items(), reversed)) return nullptr;
    const float duration = getDuration();
    for (FiniteTimeAction*& back : reversed) {
        const float length = back->getDuration();
        // In a spawn of 3 s, a part of 1 s becomes a wait of 2 s followed by its reverse. Parts as
        // long as the spawn go in unwrapped.
        if (length < duration) back = Sequence::create(DelayTime::create(duration - length), back);
    }
    return createWithActions(reversed);
}

Object* Spawn::copyWithZone(Zone* zone) {
    Spawn* copy = copyWithBase<Spawn, IntervalAction>(this, zone);
    ActionParts copies;
    parts_.copyInto(copies);
    copy->initWithActions(copies.items());
    return copy;
}

// ---- RepeatForever

RepeatForever* RepeatForever::create(IntervalAction* action) {
    RepeatForever* repeat = new RepeatForever();
    return autoreleased(repeat, repeat->initWithAction(action));
}

bool RepeatForever::initWithAction(IntervalAction* action) {
    if (!action) {
        warn("RepeatForever: no action to repeat");
        return false;
    }
    assignRetained(inner_, action);
    // There is no duration to set, since this is an Action and not an IntervalAction.
    return true;
}

RepeatForever::~RepeatForever() {
    safeRelease(inner_);
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (inner_) inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    Node* target = getTarget();
    if (!target || !inner_) return;
    const unsigned run = runNumber();
    inner_->step(dt);
    // Each restart takes the time its predecessor ran over. A run of no length goes
    // once a frame; a left-over that stops shrinking (a length lost in the float's
    // precision) ends the frame rather than spinning.
    float previousOver = INFINITY;
    while (runNumber() == run && inner_->isDone()) {
        // Read before the stop and restart, while the finished run's elapsed time still stands:
        // 2.5 s elapsed in a 1 s action leaves 1.5 s, with which the next run is stepped.
        const float over = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        if (runNumber() != run) return;
        inner_->startWithTarget(target);
        // The infinite first value lets the first restart through; from then on the left-over must
        // strictly shrink. The negated comparison also ends the loop on a NaN.
        if (runNumber() != run || inner_->getDuration() <= 0 || !(over < previousOver)) return;
        previousOver = over;
        inner_->step(over);
    }
}

RepeatForever* RepeatForever::reverse() {
    IntervalAction* back = inner_ ? inner_->reverse() : nullptr;
    return back ? create(back) : nullptr;
}

Object* RepeatForever::copyWithZone(Zone* zone) {
    RepeatForever* copy = copyWithBase<RepeatForever, Action>(this, zone);
    if (IntervalAction* inner = copyAction(inner_)) {
        copy->initWithAction(inner);
        inner->release();
    }
    return copy;
}

}  // namespace engine
