#pragma once
// A view onto a larger container that the finger drags about.
//
// Two sizes: the node's own size (bounding box, anchor, hit tests) is the view
// size; `getContentSize`/`setContentSize` are the container's. The content offset
// is the container's position, between minContainerOffset() = view − content ×
// scale and maxContainerOffset() = (0, 0): the top of the content shows at the
// minimum y. Content may also lie below the container's origin.
//
// - Offsets are clamped into that range when the view does not bounce; every
//   change tells the delegate (scrollViewDidScroll). An animated change moves the
//   container in 0.15 s, telling the delegate each frame, unclamped.
// - Touches: targeted at the view's priority (default 0), not swallowing, so a
//   layer behind may page with the same touch. The view claims one touch at a time,
//   inside its rectangle, while it and its ancestors are visible. After 5 points of
//   travel along its direction the touch counts as moved and the container follows
//   the finger. A moved touch that ends leaves the content gliding: a per-frame
//   scheduled selector of the view moves it by the last speed, slowing by 0.95 a
//   frame, stopping below 1 point a frame or at the range's edge, then gliding back
//   into range. `unscheduleAllSelectors` on the view stops it.
// - Clipping records the view's rectangle in world space as the scissor rectangle;
//   with drawing on, what the view draws is cut to it.
// - Delegates are not retained.

#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) {}
    // Zooming is not built: nothing calls this.
    virtual void scrollViewDidZoom(ScrollView* view) {}
};

class ScrollView : public Layer {
public:
    enum Direction { kDirectionHorizontal = 0, kDirectionVertical = 1, kDirectionBoth = 2 };

    static constexpr float kAnimationDuration = 0.15f;  // seconds
    static constexpr float kMoveThreshold = 5;          // points before a touch counts as moved
    static constexpr float kDecelerationRate = 0.95f;   // speed kept per frame
    static constexpr float kStopSpeed = 1;              // points per frame

    ScrollView() = default;
    ~ScrollView() override;

    // None for the container: an empty layer, anchor (0, 0) honoured, at (0, 0).
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);

    // A window-sized view.
    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    void setViewSize(const Size& size) { Node::setContentSize(size); }
    const Size& getViewSize() const { return Node::getContentSize(); }

    // The container becomes a child with anchor (0, 0) honoured; the old one is
    // removed with clean-up.
    void setContainer(Node* container);
    Node* getContainer() const { return container_; }

    // The container's size. (Through a Node pointer, getContentSize is the view size.)
    void setContentSize(const Size& size) override;
    virtual Size getContentSize() const;

    void setDirection(int direction) { direction_ = direction; }
    int getDirection() const { return direction_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }
    void setClippingToBounds(bool clipping) { clipping_ = clipping; }
    bool isClippingToBounds() const { return clipping_; }
    // Where the last visit clipped, in world space; empty before.
    const Rect& getScissorRect() const { return scissorRect_; }

    void setContentOffset(const Point& offset, bool animated = false);
    Point getContentOffset() const;
    Point minContainerOffset() const;
    Point maxContainerOffset() const { return Point(); }

    // Whether the current (or last) touch went past the move threshold.
    bool isTouchMoved() const { return touchMoved_; }
    bool isDragging() const { return touch_ != nullptr; }

    virtual void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }

    // Targeted, not swallowing, at the view's priority.
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

    // A touch in progress is forgotten.
    void onExit() override;
    void visit() override;
    void describe(DumpFields& fields) const override;

protected:
    // Every offset change comes here; the view tells its delegate.
    virtual void didScroll();
    Point clampOffset(const Point& offset) const;
    // Back into range when outside it.
    void relocateContainer(bool animated);

private:
    void moveContainer(const Point& position);
    // The part of a movement the direction allows.
    Point alongDirection(const Point& movement) const;
    void deaccelerateScrolling(float dt);
    void animateScrolling(float dt);

    Node* container_ = nullptr;  // a child, retained
    ScrollViewDelegate* delegate_ = nullptr;
    int direction_ = kDirectionBoth;
    bool bounceable_ = true;
    bool clipping_ = true;
    Rect scissorRect_;

    Touch* touch_ = nullptr;  // the claimed touch; identity only
    Point touchStart_;        // in the view's space
    Point touchPoint_;
    Point scrollDistance_;    // the last move: the speed a glide starts with
    bool touchMoved_ = false;

    Point animationFrom_;
    Point animationTo_;
    float animationElapsed_ = 0;
};

}  // namespace engine
