/*
 * Maps the design space onto the frame and turns raw pixel touches into Touch objects for the
 * dispatcher. Setting the frame or the design size recomputes scale and viewport in updateScale;
 * the conversions and the visible area are worked out from those results on request. The four
 * phase entry points share handleTouches, which keeps a finger's Touch in one slot from its began
 * to its ended or cancelled.
 */
#include "engine/scene/GlView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/event/Touch.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

// Above 0 and finite (NaN is not).
bool positive(float value) { return value > 0 && std::isfinite(value); }

}  // namespace

GlView* GlView::instance_ = nullptr;

GlView* GlView::getInstance() {
    if (!instance_) instance_ = new GlView();
    return instance_;
}

void GlView::destroyInstance() {
    delete instance_;
    instance_ = nullptr;
}

GlView::GlView() : event_(new Event()) {}

GlView::~GlView() {
    for (Touch*& touch : touches_) safeRelease(touch);
    event_->release();
    // Asks for an existing director only, since getInstance would make a new one during teardown.
    Director* director = Director::existingInstance();
    if (director && director->getOpenGLView() == this) director->setOpenGLView(nullptr);
}

// ---- resolution

bool GlView::showsSomething() const { return positive(frameSize_.width) && positive(frameSize_.height); }

void GlView::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    updateScale();
}

void GlView::setDesignResolutionSize(float width, float height, int policy) {
    if (!positive(width) || !positive(height)) {
        warn("setDesignResolutionSize: design size %.2f x %.2f is not positive", width, height);
        return;
    }
    // An unknown policy still lets the new size through, while a bad size above leaves everything
    // as it was.
    if (policy < kResolutionExactFit || policy > kResolutionShowAll) {
        warn("setDesignResolutionSize: unknown policy %d, using no border", policy);
        policy = kResolutionNoBorder;
    }
    designSize_ = Size(width, height);
    designSet_ = true;
    policy_ = policy;
    updateScale();
}

void GlView::updateScale() {
    // No surface (or a broken size): the view shows nothing, the scale and the
    // design size stay. Each side is tested on its own: two negative sides make a
    // positive area, and no design size may come of them.
    if (!showsSomething()) {
        viewport_ = Rect();
        return;
    }
    // With no design size chosen the design follows the frame, so both scales come out as 1.
    if (!designSet_) designSize_ = frameSize_;
    if (designSize_.width <= 0 || designSize_.height <= 0) {
        scaleX_ = scaleY_ = 1;
        viewport_ = Rect(Point(), frameSize_);
        return;
    }
    scaleX_ = frameSize_.width / designSize_.width;
    scaleY_ = frameSize_.height / designSize_.height;
    // Design 400 x 300 in a frame of 800 x 750 gives ratios 2 and 2.5. No border takes 2.5: 1000 x
    // 750 is shown and the viewport starts at x = -100. Show all takes 2: 800 x 600 is shown,
    // starting at y = 75. Exact fit keeps both ratios.
    if (policy_ == kResolutionNoBorder) scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
    if (policy_ == kResolutionShowAll) scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
    // Centred: beyond the frame under no border, inside it under show all.
    const Size shown(designSize_.width * scaleX_, designSize_.height * scaleY_);
    viewport_ = Rect((frameSize_.width - shown.width) / 2, (frameSize_.height - shown.height) / 2,
                     shown.width, shown.height);
}

Size GlView::getVisibleSize() const {
    if (!showsSomething()) return Size();
    // Under the other two policies the whole design lies inside the frame, so all of it is
    // visible.
    if (policy_ != kResolutionNoBorder) return designSize_;
    return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
}

Point GlView::getVisibleOrigin() const {
    if (!showsSomething() || policy_ != kResolutionNoBorder) return Point();
    const Size visible = getVisibleSize();
    // In the 400 x 300 example the visible size is 320 x 300, so the origin is (40, 0).
    return Point((designSize_.width - visible.width) / 2, (designSize_.height - visible.height) / 2);
}

