#pragma once
// The action family's roots.
//
// An action changes its target node over time. `startWithTarget` captures the
// starting state, `step(dt)` advances by a frame's time and `update(t)` applies the
// progress t (0 at the start, 1 at the end; eases may pass values outside 0..1).
// The ActionManager starts an action when it is run and steps it in every
// scheduler pass while its target runs. A stopped or finished action can be run
// again: starting it resets it to its beginning.

#include "engine/base/Log.h"
#include "engine/base/Object.h"

namespace engine {

class Node;

class Action : public Object {
public:
    static constexpr int kInvalidTag = -1;

    Action() = default;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt);
    // Also Object's per-frame hook; for actions the argument is the progress.
    void update(float t) override;
    virtual bool isDone() const;
    // A new autoreleased action that undoes this one, or none when that makes no sense.
    virtual Action* reverse();

    // Fills the copy with the tag; subclasses fill the rest (see copyWithBase).
    Object* copyWithZone(Zone* zone) override;

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }

protected:
    // Changes whenever the action starts or stops. Composites compare it around each
    // call into a part: game code run by a part (a call-function, a removal) may stop
    // or restart the composite itself, which must then leave its parts alone.
    unsigned runNumber() const { return runNumber_; }

private:
    friend class ActionManager;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
    unsigned runNumber_ = 0;
    bool scheduled_ = false;  // on an ActionManager's list
};

// An action that ends: it has a duration (0 for instant actions).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration);

    FiniteTimeAction* reverse() override;

private:
    float duration_ = 0;
};

// An action spread over its duration. Each step adds the whole dt to the elapsed
// time, the first one included, and updates with elapsed / duration cut to 0..1;
// it is done once the elapsed time reaches the duration.
class IntervalAction : public FiniteTimeAction {
public:
    virtual bool initWithDuration(float duration);

    float getElapsed() const { return elapsed_; }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    IntervalAction* reverse() override;
    Object* copyWithZone(Zone* zone) override;

private:
    float elapsed_ = 0;
};

// An action that acts once, at its first step (update(1)), and is then done.
class InstantAction : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    // Acting once is its own reverse: a copy.
    InstantAction* reverse() override;

private:
    bool done_ = false;
};

// A +1 copy of an action of a known kind; none when the action's class gives no copy
// of its own kind (a subclass that does not override `copyWithZone`).
template <class T>
T* copyAction(T* action) {
    if (!action) return nullptr;
    Object* copy = action->copy();
    T* typed = dynamic_cast<T*>(copy);
    if (copy && !typed) {
        warn("action copy is not of the copied kind; override copyWithZone");
        copy->release();
    }
    return typed;
}

}  // namespace engine
