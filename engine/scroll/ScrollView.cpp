/*
 * Shows part of a container and moves it by touch, by a timed animation or by a glide after the
 * finger lifts. All three end in moveContainer, which sets the container's position and then tells
 * the delegate. Touch methods keep the claimed touch and the last step in scrollDistance_, from
 * which the glide takes its speed. The animation and the glide are scheduled selectors that
 * unschedule themselves when done, and a new touch stops both.
 */
#include "engine/scroll/ScrollView.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/control/Visibility.h"
#include "engine/event/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

ScrollView::~ScrollView() { safeRelease(container_); }

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    ScrollView* view = new ScrollView();
    return autoreleased(view, view->initWithViewSize(viewSize, container));
}

bool ScrollView::init() { return initWithViewSize(Director::getInstance()->getWinSize()); }

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    if (!container) {
        container = Layer::create();
        if (!container) return false;
        container->setContentSize(Size());
    }
    setContainer(container);
    setViewSize(viewSize);
    setTouchMode(kTouchesOneByOne);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setContainer(Node* container) {
    if (!container) {
        warn("ScrollView::setContainer: no container");
        return;
    }
    // Going on with the same container would remove it from its parent and add it again for
    // nothing.
    if (container == container_) return;
    if (container->getParent()) {
        warn("ScrollView::setContainer: the container already has a parent; it moves to the view");
        container->removeFromParentAndCleanup(false);
    }
    // The old container is removed while the view still holds its retain; assignRetained then
    // swaps the two references.
    if (container_) removeChild(container_, true);
    assignRetained(container_, container);
    container->ignoreAnchorPointForPosition(false);
    // With its anchor at (0, 0), the container's position is that of its lower left corner, which
    // the offset arithmetic relies on.
    container->setAnchorPoint(Point());
    addChild(container);
}

void ScrollView::setContentSize(const Size& size) {
    // The layer's own init sizes the node before there is a container; the view
    // size is set after it.
    if (container_) container_->setContentSize(size);
}

Size ScrollView::getContentSize() const { return container_ ? container_->getContentSize() : Size(); }

Point ScrollView::getContentOffset() const { return container_ ? container_->getPosition() : Point(); }

// A view of 100 x 200 over content of 300 x 800 at scale 1 gives (-200, -600). Content smaller
// than the view gives a positive value, above the maximum of 0.
Point ScrollView::minContainerOffset() const {
    if (!container_) return Point();
    const Size& view = getViewSize();
    const Size& content = container_->getContentSize();
    return Point(view.width - content.width * container_->getScaleX(),
                 view.height - content.height * container_->getScaleY());
}

Point ScrollView::clampOffset(const Point& offset) const {
    // A content smaller than the view sits at the minimum: its top at the view's top.
    const Point low = minContainerOffset();
    const Point high = maxContainerOffset();
    // The lower limit is applied last, so it wins when the range is reversed: with a view height
    // of 200 and content of 100, low.y is 100, high.y is 0, and the result is 100.
    return Point(std::max(low.x, std::min(high.x, offset.x)), std::max(low.y, std::min(high.y, offset.y)));
}

void ScrollView::setContentOffset(const Point& offset, bool animated) {
    if (!container_) return;
    if (animated) {
        // A call during a running animation starts over from where the container is now. Resetting
        // animationElapsed_ does that, since scheduling the same selector again does not restart
        // its timer.
        animationFrom_ = container_->getPosition();
        animationTo_ = offset;
        animationElapsed_ = 0;
        schedule(SCHEDULE_FN(ScrollView::animateScrolling));
        return;
    }
    // An immediate move ends a running animation, which would otherwise pull the container back
    // onto its path on the next frame.
    unschedule(SCHEDULE_FN(ScrollView::animateScrolling));
    moveContainer(bounceable_ ? offset : clampOffset(offset));
}

void ScrollView::moveContainer(const Point& position) {
    container_->setPosition(position);
    didScroll();
}

