#pragma once
// A named CE event with an optional payload. Views, layers, nodes and controls
// dispatch them on themselves; controllers listen. The poster makes the event with
// new and autoreleases it; a listener that keeps it retains it.

#include <string>

#include "engine/base/Object.h"

class CEEventDispatcher;

class CEEvent : public engine::Object {
public:
    // The node has entered / left the running scene.
    static constexpr const char* EVENT_ONENTER = "EVENT_ONENTER";
    static constexpr const char* EVENT_ONEXIT = "EVENT_ONEXIT";
    // A layer was made visible / invisible (on every call, also without a change).
    static constexpr const char* EVENT_SHOW = "EVENT_SHOW";
    static constexpr const char* EVENT_HIDE = "EVENT_HIDE";
    // A dialog's close button was pressed.
    static constexpr const char* EVENT_CLOSE = "EVENT_CLOSE";
    // An item was touched (grid tile items and panels dispatch it on themselves).
    static constexpr const char* EVENT_TOUCHED = "EVENT_TOUCHED";
    static constexpr const char* EVENT_DOUBLE_TOUCHED = "EVENT_DOUBLE_TOUCHED";

    CEEvent();
    CEEvent(const std::string& name, engine::Object* data);
    ~CEEvent() override;

    // A new autoreleased event.
    static CEEvent* create(const std::string& name, engine::Object* data = nullptr);

    virtual const std::string& getName() const { return name_; }
    virtual void setName(const std::string& name) { name_ = name; }
    // Retained while the event holds it.
    virtual engine::Object* getData() const { return data_; }
    virtual void setData(engine::Object* data);
    // The dispatcher that dispatched the event (not retained).
    virtual CEEventDispatcher* getEventTarget() const { return eventTarget_; }
    virtual void setEventTarget(CEEventDispatcher* target) { eventTarget_ = target; }

private:
    std::string name_;
    engine::Object* data_ = nullptr;
    CEEventDispatcher* eventTarget_ = nullptr;
};
