/*
 * Moves properties of a node from a start to an end value over time. Initialisation stores the
 * given values, startWithTarget reads where the node stands, and update(t) writes the value for t,
 * worked out from the start each time and not from the previous frame. The relative kinds build on
 * the absolute ones: they let the base class start and then replace the end it has set. Copies are
 * made from the given values alone, so they can be run on another node.
 */
#include "engine/actions/IntervalActions.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Exact at both ends, so that a "To" action lands on its value and a property that
// does not change stays bit for bit what it was.
float lerp(float from, float to, float t) {
    // The sum from + (to - from) can miss the end by a rounding error, hence the test for 1. A t
    // outside 0..1 runs on past the ends: 0 to 10 at t = 1.1 gives 11.
    return t == 1 ? to : from + (to - from) * t;
}

Point lerp(const Point& from, const Point& to, float t) {
    return {lerp(from.x, to.x, t), lerp(from.y, to.y, t)};
}

// Truncates, and keeps overshooting eases inside the byte's range.
uint8_t toByte(float value) {
    // Clamping has to come first, because converting a float that doesn't fit the byte is
    // undefined behaviour.
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
    // 0 to 255 at t = 0.5 is 127.5, stored as 127.
    return toByte(lerp(from, to, t));
}

}  // namespace

// ---- MoveTo, MoveBy

MoveTo* MoveTo::create(float duration, const Point& position) {
    MoveTo* action = new MoveTo();
    return autoreleased(action, action->initWithDuration(duration, position));
}

bool MoveTo::initWithDuration(float duration, const Point& position) {
    given_ = position;
    return IntervalAction::initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
    // The end is kept apart from the given point so that MoveBy can replace it at each start
    // without losing its delta.
    end_ = given_;
}

void MoveTo::update(float t) {
    // Sets an absolute position, so a change made to the node's position by others between two
    // updates is overwritten.
    if (Node* target = getTarget()) target->setPosition(lerp(start_, end_, t));
}

Object* MoveTo::copyWithZone(Zone* zone) {
    MoveTo* copy = copyWithBase<MoveTo, IntervalAction>(this, zone);
    // Only the given point goes over; the copy finds its own start and end when it is started.
    copy->initWithDuration(getDuration(), given_);
    return copy;
}

MoveBy* MoveBy::create(float duration, const Point& delta) {
    MoveBy* action = new MoveBy();
    return autoreleased(action, action->initWithDuration(duration, delta));
}

void MoveBy::startWithTarget(Node* target) {
    MoveTo::startWithTarget(target);
    // Must follow the base's start, which reads start_ and sets end_ to the bare delta. From (10,
    // 20) with a delta of (5, 0) the end is (15, 20), and running the action again moves the node
    // on by another 5.
    end_ = start_ + given_;
}

IntervalAction* MoveBy::reverse() {
    // The way back counts from wherever the node is when the reverse starts.
    return MoveBy::create(getDuration(), -given_);
}

Object* MoveBy::copyWithZone(Zone* zone) {
    return copyWithBase<MoveBy, MoveTo>(this, zone);
}

// ---- JumpTo

JumpTo* JumpTo::create(float duration, const Point& position, float height, int jumps) {
    JumpTo* action = new JumpTo();
    return autoreleased(action, action->initWithDuration(duration, position, height, jumps));
}

bool JumpTo::initWithDuration(float duration, const Point& position, float height, int jumps) {
    end_ = position;
    height_ = height;
    jumps_ = jumps;
    return IntervalAction::initWithDuration(duration);
}

void JumpTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // The end was fixed at initialisation, so only the start has to be read.
    start_ = target->getPosition();
}

void JumpTo::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    // Each arc is a parabola over its share of t, 0 at both of its ends.
    const float arc = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    Point position = lerp(start_, end_, t);
    // 4 * arc * (1 - arc) peaks at 1 halfway through an arc. With 2 jumps, t = 0.25 gives arc 0.5
    // and the full height, t = 0.5 gives arc 0 and the node is back on the straight line. With 0
    // jumps it stays on the line throughout.
    position.y += height_ * 4 * arc * (1 - arc);
    target->setPosition(position);
}

Object* JumpTo::copyWithZone(Zone* zone) {
    JumpTo* copy = copyWithBase<JumpTo, IntervalAction>(this, zone);
    copy->initWithDuration(getDuration(), end_, height_, jumps_);
    return copy;
}

// ---- BezierTo

BezierTo* BezierTo::create(float duration, const Point& control1, const Point& control2,
                           const Point& end) {
    BezierTo* action = new BezierTo();
    return autoreleased(action, action->initWithDuration(duration, control1, control2, end));
}

bool BezierTo::initWithDuration(float duration, const Point& control1, const Point& control2,
                                const Point& end) {
    // The control points are positions in the same space as the end, not offsets from the start.
    control1_ = control1;
    control2_ = control2;
    end_ = end;
    return IntervalAction::initWithDuration(duration);
}

void BezierTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
}

