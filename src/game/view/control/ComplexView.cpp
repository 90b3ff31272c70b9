/*
 * Runs one page of dialog views as three stacks, left, centre and right, and animates views in and
 * out. The show() methods create the page and fill it through replaceView(); pushView() and
 * popView() then change a single side. Views arrive through _showView(), which records the side in
 * the view's layout align, and single views leave through _removeView(), which reads it back to
 * find the stack. A view leaves its stack at once but remains a child until its slide ends, so
 * stacks and children can differ for a moment. dismiss() slides the current views out and later
 * removes the page.
 */
#include "game/view/control/ComplexView.h"

#include "ces/CEButton/CEButton.h"
#include "engine/actions/Actions.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "game/view/control/DialogView.h"
#include "game/view/control/MyTabbar.h"
#include "platform/VisibleRect.h"

using engine::Point;

namespace {

const char* const kTag = "ComplexView";

// An empty stack gives null here, and the code that uses the result tests for it, as _removeView()
// does.
DialogView* lastView(engine::Array* stack) { return static_cast<DialogView*>(stack->lastObject()); }

// Below the bottom edge, wholly outside the screen.
Point belowScreen(const DialogView* view) {
    // Fits a view anchored at its middle, as _showView() sets it for the centre: a view 256 high
    // gets y -128, which puts its top edge at 0.
    return Point(VisibleRect::center().x, -view->getContentSize().height / 2);
}

void setCloseButtonVisible(DialogView* view, bool visible) {
    if (ce::CEButton* close = view->getCloseButton()) close->setVisible(visible);
}

}  // namespace

ComplexView::ComplexView()
    : leftStack_(engine::Array::create()), rightStack_(engine::Array::create()), centerStack_(engine::Array::create()) {
    // create() hands out autoreleased arrays, so the page must retain them to use them beyond the
    // current frame. The destructor releases each one once.
    leftStack_->retain();
    rightStack_->retain();
    centerStack_->retain();
}

ComplexView::~ComplexView() {
    leftStack_->release();
    rightStack_->release();
    centerStack_->release();
}

bool ComplexView::init() { return CEView::init(); }

// ---- opening and closing

ComplexView* ComplexView::open(engine::Node* parent, MyTabbar* tabbar) {
    ComplexView* page = new ComplexView();
    if (!engine::autoreleased(page, page->init())) return nullptr;
    parent->addChild(page, 0);
    page->_showTabbar(tabbar);
    return page;
}

ComplexView* ComplexView::show(engine::Node* parent, MyTabbar* tabbar, DialogView* view) {
    if (!parent || !tabbar || !view) {
        engine::androidLog(engine::kLogError, kTag, "show: a page needs a parent, a tab bar and a view");
        return nullptr;
    }
    ComplexView* page = open(parent, tabbar);
    if (!page) return nullptr;
    page->replaceView(view, DialogView::kAlignCenter);
    // The delay matches the views' slide, not the tab bar's: the event comes after 0.15 s, while
    // the bar moves for 0.75 s.
    page->scheduleOnce(SCHEDULE_FN(ComplexView::showAnimateFinished), kSlideSeconds);
    return page;
}

ComplexView* ComplexView::show(engine::Node* parent, MyTabbar* tabbar, DialogView* left, DialogView* right) {
    if (!parent || !tabbar || !left || !right) {
        engine::androidLog(engine::kLogError, kTag, "show: a page needs a parent, a tab bar and two views");
        return nullptr;
    }
    ComplexView* page = open(parent, tabbar);
    if (!page) return nullptr;
    // The second call clears the right and the centre but not the left, so the view placed first
    // stays.
    page->replaceView(left, DialogView::kAlignLeft);
    page->replaceView(right, DialogView::kAlignRight);
    page->scheduleOnce(SCHEDULE_FN(ComplexView::showAnimateFinished), kSlideSeconds);
    return page;
}

void ComplexView::showAnimateFinished(float /*dt*/) {
    dispatchEventNamed(ComplexViewEvent::SHOW_ANIMATE_FINISHED);
}

void ComplexView::dismiss() {
    _removeTabbar();
    // Just the current view of each side slides out. Views beneath stay hidden, because
    // showBeneath is false, and leave together with the page.
    _removeView(currentLeftView(), false, true);
    _removeView(currentRightView(), false, true);
    _removeView(currentCenterView(), false, true);
    // Uses the same duration as the slides, so the page is not removed before they have had their
    // time.
    scheduleOnce(SCHEDULE_FN(ComplexView::dismissAnimateFinished), kSlideSeconds);
}

