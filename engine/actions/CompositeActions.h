#pragma once
// Actions made of actions: one after another (Sequence, Repeat), together (Spawn)
// and for ever (RepeatForever).
//
// Parts are retained. When one frame takes a sequence past several parts, each is
// run to its end in order (update(1), then stop), so each call-function in it runs
// exactly once; the last part ends with update(1). A part that has been passed stays
// finished: an ease that swings back only moves the part that is current.

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class Array;

// A retained list of parts; missing ones are left out with a warning.
class ActionParts {
public:
    ActionParts() = default;
    ~ActionParts();
    ActionParts(const ActionParts&) = delete;
    ActionParts& operator=(const ActionParts&) = delete;

    void assign(const std::vector<FiniteTimeAction*>& parts, const char* owner);
    size_t size() const { return parts_.size(); }
    FiniteTimeAction* operator[](size_t index) const { return parts_[index]; }
    const std::vector<FiniteTimeAction*>& items() const { return parts_; }

    // A +1 copy of each part, held by the returned list.
    void copyInto(ActionParts& copies) const;

private:
    void clear();
    std::vector<FiniteTimeAction*> parts_;
};

// Runs parts one after another over the sum of their durations. The parts
// themselves are the subclass's (a list of them, one part repeated).
class ChainAction : public IntervalAction {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    virtual size_t partCount() const = 0;
    virtual FiniteTimeAction* partAt(size_t index) const = 0;

private:
    void stopCurrentPart();

    size_t next_ = 0;          // the first part of this run not finished yet
    float nextStart_ = 0;      // when it starts, in seconds into the chain
    bool nextStarted_ = false;
};

class Sequence : public ChainAction {
public:
    // Sequence::create(a, b, c): the parts in order.
    template <class... More>
    static Sequence* create(FiniteTimeAction* first, More... more) {
        return createWithActions({first, more...});
    }
    // The finite-time actions of the array, in its order.
    static Sequence* create(const Array* actions);
    static Sequence* createWithActions(const std::vector<FiniteTimeAction*>& actions);
    virtual bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    const std::vector<FiniteTimeAction*>& getActions() const { return parts_.items(); }

    // The parts reversed, in reverse order.
    IntervalAction* reverse() override;
    Object* copyWithZone(Zone* zone) override;

protected:
    size_t partCount() const override { return parts_.size(); }
    FiniteTimeAction* partAt(size_t index) const override { return parts_[index]; }

private:
    ActionParts parts_;
};

// Runs its action `times` times in a row; time left over when one run ends goes
// into the next.
class Repeat : public ChainAction {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    virtual bool initWithAction(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;

    FiniteTimeAction* getInnerAction() const { return inner_; }
    unsigned getTimes() const { return times_; }

    IntervalAction* reverse() override;
    Object* copyWithZone(Zone* zone) override;

protected:
    size_t partCount() const override { return inner_ ? times_ : 0; }
    FiniteTimeAction* partAt(size_t) const override { return inner_; }

private:
    FiniteTimeAction* inner_ = nullptr;
    unsigned times_ = 0;
};

// Runs its parts together for as long as the longest; the shorter ones hold their
// end once they reach it.
class Spawn : public IntervalAction {
public:
    template <class... More>
    static Spawn* create(FiniteTimeAction* first, More... more) {
        return createWithActions({first, more...});
    }
    static Spawn* create(const Array* actions);
    static Spawn* createWithActions(const std::vector<FiniteTimeAction*>& actions);
    virtual bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    const std::vector<FiniteTimeAction*>& getActions() const { return parts_.items(); }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // Each part reversed; a shorter one waits so that it ends where the spawn ends.
    IntervalAction* reverse() override;
    Object* copyWithZone(Zone* zone) override;

private:
    ActionParts parts_;
    std::vector<bool> held_;  // per part: reached its end in this run
};

// Restarts its action each time it ends, for ever; left-over time carries into the
// next run. It is never done: only stopping ends it.
class RepeatForever : public Action {
public:
    static RepeatForever* create(IntervalAction* action);
    virtual bool initWithAction(IntervalAction* action);
    ~RepeatForever() override;

    IntervalAction* getInnerAction() const { return inner_; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    RepeatForever* reverse() override;
    Object* copyWithZone(Zone* zone) override;

private:
    IntervalAction* inner_ = nullptr;
};

}  // namespace engine
