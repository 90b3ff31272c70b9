#pragma once
// One registration on a CE event dispatcher: an event name, the listening object
// (not retained) and the member function that a dispatch calls on it.

#include <string>

#include "engine/base/Object.h"

class CEEvent;

// A listener's handler; virtual handlers are called through the target's own class.
typedef void (engine::Object::*CEEventFn)(CEEvent* event);
#define CEEVENT_FN(f) static_cast<::CEEventFn>(&f)

class CEEventListenInfo : public engine::Object {
public:
    CEEventListenInfo() = default;
    CEEventListenInfo(const std::string& name, engine::Object* target, CEEventFn callFun)
        : name_(name), target_(target), callFun_(callFun) {}

    virtual const std::string& getName() const { return name_; }
    virtual void setName(const std::string& name) { name_ = name; }
    virtual engine::Object* getTarget() const { return target_; }
    virtual void setTarget(engine::Object* target) { target_ = target; }
    virtual CEEventFn getCallFun() const { return callFun_; }
    virtual void setCallFun(CEEventFn callFun) { callFun_ = callFun; }

private:
    std::string name_;
    engine::Object* target_ = nullptr;
    CEEventFn callFun_ = nullptr;
};
