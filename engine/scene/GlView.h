#pragma once
// The GL surface stand-in: the frame in pixels, the design resolution mapped onto
// it, and the device's touch entry points.
//
// Policies: exact fit stretches each axis on its own; no border scales by
// s = max(frame w / design w, frame h / design h) and cuts off what sticks out
// (visible size = frame / s, visible origin = (design − visible) / 2); show all
// scales by the smaller ratio and letterboxes. Until a design size is set it equals
// the last frame size positive in both sides (0 x 0 before one).
//
// Touches arrive in frame pixels, origin top left, y down; a view point is
// ((x − viewport x) / scale x, (y − viewport y) / scale y) in design points and the
// GL location is (view x, design height − view y). Up to five touches at once;
// a began with an id already down, or other phases with an id not down, are
// ignored. Nothing is dispatched while the director fades between scenes.

#include <array>

#include "engine/base/Geometry.h"
#include "engine/event/TouchDispatcher.h"

namespace engine {

class Event;
class ObjectSet;
class Touch;

enum ResolutionPolicy {
    kResolutionExactFit = 0,
    kResolutionNoBorder = 1,
    kResolutionShowAll = 2,
};

class GlView {
public:
    static constexpr int kMaxTouches = 5;

    static GlView* getInstance();
    static void destroyInstance();

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }

    void setDesignResolutionSize(float width, float height, int policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    int getResolutionPolicy() const { return policy_; }

    // Both empty while the frame is not positive in both sides (no surface).
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;
    bool showsSomething() const;
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // The design space's rectangle in frame pixels (origin top left).
    const Rect& getViewPortRect() const { return viewport_; }

    // n entries in each array; touches past the fifth are ignored.
    void pixelTouchesBegan(int n, const int* ids, const float* xs, const float* ys);
    void pixelTouchesMoved(int n, const int* ids, const float* xs, const float* ys);
    void pixelTouchesEnded(int n, const int* ids, const float* xs, const float* ys);
    void pixelTouchesCancelled(int n, const int* ids, const float* xs, const float* ys);

    // The view point and GL location of a frame pixel, and the way back: the pixel
    // that lands on a GL location (the harness taps at design points).
    Point pixelToView(float x, float y) const;
    Point viewToGl(const Point& view) const { return {view.x, designSize_.height - view.y}; }
    Point glToPixel(const Point& location) const;

    // The touches now down, for inspection.
    unsigned activeTouchCount() const;

    ~GlView();

private:
    GlView();
    GlView(const GlView&) = delete;
    GlView& operator=(const GlView&) = delete;

    void handleTouches(TouchDispatcher::Phase phase, int n, const int* ids, const float* xs, const float* ys);
    int slotOf(int id) const;
    int freeSlot() const;
    void updateScale();

    Size frameSize_;
    Size designSize_;
    bool designSet_ = false;
    int policy_ = kResolutionNoBorder;
    float scaleX_ = 1;
    float scaleY_ = 1;
    Rect viewport_;
    std::array<Touch*, kMaxTouches> touches_{};  // retained while down
    Event* event_;

    static GlView* instance_;
};

}  // namespace engine