void ScrollView::didScroll() {
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::animateScrolling(float dt) {
    animationElapsed_ += dt;
    // Capped so that a long frame does not overshoot: steps of 0.06 s give 0.4, 0.8 and then 1.
    const float t = std::min(1.0f, animationElapsed_ / kAnimationDuration);
    // Unscheduled first: the delegate may start the next animation.
    if (t >= 1) unschedule(SCHEDULE_FN(ScrollView::animateScrolling));
    moveContainer(animationFrom_.lerp(animationTo_, t));
}

void ScrollView::relocateContainer(bool animated) {
    const Point inRange = clampOffset(getContentOffset());
    if (inRange != getContentOffset()) setContentOffset(inRange, animated);
}

// Works in points per frame and ignores dt. A last drag step of 2 points glides for 14 frames,
// until 2 x 0.95^14 falls below 1.
void ScrollView::deaccelerateScrolling(float) {
    const Point target = getContentOffset() + scrollDistance_;
    const Point inRange = clampOffset(target);
    moveContainer(bounceable_ ? target : inRange);
    scrollDistance_ = scrollDistance_ * kDecelerationRate;
    // Leaving the range ends the glide at once. A bouncing view has then gone one step past the
    // edge and is animated back; one that does not bounce is already clamped, so relocateContainer
    // finds nothing to do.
    if (scrollDistance_.length() < kStopSpeed || target != inRange) {
        unschedule(SCHEDULE_FN(ScrollView::deaccelerateScrolling));
        relocateContainer(true);
    }
}

Point ScrollView::alongDirection(const Point& movement) const {
    if (direction_ == kDirectionHorizontal) return Point(movement.x, 0);
    if (direction_ == kDirectionVertical) return Point(0, movement.y);
    return movement;
}

void ScrollView::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), false);
}

bool ScrollView::ccTouchBegan(Touch* touch, Event*) {
    // A second finger is refused while one is held, so the other touch methods can tell the
    // claimed touch by its pointer alone.
    if (touch_ || !container_ || !isVisibleWithAncestors(this)) return false;
    const Point location = convertTouchToNodeSpace(touch);
    if (!Rect(Point(), getViewSize()).containsPoint(location)) return false;
    // The finger takes the content over from a glide or an animation.
    unschedule(SCHEDULE_FN(ScrollView::deaccelerateScrolling));
    unschedule(SCHEDULE_FN(ScrollView::animateScrolling));
    touch_ = touch;
    touchStart_ = touchPoint_ = location;
    scrollDistance_ = Point();
    touchMoved_ = false;
    return true;
}

void ScrollView::ccTouchMoved(Touch* touch, Event*) {
    if (touch != touch_) return;
    const Point location = convertTouchToNodeSpace(touch);
    if (!touchMoved_) {
        // Only travel along the direction counts, so a sideways swipe does not start a vertical
        // view moving.
        if (alongDirection(location - touchStart_).length() < kMoveThreshold) return;
        touchMoved_ = true;
    }
    // From the last point the content followed, so that it stays under the finger.
    scrollDistance_ = alongDirection(location - touchPoint_);
    touchPoint_ = location;
    setContentOffset(getContentOffset() + scrollDistance_);
}

void ScrollView::ccTouchEnded(Touch* touch, Event*) {
    if (touch != touch_) return;
    touch_ = nullptr;
    // A touch that stayed under the threshold starts no glide.
    if (touchMoved_) schedule(SCHEDULE_FN(ScrollView::deaccelerateScrolling));
}

void ScrollView::ccTouchCancelled(Touch* touch, Event*) {
    if (touch != touch_) return;
    touch_ = nullptr;
    // A cancelled touch does not glide; the content only returns to its range if it was dragged
    // out.
    relocateContainer(true);
}

void ScrollView::onExit() {
    touch_ = nullptr;
    Layer::onExit();
}

void ScrollView::visit() {
    if (!isVisible() || !clipping_) {
        Layer::visit();
        return;
    }
    scissorRect_ = nodeToWorldTransform().applyToRect(Rect(Point(), getViewSize()));
    // Fetched once, so that the push and the pop go to the same renderer. scissorRect_ is recorded
    // even when there is none.
    Renderer* renderer = Renderer::current();
    if (renderer) renderer->pushScissor(*this, Rect(Point(), getViewSize()));
    Layer::visit();
    if (renderer) renderer->popScissor();
}

void ScrollView::describe(DumpFields& fields) const {
    Layer::describe(fields);
    // The container's own line shows the content size.
    if (getContentOffset() != Point()) fields.addPoint("offset", getContentOffset());
    if (direction_ != kDirectionBoth) fields.addInt("direction", direction_);
    if (!bounceable_) fields.addFlag("noBounce");
}

}  // namespace engine
