/*
 * Holds waiting notices in an array and shown ones as real children, and moves them from one to
 * the other with a repeating check. onEnter starts that check and onExit stops it; each run takes
 * at most one object out of the array and passes it to showMsgItem. init must come first, because
 * it creates the array that the one-argument addChild fills.
 */
#include "ces/CEScreenMsg/CEScreenMsg.h"

#include "ces/CEScreenMsg/CEScreenMsgItem.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/scheduler/Scheduler.h"

namespace ce {

bool CEScreenMsg::isShowScreenMsg = true;

CEScreenMsg::~CEScreenMsg() {
    engine::log("CEScreenMsg release %s", description().c_str());
    safeRelease(queue_);
}

bool CEScreenMsg::init() {
    if (!Node::init()) return false;
    queue_ = engine::Array::create();
    queue_->retain();
    return true;
}

void CEScreenMsg::addChild(engine::Node* child) {
    if (child && queue_) queue_->addObject(child);
}

unsigned CEScreenMsg::queuedCount() const { return queue_ ? queue_->count() : 0; }

void CEScreenMsg::onEnter() {
    Node::onEnter();
    // Interval and delay are read here, so a value set later counts from the next onEnter.
    schedule(SCHEDULE_FN(CEScreenMsg::checkAndRemoveMySelf), checkInterval_, engine::kRepeatForever, checkDelay_);
}

void CEScreenMsg::onExit() {
    unschedule(SCHEDULE_FN(CEScreenMsg::checkAndRemoveMySelf));
    if (clearOnExit_) removeAllChildrenWithCleanup(true);
    Node::onExit();
}

void CEScreenMsg::showMsgItem(engine::Node* node) {
    // The two-argument form makes the node a real child; the one-argument override would put it
    // back in the queue.
    if (node) Node::addChild(node, 0);
}

bool CEScreenMsg::childrenIsRunningActions() const {
    for (engine::Object* child : *getChildren()) {
        if (static_cast<engine::Node*>(child)->numberOfRunningActions() > 0) return true;
    }
    return false;
}

void CEScreenMsg::checkAndRemoveMySelf(float) {
    if (!isShowScreenMsg && !forceShow_) return;
    if (queue_ && queue_->count() > 0) {
        // An item that merely stands waiting for its timer does not hold back the next one; a
        // running action does.
        if (!showWhileBusy_ && childrenIsRunningActions()) return;
        // Held while it leaves the queue, which may hold its last reference.
        engine::Object* next = queue_->objectAtIndex(0);
        next->retain();
        queue_->removeObjectAtIndex(0);
        showMsgItem(dynamic_cast<engine::Node*>(next));
        next->release();
    }
    // Also right after a queued item that showed nothing: the queue may be done now.
    if (queue_ && queue_->count() == 0 && getChildrenCount() == 0) removeFromParentAndCleanup(true);
}

void CEScreenMsg::presentTimed(engine::Node* item, engine::CallNodeFn fadeOut) {
    // An item of another class gets no timer and stays until something else removes it.
    if (CEScreenItemTarget* timed = dynamic_cast<CEScreenItemTarget*>(item)) {
        timed->setTarget(this, fadeOut);
        timed->scheduleRemoval(showTime_);
    }
    Node::addChild(item, 0);
}

CEScreenMsgItem* CEScreenMsg::textItem(engine::Node* item) {
    CEScreenMsgItem* text = dynamic_cast<CEScreenMsgItem*>(item);
    ENGINE_ASSERT(text, "a screen message item");
    return text;
}

}  // namespace ce