void BezierTo::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    // Bernstein weights: (1, 0, 0, 0) at t = 0 and (0, 0, 0, 1) at t = 1, so the
    // curve starts and ends exactly on its end points.
    const float u = 1 - t;
    const float w0 = u * u * u;
    const float w1 = 3 * u * u * t;
    const float w2 = 3 * u * t * t;
    const float w3 = t * t * t;
    // The weights add up to 1 for each t; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. The control
    // points pull on the curve, which in general doesn't pass through them.
    target->setPosition(Point(w0 * start_.x + w1 * control1_.x + w2 * control2_.x + w3 * end_.x,
                              w0 * start_.y + w1 * control1_.y + w2 * control2_.y + w3 * end_.y));
}

Object* BezierTo::copyWithZone(Zone* zone) {
    BezierTo* copy = copyWithBase<BezierTo, IntervalAction>(this, zone);
    copy->initWithDuration(getDuration(), control1_, control2_, end_);
    return copy;
}

// ---- ScaleTo, ScaleBy

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    ScaleTo* action = new ScaleTo();
    return autoreleased(action, action->initWithDuration(duration, scaleX, scaleY));
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    givenX_ = scaleX;
    givenY_ = scaleY;
    return IntervalAction::initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    // As with MoveTo, kept apart from the given values so that ScaleBy can work out its own end.
    endX_ = givenX_;
    endY_ = givenY_;
}

void ScaleTo::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    target->setScaleX(lerp(startX_, endX_, t));
    target->setScaleY(lerp(startY_, endY_, t));
}

Object* ScaleTo::copyWithZone(Zone* zone) {
    ScaleTo* copy = copyWithBase<ScaleTo, IntervalAction>(this, zone);
    copy->initWithDuration(getDuration(), givenX_, givenY_);
    return copy;
}

ScaleBy* ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    ScaleBy* action = new ScaleBy();
    return autoreleased(action, action->initWithDuration(duration, scaleX, scaleY));
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // The given values are factors: a scale of 2 with a factor of 1.5 ends at 3. A node whose
    // scale is 0 stays at 0.
    endX_ = startX_ * givenX_;
    endY_ = startY_ * givenY_;
}

IntervalAction* ScaleBy::reverse() {
    // No factor brings a scale back from 0, and 1 / 0 isn't finite. The null also makes a Sequence
    // or Spawn holding this action return null from its reverse().
    if (givenX_ == 0 || givenY_ == 0) {
        warn("ScaleBy with a factor of 0 has no reverse");
        return nullptr;
    }
    // Factors of 2 and 0.5 become 0.5 and 2.
    return ScaleBy::create(getDuration(), 1 / givenX_, 1 / givenY_);
}

Object* ScaleBy::copyWithZone(Zone* zone) {
    return copyWithBase<ScaleBy, ScaleTo>(this, zone);
}

// ---- RotateTo, RotateBy

RotateTo* RotateTo::create(float duration, float angle) {
    RotateTo* action = new RotateTo();
    return autoreleased(action, action->initWithDuration(duration, angle));
}

bool RotateTo::initWithDuration(float duration, float angle) {
    given_ = angle;
    return IntervalAction::initWithDuration(duration);
}

// Turns the shorter way round: from 350 to 10 the plain difference is -340, which becomes +20.
void RotateTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getRotation();
    end_ = given_;
    // remainder() gives the difference nearest to 0, that is within -180..180.
    delta_ = std::remainder(end_ - start_, 360.0f);
}

void RotateTo::update(float t) {
    // The end is written as given, because start_ + delta_ may be whole turns away from it: 350 +
    // 20 would leave the node at 370, not 10.
    if (Node* target = getTarget()) target->setRotation(t == 1 ? end_ : start_ + delta_ * t);
}

Object* RotateTo::copyWithZone(Zone* zone) {
    RotateTo* copy = copyWithBase<RotateTo, IntervalAction>(this, zone);
    copy->initWithDuration(getDuration(), given_);
    return copy;
}

RotateBy* RotateBy::create(float duration, float deltaAngle) {
    RotateBy* action = new RotateBy();
    return autoreleased(action, action->initWithDuration(duration, deltaAngle));
}

void RotateBy::startWithTarget(Node* target) {
    RotateTo::startWithTarget(target);
    // Replaces the shortest way chosen by the base with the full angle, so that a delta of 720
    // really makes two turns.
    delta_ = given_;
    end_ = start_ + given_;
}

IntervalAction* RotateBy::reverse() {
    return RotateBy::create(getDuration(), -given_);
}

Object* RotateBy::copyWithZone(Zone* zone) {
    return copyWithBase<RotateBy, RotateTo>(this, zone);
}

// ---- FadeTo, FadeIn, FadeOut

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    FadeTo* action = new FadeTo();
    return autoreleased(action, action->initWithDuration(duration, opacity));
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    to_ = opacity;
    return IntervalAction::initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Fades from whatever opacity the node has at the start; FadeIn and FadeOut replace this value
    // after calling here.
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (Node* target = getTarget()) target->setOpacity(lerpByte(from_, to_, t));
}

