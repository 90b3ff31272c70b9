#pragma once
// The CE event registry mixed into views, layers, nodes and controls.
//
// Listeners register a member function of themselves for an event name; a dispatch
// calls them synchronously, in registration order, with the event. At most one
// registration exists per (target, name). Targets are not retained: a target
// removes its registrations before it goes (controllers do so in unload()).
//
// Changes made by the handlers of a dispatch: a registration added then is not
// called by it; a registration removed then is not called by it either, while the
// others still are. Removed entries are only marked during a dispatch and dropped
// when the outermost dispatch on this dispatcher ends.

#include <string>

#include "common/ce/CEEventListenInfo.h"
#include "engine/base/Dictionary.h"

class CEEvent;

class CEEventDispatcher {
public:
    CEEventDispatcher();
    virtual ~CEEventDispatcher();

    CEEventDispatcher(const CEEventDispatcher&) = delete;
    CEEventDispatcher& operator=(const CEEventDispatcher&) = delete;

    // False, changing nothing, when the target is already registered for the name.
    bool addEventListener(engine::Object* target, CEEventFn callFun, const std::string& name);
    bool hasEventListener(const engine::Object* target, const std::string& name) const;
    // Nothing when there is no such registration.
    void removeEventListener(const engine::Object* target, const std::string& name);
    void removeAllEventListener();
    // Sets the event's target to this dispatcher, then calls the name's listeners.
    void dispatchEvent(CEEvent* event);

    // Name -> array of CEEventListenInfo, in registration order. A name whose last
    // registration went is not a key (once no dispatch is running).
    const engine::Dictionary* getListeners() const { return listeners_; }

protected:
    // Dispatches a new autoreleased event of that name, without data.
    void dispatchEventNamed(const char* name);

private:
    class DispatchScope;

    engine::Array* listenersFor(const std::string& name) const;
    // Drops the entries removed during a dispatch, and names left without any.
    void compact();

    engine::Dictionary* listeners_;
    unsigned dispatchDepth_ = 0;
    bool needsCompaction_ = false;
};