void ComplexView::dismissAnimateFinished(float /*dt*/) {
    // The listener may let the host go; the page stays until it has left it.
    retain();
    dispatchEventNamed(ComplexViewEvent::DISMISS_ANIMATE_FINISHED);
    removeFromParentAndCleanup(true);
    release();
}

// ---- the tab bar

void ComplexView::_showTabbar(MyTabbar* tabbar) {
    if (tabbar_ || !tabbar) return;
    tabbar_ = tabbar;
    tabbar->ignoreAnchorPointForPosition(false);
    tabbar->setAnchorPoint(Point(0.5f, 0));
    // With the anchor at the middle of its bottom edge, the bar starts just above the visible area
    // and drops in from there.
    tabbar->setPosition(VisibleRect::top());
    addChild(tabbar, kTabbarZOrder);
    const Point centre = VisibleRect::center();
    tabbar->runAction(engine::EaseElasticOut::create(
        engine::MoveTo::create(kTabbarInSeconds, Point(centre.x, centre.y + kTabbarRise)), 1.0f));
}

void ComplexView::_removeTabbar() {
    if (!tabbar_) return;
    MyTabbar* tabbar = tabbar_;
    // Cleared before the slide, so getTabbar() returns null at once and a second call does
    // nothing, although the bar is still a child.
    tabbar_ = nullptr;
    // Ends a slide-in that may still be running; otherwise two moves would set the bar's position
    // at the same time.
    tabbar->stopAllActions();
    tabbar->setAnchorPoint(Point(0.5f, 0));
    tabbar->runAction(engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, VisibleRect::top()),
                                               engine::RemoveSelf::create(true)));
}

// ---- the views of the sides

engine::Array* ComplexView::stackOf(int side) const {
    switch (side) {
        case DialogView::kAlignLeft:
            return leftStack_;
        case DialogView::kAlignCenter:
            return centerStack_;
        case DialogView::kAlignRight:
            return rightStack_;
        default:
            return nullptr;
    }
}

DialogView* ComplexView::currentLeftView() const { return lastView(leftStack_); }
DialogView* ComplexView::currentRightView() const { return lastView(rightStack_); }
DialogView* ComplexView::currentCenterView() const { return lastView(centerStack_); }

void ComplexView::_showView(DialogView* view, int side) {
    const Point centre = VisibleRect::center();
    Point start;
    Point target;
    switch (side) {
        case DialogView::kAlignLeft:
            // The anchor is the edge that faces the centre, so the view starts wholly outside the
            // left border. With the centre at x 240, this edge comes to rest at 238 and the right
            // view's at 242.
            view->setAnchorPoint(Point(1, 0.5f));
            start = VisibleRect::left();
            target = Point(centre.x - kHalfGap, centre.y);
            break;
        case DialogView::kAlignCenter:
            view->setAnchorPoint(Point(0.5f, 0.5f));
            start = belowScreen(view);
            target = centre;
            break;
        case DialogView::kAlignRight:
            view->setAnchorPoint(Point(0, 0.5f));
            start = VisibleRect::right();
            target = Point(centre.x + kHalfGap, centre.y);
            break;
        default:
            break;
    }
    if (engine::Array* stack = stackOf(side)) stack->addObject(view);
    view->ignoreAnchorPointForPosition(false);
    view->setPosition(start);
    view->setVisible(true);
    addChild(view, 0);
    // The side must be recorded before the slide ends, because _showViewAnimateFinished() and
    // _removeView() find the stack by it.
    view->setLayoutAlign(side);
    view->runAction(engine::Sequence::create(
        engine::MoveTo::create(kSlideSeconds, target),
        engine::CallFuncN::create(this, CALLN_FN(ComplexView::_showViewAnimateFinished))));
}

void ComplexView::_showViewAnimateFinished(engine::Node* node) {
    DialogView* view = dynamic_cast<DialogView*>(node);
    if (!view) return;
    engine::Array* stack = stackOf(view->getLayoutAlign());
    if (!stack) return;
    // The view is looked up rather than taken as the last one, since another may have been pushed
    // during the slide. With the view at index 2, the one at index 1 is hidden; at index 0 there
    // is nothing beneath.
    const unsigned at = stack->indexOfObject(view);
    if (at == engine::Array::npos || at == 0) return;
    static_cast<DialogView*>(stack->objectAtIndex(at - 1))->setVisible(false);
}

