#include "common/ce/CEControl.h"

#include "engine/event/Touch.h"

bool CEControl::init() {
    if (!engine::Control::init()) return false;
    setTouchEnabled(true);
    setTouchMode(kTouchesOneByOne);
    ignoreAnchorPointForPosition(false);
    return true;
}

void CEControl::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    setPushed(false);
    setHighlighted(false);
    if (touch->getStartLocation().distance(touch->getLocation()) >= kTapMaxDistance) return;
    sendActionsForControlEvents(isTouchInside(touch) ? kEventTouchUpInside : kEventTouchUpOutside);
}
