/*
 * Runs each touch phase through two lists of handlers, first the targeted ones, touch by touch,
 * then the standard ones with the touches left over. While a phase runs, the lists may grow at the
 * end but are neither erased from nor reordered, since the loops walk them by index. Additions,
 * removals and priority changes are therefore recorded as flags and settled once the phase is
 * over. Handlers own a reference to their delegate, where it is an object, and to every touch they
 * have claimed.
 */
#include "engine/event/TouchDispatcher.h"

#include <algorithm>

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/event/Touch.h"

namespace engine {

// ---- default handlers: a delegate implements what it needs

bool TouchDelegate::ccTouchBegan(Touch*, Event*) { return false; }
void TouchDelegate::ccTouchMoved(Touch*, Event*) {}
void TouchDelegate::ccTouchEnded(Touch*, Event*) {}
void TouchDelegate::ccTouchCancelled(Touch*, Event*) {}
void TouchDelegate::onTouchesBegan(ObjectSet*, Event*) {}
void TouchDelegate::onTouchesMoved(ObjectSet*, Event*) {}
void TouchDelegate::onTouchesEnded(ObjectSet*, Event*) {}
void TouchDelegate::onTouchesCancelled(ObjectSet*, Event*) {}

// ---- registration

TouchDispatcher::~TouchDispatcher() {
    removeAllDelegates();
    for (Handler* handler : retired_) retire(handler);
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    add(targeted_, delegate, priority, swallowsTouches);
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
    add(standard_, delegate, priority, false);
}

// A delegate may stand in both lists, but only once in each. Outside a phase the new handler is
// inserted in order; during one it is appended, so no index already walked changes.
void TouchDispatcher::add(List& list, TouchDelegate* delegate, int priority, bool swallows) {
    if (!delegate) {
        warn("touch dispatcher: no delegate to add");
        return;
    }
    if (findLive(list, delegate)) {
        warn("touch dispatcher: delegate already registered");
        return;
    }
    // The delegate interface has no reference count of its own, so the cast finds the object
    // behind it. A delegate that is not an object is not kept alive by its registration.
    Object* object = dynamic_cast<Object*>(delegate);
    if (object) object->retain();
    Handler* handler = new Handler{delegate, object, priority, ++arrivals_, swallows, false, false, {}};
    if (dispatching_) {
        list.push_back(handler);
        handler->pending = true;  // joins from the next phase
        needsSort_ = true;
    } else {
        // The list stands sorted between phases: the newcomer goes to its place.
        list.insert(std::upper_bound(list.begin(), list.end(), handler, comesBefore), handler);
    }
}

// Handlers marked removed do not count, so a delegate removed during a phase can be added again in
// that phase; the old and the new handler then share the list until it settles.
TouchDispatcher::Handler* TouchDispatcher::findLive(const List& list, const TouchDelegate* delegate) const {
    for (Handler* handler : list) {
        if (!handler->removed && handler->delegate == delegate) return handler;
    }
    return nullptr;
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (!delegate) return;
    remove(targeted_, delegate);
    remove(standard_, delegate);
}

void TouchDispatcher::remove(List& list, TouchDelegate* delegate) {
    auto it = std::find_if(list.begin(), list.end(),
                           [delegate](const Handler* h) { return !h->removed && h->delegate == delegate; });
    if (it == list.end()) return;
    Handler* handler = *it;
    // Marked before anything is released: from here on lookups miss it and the running phase skips
    // it.
    handler->removed = true;
    if (dispatching_) {
        // Stays in the list (indices of the running phase) until the phase ends.
        retired_.push_back(handler);
    } else {
        // Out of the list before the release below, which may destroy the delegate and run a
        // destructor that calls back into the dispatcher.
        list.erase(it);
        retire(handler);
    }
}

// Ends the handler's claims and frees it. The delegate is released last, from a local copy of the
// pointer, because its destructor may run there and must not meet a half-freed handler.
void TouchDispatcher::retire(Handler* handler) {
    for (Touch* touch : handler->claims) touch->release();
    Object* object = handler->object;
    delete handler;
    if (object) object->release();
}

void TouchDispatcher::removeAllDelegates() {
    // One at a time: releasing a delegate may run a destructor that removes others.
    for (List* list : {&targeted_, &standard_}) {
        for (;;) {
            // The search starts afresh each round because a removal can change the list. During a
            // phase removed handlers stay in it, so without skipping them the loop would never
            // end.
            auto live = std::find_if(list->begin(), list->end(), [](const Handler* h) { return !h->removed; });
            if (live == list->end()) break;
            remove(*list, (*live)->delegate);
        }
    }
}

// The targeted list is looked at first; a delegate in both lists has its priority changed there
// only.
void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
    Handler* handler = findLive(targeted_, delegate);
    List* list = &targeted_;
    if (!handler) {
        handler = findLive(standard_, delegate);
        list = &standard_;
    }
    if (!handler) {
        warn("touch dispatcher: setPriority for a delegate that is not registered");
        return;
    }
    handler->priority = priority;
    handler->arrival = ++arrivals_;  // as if it had just registered there
    // Sorting now would move handlers under the running index loop, so that one could be asked
    // twice and another not at all.
    if (dispatching_) needsSort_ = true;
    else sortList(*list);
}

// A strict order, as arrival numbers differ. With handlers (priority 0, arrival 1), (0, 2) and
// (-1, 3) the order is arrival 3, then 2, then 1.
bool TouchDispatcher::comesBefore(const Handler* a, const Handler* b) {
    if (a->priority != b->priority) return a->priority < b->priority;
    return a->arrival > b->arrival;
}

