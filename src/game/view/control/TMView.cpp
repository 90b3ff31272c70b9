/*
 * Runs a stack of full-screen pages on a single host node that joins the running scene with the
 * first page and leaves it after the last. Showing a page prepares the host, lets ComplexView
 * place itself on it and then pushes the page, hiding the one below. Closing is split in two: the
 * page leaves the stack at once but stays a child of the host while it slides, and its finish
 * event decides whether the host goes too. An empty stack therefore does not yet mean that the
 * host is off the scene.
 */
#include "game/view/control/TMView.h"

#include "ces/CEButton/CEButton.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "game/controller/MainUIController.h"
#include "game/util/ViewManager.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/DialogView.h"
#include "platform/EngineUtil.h"
#include "platform/VisibleRect.h"
#include "session/ZQAI.h"

using engine::Point;

namespace {

const char* const kTag = "TMView";
const char* const kReturnButtonFrame = "tm_return_btn.png";
constexpr uint8_t kBackdropAlpha = 128;
// The return button's corner, inside the visible right-bottom corner.
const Point kReturnButtonInset(-2, 2);

// The main screen's display, only when the screen exists: hiding or showing a
// display that was never made changes nothing.
void setDisplayVisible(bool visible) {
    if (MainUIController* main = ViewManager::getInstance()->cachedMainUIController()) {
        main->setViewVisible(TMView::kHideReason, visible);
    }
}

}  // namespace

// The created array is autoreleased, so the host retains it for its whole life and the destructor
// releases it. Init runs here, so the instance is ready on first use.
TMView::TMView() : stack_(engine::Array::create()) {
    stack_->retain();
    init();
}

TMView::~TMView() { stack_->release(); }

bool TMView::init() {
    if (!CEView::init()) return false;
    const engine::Rect visible = VisibleRect::getVisibleRect();
    setContentSize(visible.size);

    // Black at alpha 128 of 255, so the scene behind shows at about half its brightness.
    engine::ColorLayer* backdrop = engine::ColorLayer::create(engine::Rgba(0, 0, 0, kBackdropAlpha),
                                                              visible.size.width, visible.size.height);
    if (backdrop) addChild(backdrop, 0, kBackdropTag);

    if (engine::SpriteFrameCache::getInstance()->spriteFrameByName(kReturnButtonFrame)) {
        returnButton_ = ce::CEButton::createWithFrameName(kReturnButtonFrame, this,
                                                          MENU_FN(TMView::onReturnButtonTouched),
                                                          ce::kCEButtonTypeDarken);
    } else {
        engine::androidLog(engine::kLogError, kTag, "no sprite frame \"%s\": the stack has no return button",
                           kReturnButtonFrame);
    }
    if (returnButton_) {
        returnButton_->setTouchPriority(kReturnButtonPriority);
        // The anchor (1, 0) is the button's lower right corner, which ends up 2 points left of and
        // 2 points above the visible corner.
        EngineUtil::addChildToParent(returnButton_, this, VisibleRect::rightBottom() + kReturnButtonInset,
                                     Point(1, 0));
    }

    setTouchMode(kTouchesOneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    return true;
}

void TMView::onEnter() { CEView::onEnter(); }

void TMView::onExit() { CEView::onExit(); }

void TMView::registerWithTouchDispatcher() {
    // The last argument makes the dispatcher swallow the touches this layer claims. Lower
    // priorities are asked first, so the return button at -203 gets its touch before the host at
    // -200.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool TMView::ccTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    engine::androidLog(engine::kLogDebug, kTag, "TMView::ccTouchBegan");
    // Claims every touch that gets this far, which keeps it from the map and the main screen
    // below.
    return true;
}

// ---- pages

bool TMView::prepareShowing() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // A scene is needed only while the host has no parent; with a page already open the host stays
    // where it is.
    if (!getParent() && !scene) {
        engine::androidLog(engine::kLogError, kTag, "showView: no running scene");
        return false;
    }
    // Reached only after the scene check, so a refused showing leaves the mask and the display as
    // they were.
    ZQAI::getAI()->mask_HidenMask();
    setDisplayVisible(false);
    if (!getParent()) scene->addChild(this, kHostZOrder);
    return true;
}

void TMView::showView(MyTabbar* tabbar, DialogView* view) {
    if (!tabbar || !view) {
        engine::androidLog(engine::kLogError, kTag, "showView: a page needs a tab bar and a view");
        return;
    }
    // Comes before ComplexView::show, so that the host is on the scene when the page is placed on
    // it.
    if (!prepareShowing()) return;
    if (ComplexView* page = ComplexView::show(this, tabbar, view)) pushComplexView(page);
}

