#pragma once
// One finger on the screen, from its start to its end, in design points: GL
// locations have the origin bottom left, `...InView` locations top left (y down).

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

class Touch : public Object {
public:
    explicit Touch(int id) : id_(id) {}

    int getID() const { return id_; }
    const Point& getLocation() const { return location_; }
    const Point& getPreviousLocation() const { return previous_; }
    const Point& getStartLocation() const { return start_; }
    const Point& getLocationInView() const { return locationInView_; }
    const Point& getPreviousLocationInView() const { return previousInView_; }
    const Point& getStartLocationInView() const { return startInView_; }
    Point getDelta() const { return location_ - previous_; }

    // The first call also sets the start and the previous location.
    void setTouchInfo(const Point& location, const Point& locationInView);

private:
    int id_;
    bool started_ = false;
    Point location_, previous_, start_;
    Point locationInView_, previousInView_, startInView_;
};

// What the handlers get with a touch; it carries nothing the game reads.
class Event : public Object {};

}  // namespace engine
