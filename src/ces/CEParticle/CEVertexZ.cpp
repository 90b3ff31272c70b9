/*
 * Animates a node's depth linearly between a start value, read when the action starts, and that
 * value plus a difference. Both actions share one update step; they differ in whether the
 * difference is computed at the start or given at creation.
 */
#include "ces/CEParticle/CEVertexZ.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace ce {

// ---- CEVertexZTo

CEVertexZTo* CEVertexZTo::create(float duration, float z) {
    CEVertexZTo* action = new CEVertexZTo();
    return engine::autoreleased(action, action->initWithDuration(duration, z));
}

bool CEVertexZTo::initWithDuration(float duration, float z) {
    end_ = z;
    return IntervalAction::initWithDuration(duration);
}

engine::Object* CEVertexZTo::copyWithZone(engine::Zone* zone) {
    CEVertexZTo* copy = engine::copyWithBase<CEVertexZTo, engine::IntervalAction>(this, zone);
    // Only duration and end value are handed over; the copy reads its own start value when it is
    // started.
    copy->CEVertexZTo::initWithDuration(getDuration(), end_);
    return copy;
}

void CEVertexZTo::startWithTarget(engine::Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getVertexZ();
    // From 10 to 30 the difference is 20, so update(0.25) sets 15.
    delta_ = end_ - start_;
}

void CEVertexZTo::update(float t) {
    if (engine::Node* target = getTarget()) target->setVertexZ(start_ + delta_ * t);
}

// ---- CEVertexZBy

CEVertexZBy* CEVertexZBy::create(float duration, float deltaZ) {
    CEVertexZBy* action = new CEVertexZBy();
    return engine::autoreleased(action, action->initWithDuration(duration, deltaZ));
}

bool CEVertexZBy::initWithDuration(float duration, float deltaZ) {
    delta_ = deltaZ;
    return IntervalAction::initWithDuration(duration);
}

engine::Object* CEVertexZBy::copyWithZone(engine::Zone* zone) {
    // The To form's copy would carry its end value; a By action carries its amount.
    CEVertexZBy* copy = engine::copyWithBase<CEVertexZBy, engine::IntervalAction>(this, zone);
    copy->initWithDuration(getDuration(), delta_);
    return copy;
}

void CEVertexZBy::startWithTarget(engine::Node* target) {
    // Calls the interval base directly, skipping the To form, which would replace the given amount
    // with end_ - start_. As end_ stays 0 here, an amount of 5 started at depth 10 would become
    // -10.
    IntervalAction::startWithTarget(target);
    start_ = target->getVertexZ();
}

engine::IntervalAction* CEVertexZBy::reverse() { return CEVertexZBy::create(getDuration(), -delta_); }

}  // namespace ce
