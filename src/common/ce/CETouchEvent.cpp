/*
 * Builds the event with the default constructor, so its data stays null, then autoreleases it.
 */
#include "common/ce/CETouchEvent.h"

CETouchEvent* CETouchEvent::create(const std::string& name, const engine::Point& point) {
    CETouchEvent* event = new CETouchEvent();
    event->setName(name);
    event->setPoint(point);
    event->autorelease();
    return event;
}
