/*
 * Keeps an array of registrations per event name and walks it by index on dispatch. While a
 * dispatch runs on the object, at whatever depth, a removal only clears the entry's target, so
 * that indices and the captured count stay valid; the walk skips cleared entries. A scope object
 * counts the nesting and has the cleared entries dropped when the outermost dispatch ends.
 * Duplicates are judged by target and name alone, so a second handler for the same pair is
 * refused.
 */
#include "common/ce/CEEventDispatcher.h"

#include <vector>

#include "common/ce/CEEvent.h"
#include "engine/base/Log.h"

using engine::Array;
using engine::Object;

namespace {

CEEventListenInfo* infoAt(const Array* listeners, unsigned index) {
    return static_cast<CEEventListenInfo*>(listeners->objectAtIndex(index));
}

}  // namespace

// Keeps the dispatcher consistent while handlers run: removals are deferred until
// the outermost dispatch ends, and the object that carries the dispatcher stays
// alive even when a handler drops the last other reference to it.
class CEEventDispatcher::DispatchScope {
public:
    // The cast finds the engine object that the dispatcher is mixed into. A dispatcher that is no
    // such object gets no retain and has to outlive the dispatch by other means.
    explicit DispatchScope(CEEventDispatcher* dispatcher)
        : dispatcher_(dispatcher), owner_(dynamic_cast<Object*>(dispatcher)) {
        // An owner in its destructor has no references left to keep.
        if (owner_ && owner_->getReferenceCount() > 0) owner_->retain();
        else owner_ = nullptr;
        ++dispatcher_->dispatchDepth_;
    }
    ~DispatchScope() {
        // Compaction comes before the release, because the release may destroy the owner and the
        // dispatcher with it.
        if (--dispatcher_->dispatchDepth_ == 0 && dispatcher_->needsCompaction_) dispatcher_->compact();
        if (owner_) owner_->release();
    }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    CEEventDispatcher* dispatcher_;
    Object* owner_;
};

CEEventDispatcher::CEEventDispatcher() : listeners_(new engine::Dictionary()) {}

CEEventDispatcher::~CEEventDispatcher() {
    listeners_->removeAllObjects();
    listeners_->release();
}

Array* CEEventDispatcher::listenersFor(const std::string& name) const {
    return dynamic_cast<Array*>(listeners_->objectForKey(name));
}

bool CEEventDispatcher::addEventListener(Object* target, CEEventFn callFun, const std::string& name) {
    if (!target || !callFun) {
        engine::warn("CEEventDispatcher::addEventListener: no target or no handler for \"%s\"", name.c_str());
        return false;
    }
    // A cleared entry has a null target and does not match, so a handler may remove its
    // registration and add it again within one dispatch; the new entry then goes to the end of the
    // array.
    if (hasEventListener(target, name)) return false;
    Array* listeners = listenersFor(name);
    if (!listeners) {
        listeners = Array::create();
        listeners_->setObject(listeners, name);
    }
    CEEventListenInfo* info = new CEEventListenInfo(name, target, callFun);
    listeners->addObject(info);
    info->release();
    return true;
}

bool CEEventDispatcher::hasEventListener(const Object* target, const std::string& name) const {
    const Array* listeners = listenersFor(name);
    if (!listeners || !target) return false;
    for (unsigned i = 0; i < listeners->count(); ++i) {
        if (infoAt(listeners, i)->getTarget() == target) return true;
    }
    return false;
}

void CEEventDispatcher::removeEventListener(const Object* target, const std::string& name) {
    Array* listeners = listenersFor(name);
    if (!listeners || !target) return;
    // The test comes before the decrement, so the unsigned index runs from count - 1 down to 0 and
    // an empty array is not entered.
    for (unsigned i = listeners->count(); i-- > 0;) {
        CEEventListenInfo* info = infoAt(listeners, i);
        if (info->getTarget() != target) continue;
        if (dispatchDepth_ > 0) {
            // A running walk holds indices into this array: mark now, drop later.
            info->setTarget(nullptr);
            needsCompaction_ = true;
            return;
        }
        listeners->removeObjectAtIndex(i);
        // Dropping the key may free the array, so nothing touches it after this.
        if (listeners->empty()) listeners_->removeObjectForKey(name);
        return;
    }
}

void CEEventDispatcher::removeAllEventListener() {
    if (dispatchDepth_ == 0) {
        listeners_->removeAllObjects();
        return;
    }
    for (const auto& entry : *listeners_) {
        if (Array* listeners = dynamic_cast<Array*>(entry.object)) {
            for (unsigned i = 0; i < listeners->count(); ++i) infoAt(listeners, i)->setTarget(nullptr);
        }
    }
    needsCompaction_ = true;
}

void CEEventDispatcher::compact() {
    needsCompaction_ = false;
    // The names are gathered first, since removing a key inside the loop would change the
    // dictionary being walked.
    std::vector<std::string> emptied;
    for (const auto& entry : *listeners_) {
        Array* listeners = dynamic_cast<Array*>(entry.object);
        if (!listeners) continue;
        // Going backwards, a removal shifts only entries that were already checked.
        for (unsigned i = listeners->count(); i-- > 0;) {
            if (!infoAt(listeners, i)->getTarget()) listeners->removeObjectAtIndex(i);
        }
        if (listeners->empty()) emptied.push_back(entry.key);
    }
    for (const std::string& name : emptied) listeners_->removeObjectForKey(name);
}

void CEEventDispatcher::dispatchEvent(CEEvent* event) {
    if (!event) {
        engine::warn("CEEventDispatcher::dispatchEvent: no event");
        return;
    }
    event->setEventTarget(this);
    Array* listeners = listenersFor(event->getName());
    if (!listeners) return;

    DispatchScope scope(this);
    // Entries are never taken out of the array while a dispatch runs, so the count
    // taken here stays valid; entries added by the handlers lie beyond it.
    const unsigned count = listeners->count();
    // With two listeners, if the first adds a third, the loop still ends at 2; if the first
    // removes the second, that entry has a null target and is skipped.
    for (unsigned i = 0; i < count; ++i) {
        CEEventListenInfo* info = infoAt(listeners, i);
        Object* target = info->getTarget();
        if (!target) continue;
        (target->*info->getCallFun())(event);
    }
}

void CEEventDispatcher::dispatchEventNamed(const char* name) { dispatchEvent(CEEvent::create(name)); }