Object* FadeTo::copyWithZone(Zone* zone) {
    FadeTo* copy = copyWithBase<FadeTo, IntervalAction>(this, zone);
    copy->initWithDuration(getDuration(), to_);
    return copy;
}

FadeIn* FadeIn::create(float duration) {
    FadeIn* action = new FadeIn();
    return autoreleased(action, action->initWithDuration(duration));
}

bool FadeIn::initWithDuration(float duration) {
    return FadeTo::initWithDuration(duration, 255);
}

void FadeIn::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    // Comes after the base's start, which has just read the node's opacity. A node at 128
    // therefore drops to 0 at the beginning of the fade and doesn't continue from 128.
    from_ = 0;
}

IntervalAction* FadeIn::reverse() {
    // FadeIn and FadeOut are each other's reverse, with fixed ends of 0 and 255 on both sides.
    return FadeOut::create(getDuration());
}

Object* FadeIn::copyWithZone(Zone* zone) {
    return copyWithBase<FadeIn, FadeTo>(this, zone);
}

FadeOut* FadeOut::create(float duration) {
    FadeOut* action = new FadeOut();
    return autoreleased(action, action->initWithDuration(duration));
}

bool FadeOut::initWithDuration(float duration) {
    return FadeTo::initWithDuration(duration, 0);
}

void FadeOut::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    // Set after the base's start for the same reason as in FadeIn: the fade begins fully opaque,
    // whatever the node's opacity was.
    from_ = 255;
}

IntervalAction* FadeOut::reverse() {
    return FadeIn::create(getDuration());
}

Object* FadeOut::copyWithZone(Zone* zone) {
    return copyWithBase<FadeOut, FadeTo>(this, zone);
}

// ---- TintTo

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    TintTo* action = new TintTo();
    return autoreleased(action, action->initWithDuration(duration, Rgb(red, green, blue)));
}

bool TintTo::initWithDuration(float duration, const Rgb& color) {
    to_ = color;
    return IntervalAction::initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    // Each channel runs by itself and is clamped and truncated by itself: red from 200 to 100 at t
    // = 0.25 is 175.
    target->setColor(Rgb(lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t),
                         lerpByte(from_.b, to_.b, t)));
}

Object* TintTo::copyWithZone(Zone* zone) {
    TintTo* copy = copyWithBase<TintTo, IntervalAction>(this, zone);
    copy->initWithDuration(getDuration(), to_);
    return copy;
}

// ---- OrbitCamera

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ,
                                 float deltaAngleZ, float angleX, float deltaAngleX) {
    OrbitCamera* action = new OrbitCamera();
    return autoreleased(action, action->initWithDuration(duration, radius, deltaRadius, angleZ,
                                                         deltaAngleZ, angleX, deltaAngleX));
}

bool OrbitCamera::initWithDuration(float duration, float radius, float deltaRadius, float angleZ,
                                   float deltaAngleZ, float angleX, float deltaAngleX) {
    // Start values and changes all come from the caller; nothing is read from the node's camera,
    // so the orbit begins at the given radius and angles wherever the camera was.
    radius_ = radius;
    deltaRadius_ = deltaRadius;
    angleZ_ = angleZ;
    deltaAngleZ_ = deltaAngleZ;
    angleX_ = angleX;
    deltaAngleX_ = deltaAngleX;
    return IntervalAction::initWithDuration(duration);
}

void OrbitCamera::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    Camera* camera = target->getCamera();
    camera->radius = lerp(radius_, radius_ + deltaRadius_, t);
    camera->zAngle = lerp(angleZ_, angleZ_ + deltaAngleZ_, t);
    camera->xAngle = lerp(angleX_, angleX_ + deltaAngleX_, t);
    // The fields above are assigned directly, so the camera is marked as changed here, once all
    // three are in place.
    camera->setDirty(true);
}

IntervalAction* OrbitCamera::reverse() {
    // Begins where the forward orbit ends and takes the changes back: radius 5 with a change of 3
    // becomes radius 8 with a change of -3.
    return OrbitCamera::create(getDuration(), radius_ + deltaRadius_, -deltaRadius_,
                               angleZ_ + deltaAngleZ_, -deltaAngleZ_, angleX_ + deltaAngleX_,
                               -deltaAngleX_);
}

Object* OrbitCamera::copyWithZone(Zone* zone) {
    OrbitCamera* copy = copyWithBase<OrbitCamera, IntervalAction>(this, zone);
    copy->initWithDuration(getDuration(), radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_,
                           deltaAngleX_);
    return copy;
}

// ---- DelayTime

DelayTime* DelayTime::create(float duration) {
    DelayTime* action = new DelayTime();
    return autoreleased(action, action->initWithDuration(duration));
}

IntervalAction* DelayTime::reverse() {
    // A wait reversed is a wait of the same length. Without a reverse here, a Sequence with a
    // pause in it couldn't be reversed, nor could a reversed Spawn that pads its shorter parts
    // with waits.
    return DelayTime::create(getDuration());
}

Object* DelayTime::copyWithZone(Zone* zone) {
    return copyWithBase<DelayTime, IntervalAction>(this, zone);
}

}  // namespace engine
