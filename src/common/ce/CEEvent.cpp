/*
 * Holds the payload by one retain, taken through setData() in the constructor too and given back
 * by the destructor.
 */
#include "common/ce/CEEvent.h"

CEEvent::CEEvent() = default;

CEEvent::CEEvent(const std::string& name, engine::Object* data) : name_(name) { setData(data); }

CEEvent::~CEEvent() { engine::safeRelease(data_); }

CEEvent* CEEvent::create(const std::string& name, engine::Object* data) {
    CEEvent* event = new CEEvent(name, data);
    event->autorelease();
    return event;
}

void CEEvent::setData(engine::Object* data) { engine::assignRetained(data_, data); }
