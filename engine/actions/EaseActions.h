#pragma once
// Eases: an interval action run along a curve of its progress. The wrapper takes
// the inner action's duration and passes update(curve(t)) on; every curve gives
// exactly 0 at t = 0 and exactly 1 at t = 1 (between, elastic and back curves leave
// 0..1 on purpose).

#include "engine/actions/Action.h"

namespace engine {

// The wrapper with a straight curve; the eases below bend it.
class ActionEase : public IntervalAction {
public:
    virtual bool initWithAction(IntervalAction* action);
    ~ActionEase() override;

    IntervalAction* getInnerAction() const { return inner_; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Object* copyWithZone(Zone* zone) override;

protected:
    // The curve for 0 < t < 1; update pins both ends.
    virtual float ease(float t) const { return t; }

private:
    IntervalAction* inner_ = nullptr;
};

// An ease with a rate (an exponent); a rate that is not above 0 becomes 1.
class RateEase : public ActionEase {
public:
    virtual bool initWithAction(IntervalAction* action, float rate);
    float getRate() const { return rate_; }
    Object* copyWithZone(Zone* zone) override;

private:
    float rate_ = 1;
};

// t^rate.
class EaseIn : public RateEase {
public:
    static EaseIn* create(IntervalAction* action, float rate);
    IntervalAction* reverse() override;
    Object* copyWithZone(Zone* zone) override;

protected:
    float ease(float t) const override;
};

// t^(1/rate).
class EaseOut : public RateEase {
public:
    static EaseOut* create(IntervalAction* action, float rate);
    IntervalAction* reverse() override;
    Object* copyWithZone(Zone* zone) override;

protected:
    float ease(float t) const override;
};

// ½(2t)^rate up to the middle, then 1 − ½(2 − 2t)^rate.
class EaseInOut : public RateEase {
public:
    static EaseInOut* create(IntervalAction* action, float rate);
    IntervalAction* reverse() override;
    Object* copyWithZone(Zone* zone) override;

protected:
    float ease(float t) const override;
};

// 2^(−10t)·sin((t − p/4)·2π/p) + 1: overshoots and settles; a period that is not
// above 0 becomes 0.3.
class EaseElasticOut : public ActionEase {
public:
    static constexpr float kDefaultPeriod = 0.3f;

    static EaseElasticOut* create(IntervalAction* action, float period = kDefaultPeriod);
    virtual bool initWithAction(IntervalAction* action, float period);
    float getPeriod() const { return period_; }
    Object* copyWithZone(Zone* zone) override;

protected:
    float ease(float t) const override;

private:
    float period_ = kDefaultPeriod;
};

// 2^(10(t − 1)).
class EaseExponentialIn : public ActionEase {
public:
    static EaseExponentialIn* create(IntervalAction* action);
    IntervalAction* reverse() override;
    Object* copyWithZone(Zone* zone) override;

protected:
    float ease(float t) const override;
};

// 1 − 2^(−10t).
class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(IntervalAction* action);
    IntervalAction* reverse() override;
    Object* copyWithZone(Zone* zone) override;

protected:
    float ease(float t) const override;
};

// Backs off below 0 before heading for 1.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(IntervalAction* action);
    IntervalAction* reverse() override;
    Object* copyWithZone(Zone* zone) override;

protected:
    float ease(float t) const override;
};

// Overshoots 1 and comes back to it.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(IntervalAction* action);
    IntervalAction* reverse() override;
    Object* copyWithZone(Zone* zone) override;

protected:
    float ease(float t) const override;
};

// Reaches 1 and bounces on it three times, each bounce lower.
class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(IntervalAction* action);
    Object* copyWithZone(Zone* zone) override;

protected:
    float ease(float t) const override;
};

}  // namespace engine
