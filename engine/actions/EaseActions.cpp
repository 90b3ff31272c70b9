/*
 * Bends the progress of an inner interval action: update(t) sends t through the virtual ease() and
 * passes the result to the inner action, which is started and stopped together with its wrapper.
 * Creation goes through one helper template to initWithAction, which retains the inner action and,
 * for eases with a parameter, replaces an unusable value. Reversing an ease wraps the inner
 * action's reverse in a matching curve, and gives null when the inner action has none. In copying,
 * each class adds only the fields it declares itself.
 */
#include "engine/actions/EaseActions.h"

#include <cmath>

#include "engine/base/Create.h"
#include "engine/base/Geometry.h"

namespace engine {

namespace {

// How far the back curves swing past their ends (a 10 % overshoot).
constexpr float kBackOvershoot = 1.70158f;

// The arguments choose the initWithAction overload. RateEase's two-argument form hides the one in
// ActionEase, so leaving out a rate doesn't compile.
template <class T, class... Args>
T* createEase(IntervalAction* action, Args... args) {
    T* ease = new T();
    return autoreleased(ease, ease->initWithAction(action, args...));
}

// An ease of kind T over the inner action's reverse, or none when it has none.
template <class T, class... Args>
IntervalAction* easeOfReverse(IntervalAction* inner, Args... args) {
    IntervalAction* back = inner ? inner->reverse() : nullptr;
    return back ? createEase<T>(back, args...) : nullptr;
}

}  // namespace

// ---- ActionEase

bool ActionEase::initWithAction(IntervalAction* action) {
    if (!action) {
        warn("ease: no action to ease");
        return false;
    }
    assignRetained(inner_, action);
    // The duration is taken over once, here; the wrapper doesn't follow a later change in the
    // inner action.
    return initWithDuration(action->getDuration());
}

ActionEase::~ActionEase() {
    safeRelease(inner_);
}

void ActionEase::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void ActionEase::stop() {
    if (inner_) inner_->stop();
    IntervalAction::stop();
}

void ActionEase::update(float t) {
    // A t outside 0..1, as an outer ease may send, is pinned as well: 1.1 reaches the inner action
    // as 1. The pins also serve curves that miss their ends, such as the exponential ones.
    if (inner_) inner_->update(t <= 0 ? 0 : t >= 1 ? 1 : ease(t));
}

Object* ActionEase::copyWithZone(Zone* zone) {
    ActionEase* copy = copyWithBase<ActionEase, IntervalAction>(this, zone);
    if (IntervalAction* inner = copyAction(inner_)) {
        // Through this pointer type the one-argument form is called, so a subclass's rate or
        // period isn't set here and the subclass copies it itself.
        copy->initWithAction(inner);
        inner->release();
    }
    return copy;
}

// ---- RateEase

bool RateEase::initWithAction(IntervalAction* action, float rate) {
    // Written as a negation so that a NaN is caught too. A rate above 0 is needed for the 1 / rate
    // in EaseOut and in the reverses.
    if (!(rate > 0)) {
        warn("ease rate %f is not above 0; 1 is used", rate);
        rate = 1;
    }
    rate_ = rate;
    return ActionEase::initWithAction(action);
}

Object* RateEase::copyWithZone(Zone* zone) {
    RateEase* copy = copyWithBase<RateEase, ActionEase>(this, zone);
    copy->rate_ = rate_;
    return copy;
}

// ---- EaseIn, EaseOut, EaseInOut

EaseIn* EaseIn::create(IntervalAction* action, float rate) {
    return createEase<EaseIn>(action, rate);
}

// Rate 2 turns t = 0.5 into 0.25: slow at first, then fast.
float EaseIn::ease(float t) const {
    return std::pow(t, getRate());
}

IntervalAction* EaseIn::reverse() {
    // Same kind of ease with the rate inverted: 2 becomes 0.5, so a curve below the straight line
    // turns into one above it. Reversing again brings back 2.
    return easeOfReverse<EaseIn>(getInnerAction(), 1 / getRate());
}

Object* EaseIn::copyWithZone(Zone* zone) {
    return copyWithBase<EaseIn, RateEase>(this, zone);
}

EaseOut* EaseOut::create(IntervalAction* action, float rate) {
    return createEase<EaseOut>(action, rate);
}

// Rate 2 turns t = 0.25 into 0.5: fast at first, then slow.
float EaseOut::ease(float t) const {
    return std::pow(t, 1 / getRate());
}

IntervalAction* EaseOut::reverse() {
    return easeOfReverse<EaseOut>(getInnerAction(), 1 / getRate());
}

Object* EaseOut::copyWithZone(Zone* zone) {
    return copyWithBase<EaseOut, RateEase>(this, zone);
}

EaseInOut* EaseInOut::create(IntervalAction* action, float rate) {
    return createEase<EaseInOut>(action, rate);
}

// The halves meet at 0.5. With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875; this
// symmetry is why the reverse keeps the rate as it is.
float EaseInOut::ease(float t) const {
    const float twice = 2 * t;
    if (twice < 1) return 0.5f * std::pow(twice, getRate());
    return 1 - 0.5f * std::pow(2 - twice, getRate());
}

IntervalAction* EaseInOut::reverse() {
    return easeOfReverse<EaseInOut>(getInnerAction(), getRate());
}

Object* EaseInOut::copyWithZone(Zone* zone) {
    return copyWithBase<EaseInOut, RateEase>(this, zone);
}

// ---- EaseElasticOut

EaseElasticOut* EaseElasticOut::create(IntervalAction* action, float period) {
    return createEase<EaseElasticOut>(action, period);
}

bool EaseElasticOut::initWithAction(IntervalAction* action, float period) {
    if (!(period > 0)) {
        warn("elastic ease period %f is not above 0; %g is used", period,
             static_cast<double>(kDefaultPeriod));
        period = kDefaultPeriod;
    }
    period_ = period;
    return ActionEase::initWithAction(action);
}

// First touches 1 at a quarter of the period, where the sine is 0. With a period of 0.3 that is t
// = 0.075, and at t = 0.15 the value is 1 + 2^(-1.5), about 1.35.
float EaseElasticOut::ease(float t) const {
    return std::pow(2.0f, -10 * t) * std::sin((t - period_ / 4) * 2 * kPi / period_) + 1;
}

Object* EaseElasticOut::copyWithZone(Zone* zone) {
    EaseElasticOut* copy = copyWithBase<EaseElasticOut, ActionEase>(this, zone);
    copy->period_ = period_;
    return copy;
}

// ---- EaseExponentialIn, EaseExponentialOut

EaseExponentialIn* EaseExponentialIn::create(IntervalAction* action) {
    return createEase<EaseExponentialIn>(action);
}

// At t = 0 the formula alone would give 2^(-10), about 0.001, and not 0.
float EaseExponentialIn::ease(float t) const {
    return std::pow(2.0f, 10 * (t - 1));
}

IntervalAction* EaseExponentialIn::reverse() {
    // The two exponential curves mirror each other, 1 - f(1 - t), so reversing swaps one for the
    // other.
    return easeOfReverse<EaseExponentialOut>(getInnerAction());
}

Object* EaseExponentialIn::copyWithZone(Zone* zone) {
    return copyWithBase<EaseExponentialIn, ActionEase>(this, zone);
}

EaseExponentialOut* EaseExponentialOut::create(IntervalAction* action) {
    return createEase<EaseExponentialOut>(action);
}

float EaseExponentialOut::ease(float t) const {
    return 1 - std::pow(2.0f, -10 * t);
}

IntervalAction* EaseExponentialOut::reverse() {
    return easeOfReverse<EaseExponentialIn>(getInnerAction());
}

Object* EaseExponentialOut::copyWithZone(Zone* zone) {
    return copyWithBase<EaseExponentialOut, ActionEase>(this, zone);
}

// ---- EaseBackIn, EaseBackOut

EaseBackIn* EaseBackIn::create(IntervalAction* action) {
    return createEase<EaseBackIn>(action);
}

// Below 0 until t is about 0.63, lowest near t = 0.42 with about -0.1.
float EaseBackIn::ease(float t) const {
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

IntervalAction* EaseBackIn::reverse() {
    return easeOfReverse<EaseBackOut>(getInnerAction());
}

Object* EaseBackIn::copyWithZone(Zone* zone) {
    return copyWithBase<EaseBackIn, ActionEase>(this, zone);
}

EaseBackOut* EaseBackOut::create(IntervalAction* action) {
    return createEase<EaseBackOut>(action);
}

// EaseBackIn turned about the middle: at t = 0.5 that one gives about -0.088 and this one about
// 1.088.
float EaseBackOut::ease(float t) const {
    const float u = t - 1;
    return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}

IntervalAction* EaseBackOut::reverse() {
    return easeOfReverse<EaseBackIn>(getInnerAction());
}

Object* EaseBackOut::copyWithZone(Zone* zone) {
    return copyWithBase<EaseBackOut, ActionEase>(this, zone);
}

// ---- EaseBounceOut

EaseBounceOut* EaseBounceOut::create(IntervalAction* action) {
    return createEase<EaseBounceOut>(action);
}

float EaseBounceOut::ease(float t) const {
    // Four parabolas of the same steepness: the fall, then bounces of 1/4, 1/16
    // and 1/64 of the height.
    constexpr float k = 7.5625f;
    constexpr float width = 2.75f;
    if (t < 1 / width) return k * t * t;
    // Each bounce moves t to the middle of its own stretch, so the parabola bottoms out there and
    // climbs back to 1 at both edges. For t = 0.5 the shifted t is -1/22, giving 0.015625 + 0.75 =
    // 0.765625.
    if (t < 2 / width) {
        t -= 1.5f / width;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / width) {
        t -= 2.25f / width;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / width;
    return k * t * t + 0.984375f;
}

Object* EaseBounceOut::copyWithZone(Zone* zone) {
    return copyWithBase<EaseBounceOut, ActionEase>(this, zone);
}

}  // namespace engine
