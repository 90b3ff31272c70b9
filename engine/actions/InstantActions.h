#pragma once
// Instant actions that reach outside the target's properties: calling game code and
// removing the target from its parent.

#include "engine/actions/Action.h"

namespace engine {

// Calls a member function of its call target (retained while the action lives).
// No target or no function: nothing is called.
class CallFunc : public InstantAction {
public:
    static CallFunc* create(Object* target, CallFn fn);
    virtual bool initWithTarget(Object* target, CallFn fn);
    ~CallFunc() override;

    Object* getCallTarget() const { return callTarget_; }

    void update(float t) override;
    virtual void execute();
    Object* copyWithZone(Zone* zone) override;

protected:
    void setCallTarget(Object* target) { assignRetained(callTarget_, target); }

private:
    Object* callTarget_ = nullptr;
    CallFn fn_ = nullptr;
};

// Calls a member function of its call target with the node the action runs on.
class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(Object* target, CallNodeFn fn);
    virtual bool initWithTarget(Object* target, CallNodeFn fn);

    void execute() override;
    Object* copyWithZone(Zone* zone) override;

private:
    CallNodeFn nodeFn_ = nullptr;
};

// Removes its target from the parent, with or without clean-up.
class RemoveSelf : public InstantAction {
public:
    static RemoveSelf* create(bool cleanup = true);
    virtual bool init(bool cleanup);

    bool isCleanup() const { return cleanup_; }

    void update(float t) override;
    Object* copyWithZone(Zone* zone) override;

private:
    bool cleanup_ = true;
};

}  // namespace engine
