/*
 * Does its work inside update() whatever t is: calls a member function on a retained object, or
 * takes the node it runs on out of its parent. CallFunc::update goes through the virtual
 * execute(), which CallFuncN overrides to pass the node along.
 */
#include "engine/actions/InstantActions.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {

// ---- CallFunc

CallFunc* CallFunc::create(Object* target, CallFn fn) {
    CallFunc* action = new CallFunc();
    return autoreleased(action, action->initWithTarget(target, fn));
}

bool CallFunc::initWithTarget(Object* target, CallFn fn) {
    setCallTarget(target);
    fn_ = fn;
    return true;
}

CallFunc::~CallFunc() {
    safeRelease(callTarget_);
}

void CallFunc::update(float t) {
    (void)t;
    execute();
}

void CallFunc::execute() {
    if (callTarget_ && fn_) (callTarget_->*fn_)();
}

Object* CallFunc::copyWithZone(Zone* zone) {
    CallFunc* copy = copyWithBase<CallFunc, InstantAction>(this, zone);
    // The copy calls the same object, not a copy of it, and holds its own reference.
    copy->setCallTarget(callTarget_);
    copy->fn_ = fn_;
    return copy;
}

// ---- CallFuncN

CallFuncN* CallFuncN::create(Object* target, CallNodeFn fn) {
    CallFuncN* action = new CallFuncN();
    return autoreleased(action, action->initWithTarget(target, fn));
}

bool CallFuncN::initWithTarget(Object* target, CallNodeFn fn) {
    nodeFn_ = fn;
    // The base's function stays null; the one taking a node is kept in nodeFn_ and called by the
    // overriding execute().
    return CallFunc::initWithTarget(target, nullptr);
}

void CallFuncN::execute() {
    if (Object* target = getCallTarget(); target && nodeFn_) (target->*nodeFn_)(getTarget());
}

Object* CallFuncN::copyWithZone(Zone* zone) {
    CallFuncN* copy = copyWithBase<CallFuncN, CallFunc>(this, zone);
    copy->nodeFn_ = nodeFn_;
    return copy;
}

// ---- RemoveSelf

RemoveSelf* RemoveSelf::create(bool cleanup) {
    RemoveSelf* action = new RemoveSelf();
    return autoreleased(action, action->init(cleanup));
}

bool RemoveSelf::init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}

void RemoveSelf::update(float t) {
    (void)t;
    // The removal comes last, so no field of this action is read after it.
    if (Node* target = getTarget()) target->removeFromParentAndCleanup(cleanup_);
}

Object* RemoveSelf::copyWithZone(Zone* zone) {
    RemoveSelf* copy = copyWithBase<RemoveSelf, InstantAction>(this, zone);
    copy->init(cleanup_);
    return copy;
}

}  // namespace engine
