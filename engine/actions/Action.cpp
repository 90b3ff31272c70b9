/*
 * Gives actions their default life cycle: a start records the target, a stop clears it, and a step
 * turns frame time into a progress value for update. Interval actions work that value out from
 * accumulated time; instant ones send 1 and are done.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

// ---- Action

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
    ++runNumber_;
}

void Action::stop() {
    // originalTarget_ stays set, because ActionManager::removeAction finds the action's entry
    // through it.
    target_ = nullptr;
    ++runNumber_;
}

void Action::step(float dt) {
    (void)dt;
}

void Action::update(float t) {
    (void)t;
}

bool Action::isDone() const {
    return true;
}

Action* Action::reverse() {
    warn("reverse is not available for this action");
    return nullptr;
}

Object* Action::copyWithZone(Zone* zone) {
    Action* copy = copyObjectOf<Action>(zone);
    copy->tag_ = tag_;
    return copy;
}

// ---- FiniteTimeAction

void FiniteTimeAction::setDuration(float duration) {
    // Written as a negation so that NaN, which fails the comparison, becomes 0 just as a negative
    // value does.
    if (!(duration >= 0)) {
        warn("action duration %f is not valid; 0 is used", duration);
        duration = 0;
    }
    duration_ = duration;
}

FiniteTimeAction* FiniteTimeAction::reverse() {
    Action::reverse();
    return nullptr;
}

// ---- IntervalAction

bool IntervalAction::initWithDuration(float duration) {
    setDuration(duration);
    elapsed_ = 0;
    return true;
}

void IntervalAction::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

void IntervalAction::step(float dt) {
    if (dt > 0) elapsed_ += dt;
    const float duration = getDuration();
    // With a duration of 0.5 and steps of 0.2, update gets 0.4, 0.8 and then 1, cut from 1.2. A
    // zero duration goes straight to 1 and avoids the division.
    update(duration > 0 ? std::min(elapsed_ / duration, 1.0f) : 1.0f);
}

bool IntervalAction::isDone() const {
    return elapsed_ >= getDuration();
}

IntervalAction* IntervalAction::reverse() {
    Action::reverse();
    return nullptr;
}

Object* IntervalAction::copyWithZone(Zone* zone) {
    IntervalAction* copy = copyWithBase<IntervalAction, FiniteTimeAction>(this, zone);
    copy->initWithDuration(getDuration());
    return copy;
}

// ---- InstantAction

void InstantAction::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void InstantAction::step(float dt) {
    (void)dt;
    // Marked first, so that an action restarted by its own effect runs again.
    done_ = true;
    update(1);
}

InstantAction* InstantAction::reverse() {
    // copyAction hands over one reference; autorelease passes it to the pool, so the caller owns
    // none.
    InstantAction* copy = copyAction(this);
    if (copy) copy->autorelease();
    return copy;
}

}  // namespace engine
