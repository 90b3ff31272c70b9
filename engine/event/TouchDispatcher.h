#pragma once
// Hands touches to registered delegates.
//
// - Ascending priority: the lowest number is asked first; at equal priority the
//   delegate registered last is asked first. A priority change places a delegate as
//   if it had just registered there; its claims stay.
// - Began: targeted delegates in order; answering true claims the touch, and a
//   swallowing claimer hides it from everyone after it. Moved, ended and cancelled
//   go to the claimers in order, a swallowing claimer hiding the touch from later
//   ones; ended and cancelled end the claims. Standard delegates then get, as one
//   set, the touches that no swallower took.
// - Changes while a phase is dispatched: an added delegate takes part from the next
//   phase; a removed one is asked nothing more and released after the phase.
// - Delegates that are objects are retained while registered.

#include <vector>

#include "engine/base/Object.h"

namespace engine {

class Event;
class ObjectSet;
class Touch;

// The handlers a delegate may implement; a class mixes in the kind it registers as.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;

    // Targeted: one touch at a time. Returning true claims the touch.
    virtual bool ccTouchBegan(Touch* touch, Event* event);
    virtual void ccTouchMoved(Touch* touch, Event* event);
    virtual void ccTouchEnded(Touch* touch, Event* event);
    virtual void ccTouchCancelled(Touch* touch, Event* event);

    // Standard: every touch of a phase at once.
    virtual void onTouchesBegan(ObjectSet* touches, Event* event);
    virtual void onTouchesMoved(ObjectSet* touches, Event* event);
    virtual void onTouchesEnded(ObjectSet* touches, Event* event);
    virtual void onTouchesCancelled(ObjectSet* touches, Event* event);
};

class TargetedTouchDelegate : public TouchDelegate {};
class StandardTouchDelegate : public TouchDelegate {};

class TouchDispatcher : public Object {
public:
    enum Phase { kBegan, kMoved, kEnded, kCancelled };

    TouchDispatcher() = default;
    ~TouchDispatcher() override;

    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(TouchDelegate* delegate, int priority);
    // From both lists; its claims end.
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    void setPriority(int priority, TouchDelegate* delegate);

    // Off: phases are dropped unseen.
    void setDispatchEvents(bool dispatch) { dispatchEvents_ = dispatch; }
    bool isDispatchEvents() const { return dispatchEvents_; }

    bool isTargetedDelegate(const TouchDelegate* delegate) const;
    bool isStandardDelegate(const TouchDelegate* delegate) const;
    // The priority a registered delegate has; `fallback` when it has none.
    int priorityOf(const TouchDelegate* delegate, int fallback = 0) const;
    bool isSwallowing(const TouchDelegate* delegate) const;

    void touchesBegan(ObjectSet* touches, Event* event) { dispatch(touches, event, kBegan); }
    void touchesMoved(ObjectSet* touches, Event* event) { dispatch(touches, event, kMoved); }
    void touchesEnded(ObjectSet* touches, Event* event) { dispatch(touches, event, kEnded); }
    void touchesCancelled(ObjectSet* touches, Event* event) { dispatch(touches, event, kCancelled); }
    void dispatch(ObjectSet* touches, Event* event, Phase phase);

private:
    struct Handler {
        TouchDelegate* delegate;
        Object* object;            // the delegate as an object (retained), or none
        int priority;
        unsigned long arrival;     // later registrations are asked first
        bool swallows;
        bool removed = false;
        bool pending = false;      // registered during the current phase
        std::vector<Touch*> claims{};  // retained
    };
    using List = std::vector<Handler*>;

    void add(List& list, TouchDelegate* delegate, int priority, bool swallows);
    Handler* findLive(const List& list, const TouchDelegate* delegate) const;
    void remove(List& list, TouchDelegate* delegate);
    void retire(Handler* handler);
    // Lower priority first; of equal priority, the later registration first.
    static bool comesBefore(const Handler* a, const Handler* b);
    static void sortList(List& list);
    // After a phase: lets additions in, re-sorts, frees what was removed.
    void settle();

    void dispatchTargeted(ObjectSet* touches, Event* event, Phase phase, ObjectSet* unswallowed);
    void dispatchStandard(ObjectSet* touches, Event* event, Phase phase);

    List targeted_;
    List standard_;
    List retired_;      // removed during a phase, freed after it
    unsigned long arrivals_ = 0;
    bool dispatchEvents_ = true;
    bool dispatching_ = false;
    bool needsSort_ = false;
};

}  // namespace engine
