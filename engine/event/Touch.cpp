/*
 * Shifts the current location into the previous one on each update; the first update seeds start
 * and previous, giving a zero delta.
 */
#include "engine/event/Touch.h"

namespace engine {

void Touch::setTouchInfo(const Point& location, const Point& locationInView) {
    if (!started_) {
        started_ = true;
        start_ = previous_ = location;
        startInView_ = previousInView_ = locationInView;
    } else {
        previous_ = location_;
        previousInView_ = locationInView_;
    }
    location_ = location;
    locationInView_ = locationInView;
}

}  // namespace engine
