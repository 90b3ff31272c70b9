/*
 * Clears the pushed and highlighted states before the distance check, so that a drag, which
 * returns early, leaves neither set.
 */
#include "common/ce/CEControl.h"

#include "engine/event/Touch.h"

void CEControl::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    setPushed(false);
    setHighlighted(false);
    if (touch->getStartLocation().distance(touch->getLocation()) >= kTapMaxDistance) return;
    sendActionsForControlEvents(isTouchInside(touch) ? kEventTouchUpInside : kEventTouchUpOutside);
}
