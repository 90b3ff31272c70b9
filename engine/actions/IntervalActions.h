#pragma once
// The interval actions that change one property of their target over time.
//
// Every "To" action reads its starting value when it starts and lands exactly on
// its end value at t = 1; a "By" action is its "To" form with the end worked out
// from the start. Eases may drive t past 0..1: positions, scales and angles then
// overshoot, bytes (opacity, colour) stay within 0..255.

#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

class MoveTo : public IntervalAction {
public:
    static MoveTo* create(float duration, const Point& position);
    virtual bool initWithDuration(float duration, const Point& position);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Object* copyWithZone(Zone* zone) override;

protected:
    Point given_;  // the end point here, the offset for MoveBy
    Point start_;
    Point end_;
};

// Moves by an offset from wherever the target is when it starts.
class MoveBy : public MoveTo {
public:
    static MoveBy* create(float duration, const Point& delta);

    void startWithTarget(Node* target) override;
    IntervalAction* reverse() override;
    Object* copyWithZone(Zone* zone) override;
};

// To a point in `jumps` parabolic arcs of the given height above the straight path.
class JumpTo : public IntervalAction {
public:
    static JumpTo* create(float duration, const Point& position, float height, int jumps);
    virtual bool initWithDuration(float duration, const Point& position, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Object* copyWithZone(Zone* zone) override;

private:
    Point start_;
    Point end_;
    float height_ = 0;
    int jumps_ = 1;
};

// Along the cubic curve from the start through two control points to the end.
class BezierTo : public IntervalAction {
public:
    static BezierTo* create(float duration, const Point& control1, const Point& control2,
                            const Point& end);
    virtual bool initWithDuration(float duration, const Point& control1, const Point& control2,
                                  const Point& end);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Object* copyWithZone(Zone* zone) override;

private:
    Point start_;
    Point control1_;
    Point control2_;
    Point end_;
};

class ScaleTo : public IntervalAction {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    virtual bool initWithDuration(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Object* copyWithZone(Zone* zone) override;

protected:
    float givenX_ = 1;  // the end scale here, the factor for ScaleBy
    float givenY_ = 1;
    float startX_ = 1;
    float startY_ = 1;
    float endX_ = 1;
    float endY_ = 1;
};

// Multiplies the scale at the start by a factor; reverses with 1 / factor.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    IntervalAction* reverse() override;
    Object* copyWithZone(Zone* zone) override;
};

// Turns the short way: the difference to the angle is taken into -180..180 degrees.
// It ends exactly on the angle asked for.
class RotateTo : public IntervalAction {
public:
    static RotateTo* create(float duration, float angle);
    virtual bool initWithDuration(float duration, float angle);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Object* copyWithZone(Zone* zone) override;

protected:
    float given_ = 0;  // the end angle here, the turn for RotateBy
    float start_ = 0;
    float delta_ = 0;
    float end_ = 0;
};

class RotateBy : public RotateTo {
public:
    static RotateBy* create(float duration, float deltaAngle);

    void startWithTarget(Node* target) override;
    IntervalAction* reverse() override;
    Object* copyWithZone(Zone* zone) override;
};

// From the opacity at the start to the given one; bytes are truncated.
class FadeTo : public IntervalAction {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    virtual bool initWithDuration(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Object* copyWithZone(Zone* zone) override;

protected:
    uint8_t from_ = 0;
    uint8_t to_ = 255;
};

// 255 * t, from 0 whatever the opacity was.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    bool initWithDuration(float duration) override;

    void startWithTarget(Node* target) override;
    IntervalAction* reverse() override;
    Object* copyWithZone(Zone* zone) override;
};

// 255 * (1 - t), from 255 whatever the opacity was.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    bool initWithDuration(float duration) override;

    void startWithTarget(Node* target) override;
    IntervalAction* reverse() override;
    Object* copyWithZone(Zone* zone) override;
};

// Each colour channel linear from the start colour; bytes are truncated.
class TintTo : public IntervalAction {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    virtual bool initWithDuration(float duration, const Rgb& color);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Object* copyWithZone(Zone* zone) override;

private:
    Rgb from_;
    Rgb to_;
};

// Moves the target's camera (state only): radius, angle about z and angle about x,
// each from its given start by its delta, linearly.
class OrbitCamera : public IntervalAction {
public:
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ,
                               float deltaAngleZ, float angleX, float deltaAngleX);
    virtual bool initWithDuration(float duration, float radius, float deltaRadius, float angleZ,
                                  float deltaAngleZ, float angleX, float deltaAngleX);

    void update(float t) override;
    IntervalAction* reverse() override;
    Object* copyWithZone(Zone* zone) override;

private:
    float radius_ = 0;
    float deltaRadius_ = 0;
    float angleZ_ = 0;
    float deltaAngleZ_ = 0;
    float angleX_ = 0;
    float deltaAngleX_ = 0;
};

// Waits; its reverse is the same wait.
class DelayTime : public IntervalAction {
public:
    static DelayTime* create(float duration);

    IntervalAction* reverse() override;
    Object* copyWithZone(Zone* zone) override;
};

}  // namespace engine
