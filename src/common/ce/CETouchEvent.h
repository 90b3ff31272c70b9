#pragma once
// A CE event that also carries a touch location in design points; views that
// forward raw touches dispatch it.

#include "common/ce/CEEvent.h"
#include "engine/base/Geometry.h"

class CETouchEvent : public CEEvent {
public:
    static constexpr const char* EVENT_TOUCHED_BEGAN = "EVENT_TOUCHED_BEGAN";
    static constexpr const char* EVENT_TOUCHED_MOVED = "EVENT_TOUCHED_MOVED";
    static constexpr const char* EVENT_TOUCHED_END = "EVENT_TOUCHED_END";
    static constexpr const char* EVENT_TOUCHED_CANCEL = "EVENT_TOUCHED_CANCEL";

    // A new autoreleased event without data.
    static CETouchEvent* create(const std::string& name, const engine::Point& point);

    virtual const engine::Point& getPoint() const { return point_; }
    virtual void setPoint(const engine::Point& point) { point_ = point; }

private:
    engine::Point point_;
};