void TMView::showView(MyTabbar* tabbar, DialogView* left, DialogView* right) {
    if (!tabbar || !left || !right) {
        engine::androidLog(engine::kLogError, kTag, "showView: a page needs a tab bar and two views");
        return;
    }
    if (!prepareShowing()) return;
    if (ComplexView* page = ComplexView::show(this, tabbar, left, right)) pushComplexView(page);
}

// Null on an empty stack, which the callers test.
ComplexView* TMView::topComplexView() const { return static_cast<ComplexView*>(stack_->lastObject()); }

bool TMView::showsOnTop(const DialogView* view) const {
    const ComplexView* top = topComplexView();
    // The test of `view` matters: a null view would otherwise match a side of the page that has no
    // current view.
    return view && top &&
           (top->currentLeftView() == view || top->currentRightView() == view || top->currentCenterView() == view);
}

void TMView::pushComplexView(ComplexView* page) {
    if (!page) return;
    // Must come before the append, after which topComplexView would return the new page.
    if (ComplexView* top = topComplexView()) top->setVisible(false);
    stack_->addObject(page);
}

void TMView::popComplexView() {
    ComplexView* page = topComplexView();
    if (page) {
        // The listener is in place before the slide starts, so the finish event cannot be missed.
        page->addEventListener(this, CEEVENT_FN(TMView::popComplexViewFinished),
                               ComplexViewEvent::DISMISS_ANIMATE_FINISHED);
        page->dismiss();
        stack_->removeLastObject();  // the host still holds it as a child while it slides
    }
    // With pages A and B open, B has left the stack by now, so A is the top and shows while B
    // still slides over it.
    if (ComplexView* top = topComplexView()) top->setVisible(true);
}

void TMView::popComplexViewFinished(CEEvent* /*event*/) {
    // Counts when the slide ends, not when it starts: a page opened in the meantime keeps the host
    // on the scene.
    if (stack_->count() == 0) removeMySelf();
}

// Takes pages from the oldest on. The stack still holds a page while it leaves its parent, so the
// pointer stays valid until the entry is removed. The host goes inside the loop, so a call with an
// empty stack does nothing and a last page that is sliding out finishes by its own event.
void TMView::dismiss() {
    while (stack_->count() > 0) {
        ComplexView* page = static_cast<ComplexView*>(stack_->objectAtIndex(0));
        page->removeFromParentAndCleanup(true);
        stack_->removeObjectAtIndex(0);
        if (stack_->count() == 0) removeMySelf();
    }
}

void TMView::removeMySelf() {
    // A second finished slide (two quick returns) finds the host gone already.
    if (!getParent()) return;
    setDisplayVisible(true);
    // Pages still sliding out go now: their finish would otherwise be cut off with
    // the host and leave them under it, holding their views, for the next showing.
    engine::Array* children = engine::Array::createWithArray(getChildren());
    // Walks a copy, because each removal changes the host's own child list. The cast passes over
    // the backdrop and the return button.
    for (engine::Object* child : *children) {
        if (ComplexView* page = dynamic_cast<ComplexView*>(child)) page->removeFromParentAndCleanup(true);
    }
    removeFromParentAndCleanup(true);
}

void TMView::onReturnButtonTouched(engine::Object* /*sender*/) {
    popComplexView();
    // The count is 0 as soon as the last page is popped, so the guide is told while that page is
    // still sliding, before the host leaves.
    if (stack_->count() == 0) ZQAI::getAI()->maskCall_ViewClose();
}

// ---- the top page

void TMView::replaceView(DialogView* view, int side) {
    // This and the operations below go straight to the top page. They have no effect once the
    // stack is empty, which includes the time in which the last page slides out.
    if (ComplexView* top = topComplexView()) top->replaceView(view, side);
}

void TMView::replaceViews(DialogView* left, DialogView* right) {
    if (ComplexView* top = topComplexView()) top->replaceViews(left, right);
}

void TMView::pushView(DialogView* view, int side) {
    if (ComplexView* top = topComplexView()) top->pushView(view, side);
}

void TMView::popView(int side, bool animated) {
    if (ComplexView* top = topComplexView()) top->popView(side, animated);
}

void TMView::popToRootView(int side, bool animated) {
    if (ComplexView* top = topComplexView()) top->popToRootView(side, animated);
}