Point GlView::pixelToView(float x, float y) const {
    // Same example: pixel x = 0 becomes (0 + 100) / 2.5 = 40, the left edge of the visible area.
    return Point((x - viewport_.origin.x) / scaleX_, (y - viewport_.origin.y) / scaleY_);
}

Point GlView::glToPixel(const Point& location) const {
    // Flips y back before scaling, the reverse order of pixelToView and viewToGl. GL (40, 300) in
    // the example lands on pixel (0, 0).
    return Point(location.x * scaleX_ + viewport_.origin.x,
                 (designSize_.height - location.y) * scaleY_ + viewport_.origin.y);
}

// ---- touches

void GlView::pixelTouchesBegan(int n, const int* ids, const float* xs, const float* ys) {
    handleTouches(TouchDispatcher::kBegan, n, ids, xs, ys);
}

void GlView::pixelTouchesMoved(int n, const int* ids, const float* xs, const float* ys) {
    handleTouches(TouchDispatcher::kMoved, n, ids, xs, ys);
}

void GlView::pixelTouchesEnded(int n, const int* ids, const float* xs, const float* ys) {
    handleTouches(TouchDispatcher::kEnded, n, ids, xs, ys);
}

void GlView::pixelTouchesCancelled(int n, const int* ids, const float* xs, const float* ys) {
    handleTouches(TouchDispatcher::kCancelled, n, ids, xs, ys);
}

int GlView::slotOf(int id) const {
    for (int i = 0; i < kMaxTouches; ++i) {
        if (touches_[i] && touches_[i]->getID() == id) return i;
    }
    return -1;
}

int GlView::freeSlot() const {
    for (int i = 0; i < kMaxTouches; ++i) {
        if (!touches_[i]) return i;
    }
    return -1;
}

unsigned GlView::activeTouchCount() const {
    return static_cast<unsigned>(std::count_if(touches_.begin(), touches_.end(), [](Touch* t) { return t; }));
}

void GlView::handleTouches(TouchDispatcher::Phase phase, int n, const int* ids, const float* xs, const float* ys) {
    if (n <= 0 || !ids || !xs || !ys) return;
    ObjectSet* set = new ObjectSet();
    int slots[kMaxTouches];
    int taken = 0;
    for (int i = 0; i < n && taken < kMaxTouches; ++i) {
        // Looked up afresh for each entry, because a began earlier in this loop may have filled a
        // slot. With ids 7, 7 in one began, the first takes a slot and the second is skipped as
        // already down. In the other phases the search through `slots` catches the repeat, which
        // would otherwise put the same slot in the release list twice.
        int slot = slotOf(ids[i]);
        if (phase == TouchDispatcher::kBegan) {
            if (slot >= 0) continue;  // already down
            slot = freeSlot();
            if (slot < 0) break;      // five are down
            touches_[slot] = new Touch(ids[i]);
        } else if (slot < 0 || std::find(slots, slots + taken, slot) != slots + taken) {
            continue;  // not down, or repeated in this call
        }
        const Point view = pixelToView(xs[i], ys[i]);
        touches_[slot]->setTouchInfo(viewToGl(view), view);
        set->addObject(touches_[slot]);
        slots[taken++] = slot;
    }

    Director* director = Director::getInstance();
    if (taken > 0 && !director->isInTransition()) director->getTouchDispatcher()->dispatch(set, event_, phase);
    // Released only after the dispatch, so the slots hold their touches while delegates handle
    // them. This also runs when a transition held the dispatch back; a finger lifted during a fade
    // must not keep its slot.
    if (phase == TouchDispatcher::kEnded || phase == TouchDispatcher::kCancelled) {
        for (int i = 0; i < taken; ++i) safeRelease(touches_[slots[i]]);
    }
    set->release();
}

}  // namespace engine