void ComplexView::replaceView(DialogView* view, int side) {
    if (!view) {
        engine::androidLog(engine::kLogError, kTag, "replaceView: no view for side %d", side);
        return;
    }
    // The new view may be one of those that go; it stays alive through the change.
    view->retain();
    engine::Array* gone = engine::Array::create();
    // Moves a stack's views into `gone`, so the stacks are already empty when the views are
    // detached and _showView() adds the new one as the first of its side.
    auto take = [gone](engine::Array* stack) {
        gone->addObjectsFromArray(stack);
        stack->removeAllObjects();
    };
    switch (side) {
        case DialogView::kAlignLeft:
            // A centre view takes the place of both halves, so a left view clears the left and the
            // centre but leaves the right. The right side mirrors this, and a centre view clears
            // all three.
            take(leftStack_);
            take(centerStack_);
            break;
        case DialogView::kAlignCenter:
            take(leftStack_);
            take(centerStack_);
            take(rightStack_);
            break;
        case DialogView::kAlignRight:
            take(rightStack_);
            take(centerStack_);
            break;
        default:
            break;
    }
    for (engine::Object* object : *gone) static_cast<DialogView*>(object)->removeFromParentAndCleanup(true);
    // A view still sliding out of a side after a pop is no longer in a stack.
    if (view->getParent()) view->removeFromParentAndCleanup(true);
    // Set on each replacement, because the same view may have been pushed earlier with its button
    // shown.
    setCloseButtonVisible(view, false);
    _showView(view, side);
    view->release();
}

void ComplexView::replaceViews(DialogView* left, DialogView* right) {
    // The calls are independent: a null left view is logged and the right side is still replaced.
    replaceView(left, DialogView::kAlignLeft);
    replaceView(right, DialogView::kAlignRight);
}

void ComplexView::pushView(DialogView* view, int side) {
    // A popped view keeps its parent until its slide-out ends, so pushing it again within those
    // 0.15 s is ignored. replaceView() detaches such a view instead.
    if (!view || view->getParent()) return;
    setCloseButtonVisible(view, true);
    _showView(view, side);
}

void ComplexView::_removeView(DialogView* view, bool showBeneath, bool animated) {
    if (!view) return;
    engine::Array* stack = nullptr;
    Point target;
    switch (view->getLayoutAlign()) {
        case DialogView::kAlignRight:
            target = VisibleRect::right();
            stack = rightStack_;
            break;
        case DialogView::kAlignCenter:
            target = belowScreen(view);
            stack = centerStack_;
            break;
        case DialogView::kAlignLeft:
            target = VisibleRect::left();
            stack = leftStack_;
            break;
        default:
            break;
    }
    // The view lives on in the screen cache; its slide-in, if any, ends here.
    view->retain();
    if (stack) {
        stack->removeObject(view);
        // The view beneath was hidden when this one finished sliding in, so it must reappear
        // before the slide-out uncovers it.
        if (showBeneath && lastView(stack)) lastView(stack)->setVisible(true);
    }
    // Also drops the pending end of the slide-in, so the view has one move at a time.
    view->stopAllActions();
    if (animated) {
        // RemoveSelf gets false, so the view is detached without cleanup and can be shown again
        // later.
        view->runAction(engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, target),
                                                 engine::RemoveSelf::create(false)));
    } else {
        view->removeFromParentAndCleanup(false);
    }
    view->release();
}

void ComplexView::popView(int side, bool animated) {
    engine::Array* stack = stackOf(side);
    if (!stack) return;
    // An empty side passes null, which _removeView() ignores.
    _removeView(lastView(stack), true, animated);
}

void ComplexView::popToRootView(int side, bool animated) {
    if (side != DialogView::kAlignLeft && side != DialogView::kAlignRight) return;
    // Each pop takes one view off the stack at once, even when animated, so the loop ends without
    // waiting for slides. Three views need two pops, whose slides run together.
    engine::Array* stack = stackOf(side);
    while (stack->count() > 1) popView(side, animated);
}