void TouchDispatcher::sortList(List& list) { std::sort(list.begin(), list.end(), comesBefore); }

bool TouchDispatcher::isTargetedDelegate(const TouchDelegate* delegate) const {
    return findLive(targeted_, delegate) != nullptr;
}

bool TouchDispatcher::isStandardDelegate(const TouchDelegate* delegate) const {
    return findLive(standard_, delegate) != nullptr;
}

int TouchDispatcher::priorityOf(const TouchDelegate* delegate, int fallback) const {
    if (Handler* handler = findLive(targeted_, delegate)) return handler->priority;
    if (Handler* handler = findLive(standard_, delegate)) return handler->priority;
    return fallback;
}

// Standard delegates are registered without swallowing, so only the targeted list is asked.
bool TouchDispatcher::isSwallowing(const TouchDelegate* delegate) const {
    Handler* handler = findLive(targeted_, delegate);
    return handler && handler->swallows;
}

// ---- dispatch

void TouchDispatcher::dispatch(ObjectSet* touches, Event* event, Phase phase) {
    if (!dispatchEvents_ || !touches || touches->count() == 0) return;
    // The flag and the settling belong to one phase at a time; a nested phase would settle the
    // lists while the outer loops still hold indices into them.
    if (dispatching_) {
        warn("touch dispatcher: a phase dispatched from inside a handler is dropped");
        return;
    }
    retain();  // a handler may tear the director down
    dispatching_ = true;
    ObjectSet* unswallowed = nullptr;
    // Swallowed touches are taken out of this copy, which leaves the caller's set intact while it
    // is being iterated. With no standard handlers the copy is not needed; one added during the
    // phase would be pending anyway.
    if (!standard_.empty()) {
        unswallowed = new ObjectSet();
        for (Object* touch : *touches) unswallowed->addObject(touch);
    }
    dispatchTargeted(touches, event, phase, unswallowed);
    if (unswallowed) {
        if (unswallowed->count() > 0) dispatchStandard(unswallowed, event, phase);
        unswallowed->release();
    }
    // Cleared before settling, so that destructors run from there unregister delegates directly
    // instead of queueing them for a phase that is over.
    dispatching_ = false;
    settle();
    // May destroy the dispatcher, so no member is used after it.
    release();
}

void TouchDispatcher::dispatchTargeted(ObjectSet* touches, Event* event, Phase phase, ObjectSet* unswallowed) {
    for (Object* object : *touches) {
        Touch* touch = static_cast<Touch*>(object);
        // Index loop: additions during the phase are appended (and pending).
        for (size_t i = 0; i < targeted_.size(); ++i) {
            Handler* handler = targeted_[i];
            if (handler->removed || handler->pending) continue;
            bool takes;
            if (phase == kBegan) {
                takes = handler->delegate->ccTouchBegan(touch, event);
                // A delegate that removed itself while answering records no claim, though its true
                // answer can still swallow the touch below.
                if (takes && !handler->removed) {
                    touch->retain();
                    handler->claims.push_back(touch);
                }
            } else {
                auto claim = std::find(handler->claims.begin(), handler->claims.end(), touch);
                takes = claim != handler->claims.end();
                if (!takes) continue;
                // The claim goes before the callback: if the delegate unregisters itself in there,
                // the touch is not released a second time.
                if (phase != kMoved) {
                    handler->claims.erase(claim);
                    touch->release();
                }
                switch (phase) {
                    case kMoved: handler->delegate->ccTouchMoved(touch, event); break;
                    case kEnded: handler->delegate->ccTouchEnded(touch, event); break;
                    default: handler->delegate->ccTouchCancelled(touch, event); break;
                }
            }
            // With touches A and B and a swallowing handler that takes only A, the handlers after
            // it are not asked about A, and the standard ones get a set holding just B.
            if (takes && handler->swallows) {
                if (unswallowed) unswallowed->removeObject(touch);
                break;
            }
        }
    }
}

void TouchDispatcher::dispatchStandard(ObjectSet* touches, Event* event, Phase phase) {
    for (size_t i = 0; i < standard_.size(); ++i) {
        Handler* handler = standard_[i];
        // Pending handlers are within the growing size of the list, so this test, not the loop
        // bound, keeps them out of the phase.
        if (handler->removed || handler->pending) continue;
        switch (phase) {
            case kBegan: handler->delegate->onTouchesBegan(touches, event); break;
            case kMoved: handler->delegate->onTouchesMoved(touches, event); break;
            case kEnded: handler->delegate->onTouchesEnded(touches, event); break;
            case kCancelled: handler->delegate->onTouchesCancelled(touches, event); break;
        }
    }
}

void TouchDispatcher::settle() {
    for (List* list : {&targeted_, &standard_}) {
        // Only pointers leave the lists here; the handlers themselves are still held in the
        // retired list and freed at the end.
        list->erase(std::remove_if(list->begin(), list->end(), [](const Handler* h) { return h->removed; }),
                    list->end());
        for (Handler* handler : *list) handler->pending = false;
    }
    if (needsSort_) {
        needsSort_ = false;
        sortList(targeted_);
        sortList(standard_);
    }
    // Releasing may destroy delegates whose destructors unregister others.
    List retired;
    retired.swap(retired_);
    for (Handler* handler : retired) retire(handler);
}

}  // namespace engine
