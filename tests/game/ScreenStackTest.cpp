// The modal screen stack: the host on the scene, pages with their tab bar and side
// stacks sliding in and out, replace, push and pop per side, the return button, and
// the main screen's display hidden and shown again.

#include <gtest/gtest.h>

#include "ScreenTestSupport.h"
#include "ces/CEButton/CEButton.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "game/controller/DialogController.h"
#include "game/controller/MainUIController.h"
#include "support/FrameSteps.h"
#include "game/util/ViewManager.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/DialogView.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/TMView.h"
#include "session/ZQAI.h"
#include "support/ClaimingLayer.h"

using engine::Point;
using testing_support::ClaimingLayer;
using testing_support::worldCentre;

namespace {

// 10/64 s: past the 0.15 s slides.
constexpr int kSlideFrames = 10;

class ScreenStackTest : public screen_test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        main_ = ViewManager::getInstance()->getMainUIController();
        ASSERT_NE(main_, nullptr);
        runningScene()->addChild(main_->getView());
        testing_support::runWhileLoading();
    }

    // A view with its controller, kept by the test as the screen cache keeps screens.
    template <class View>
    View* screen() {
        View* view = View::create();
        DialogController* controller = DialogController::create(view);
        controllers_->addObject(controller);
        return view;
    }
    static MyTabbar* bar() { return MyTabbar::create(kTabbarTopup); }
    static TMView* stack() { return TMView::getInstance(); }
    static ComplexView* top() { return stack()->topComplexView(); }
    bool displayShown() const { return main_->getView()->isVisible() && main_->getHideReasons() == 0; }
    void returnTap() { tap(worldCentre(stack()->getReturnButton())); }

    MainUIController* main_ = nullptr;
    engine::Array* controllers_ = [] {
        engine::Array* array = engine::Array::create();
        array->retain();
        return array;
    }();

    void TearDown() override {
        controllers_->release();
        ScreenFixture::TearDown();
    }
};

TEST_F(ScreenStackTest, TheFirstPageBringsTheHostAndSlidesItsBarAndViewsIn) {
    DialogViewM* left = screen<DialogViewM>();
    DialogViewM* right = screen<DialogViewM>();
    MyTabbar* tabbar = bar();
    stack()->showView(tabbar, left, right);

    EXPECT_EQ(stack()->getParent(), runningScene());
    EXPECT_EQ(stack()->getZOrder(), 8);
    EXPECT_FALSE(displayShown());
    EXPECT_EQ(stack()->getReturnButton()->getTouchPriority(), -203);
    EXPECT_EQ(stack()->getReturnButton()->getPosition(), Point(958, 2));
    EXPECT_EQ(tabbar->getParent(), top());
    EXPECT_EQ(tabbar->getZOrder(), 99);
    EXPECT_EQ(tabbar->getPosition(), Point(480, 640));
    EXPECT_EQ(left->getPosition(), Point(0, 320));
    EXPECT_EQ(right->getPosition(), Point(960, 320));

    stepFrames(kSlideFrames);
    EXPECT_EQ(left->getPosition(), Point(478, 320));
    EXPECT_EQ(left->getAnchorPoint(), Point(1, 0.5f));
    EXPECT_EQ(right->getPosition(), Point(482, 320));
    EXPECT_EQ(right->getAnchorPoint(), Point(0, 0.5f));
    EXPECT_FALSE(left->getCloseButton()->isVisible());
    stepFrames(40);  // 50/64 s: past the bar's 0.75 s
    EXPECT_EQ(tabbar->getPosition(), Point(480, 432));
    EXPECT_NE(dump().find("MyTabbar"), std::string::npos);
}

TEST_F(ScreenStackTest, TheHostSwallowsEveryTouchThatNoPageControlTakes) {
    ClaimingLayer* map = ClaimingLayer::create(-100);
    runningScene()->addChild(map);
    stack()->showView(bar(), screen<DialogViewL>());
    stepFrames(kSlideFrames);
    tap(Point(50, 600));
    EXPECT_EQ(map->began, 0);
}

TEST_F(ScreenStackTest, APushedViewHidesTheOneBeneathWhenItArrivesAndAPopShowsItAtOnce) {
    DialogViewM* left = screen<DialogViewM>();
    DialogViewM* right = screen<DialogViewM>();
    DialogViewM* detail = screen<DialogViewM>();
    stack()->showView(bar(), left, right);
    stepFrames(kSlideFrames);

    stack()->pushView(detail, 3);
    EXPECT_TRUE(detail->getCloseButton()->isVisible());
    EXPECT_EQ(detail->getLayoutAlign(), 3);
    EXPECT_TRUE(right->isVisible());
    stepFrames(kSlideFrames);
    EXPECT_FALSE(right->isVisible());
    EXPECT_EQ(top()->currentRightView(), detail);

    stack()->pushView(detail, 3);  // already on screen: ignored
    EXPECT_EQ(top()->stackOf(3)->count(), 2u);

    // The half page's close button pops its side; the page stays open.
    tap(worldCentre(detail->getCloseButton()));
    EXPECT_TRUE(right->isVisible());
    EXPECT_EQ(top()->currentRightView(), right);
    stepFrames(kSlideFrames);
    EXPECT_EQ(detail->getParent(), nullptr);
    EXPECT_EQ(detail->getPosition(), Point(960, 320));
    EXPECT_EQ(stack()->getStack()->count(), 1u);
}

TEST_F(ScreenStackTest, ReplacingEmptiesItsSideAndTheCentreAtOnce) {
    DialogViewL* centre = screen<DialogViewL>();
    DialogViewM* left = screen<DialogViewM>();
    stack()->showView(bar(), centre);
    stepFrames(kSlideFrames);

    stack()->replaceView(left, 1);
    EXPECT_EQ(centre->getParent(), nullptr);  // no slide out
    EXPECT_EQ(top()->stackOf(2)->count(), 0u);
    EXPECT_EQ(top()->currentLeftView(), left);
    EXPECT_FALSE(left->getCloseButton()->isVisible());

    // Replacing a side with the view it shows takes it off and puts it on again.
    stack()->replaceView(left, 1);
    EXPECT_EQ(top()->stackOf(1)->count(), 1u);
    EXPECT_EQ(left->getParent(), top());

    // Side 2 takes all three; popping an empty side or the centre's root changes nothing.
    DialogViewM* right = screen<DialogViewM>();
    stack()->replaceView(right, 3);
    stack()->replaceView(centre, 2);
    EXPECT_EQ(left->getParent(), nullptr);
    EXPECT_EQ(right->getParent(), nullptr);
    stack()->popView(1, true);
    stack()->popToRootView(2, true);
    EXPECT_EQ(top()->currentCenterView(), centre);
}

TEST_F(ScreenStackTest, TwoQuickReturnsRemoveTheHostOnceAndLeaveTheDisplayShown) {
    DialogViewL* first = screen<DialogViewL>();
    DialogViewL* second = screen<DialogViewL>();
    const unsigned closes = ZQAI::getAI()->getViewCloseCalls();
    stack()->showView(bar(), first);
    stepFrames(kSlideFrames);
    stack()->showView(bar(), second);
    stepFrames(kSlideFrames);
    ComplexView* firstPage = static_cast<ComplexView*>(stack()->getStack()->objectAtIndex(0));
    EXPECT_FALSE(firstPage->isVisible());

    returnTap();
    EXPECT_TRUE(firstPage->isVisible());
    returnTap();  // within 0.15 s of the first
    EXPECT_EQ(stack()->getStack()->count(), 0u);
    EXPECT_EQ(ZQAI::getAI()->getViewCloseCalls(), closes + 1);
    EXPECT_EQ(stack()->getParent(), runningScene());  // until the slides end

    stepFrames(kSlideFrames * 2);
    EXPECT_EQ(stack()->getParent(), nullptr);
    EXPECT_TRUE(displayShown());
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), nullptr);

    // The next showing starts clean: no page of before is left under the host.
    stack()->showView(bar(), first);
    EXPECT_EQ(stack()->getChildrenCount(), 3u);  // backdrop, return button, the page
    EXPECT_FALSE(displayShown());
}

TEST_F(ScreenStackTest, DismissTakesEveryPageAtOnceAndTouchesOnlyItsOwnHideReason) {
    main_->setViewVisible(4, false);  // hidden for another reason too
    for (int page = 0; page < 3; ++page) stack()->showView(bar(), screen<DialogViewL>());
    EXPECT_EQ(stack()->getStack()->count(), 3u);

    stack()->dismiss();
    EXPECT_EQ(stack()->getStack()->count(), 0u);
    EXPECT_EQ(stack()->getParent(), nullptr);
    EXPECT_EQ(main_->getHideReasons(), 4u);
    EXPECT_FALSE(main_->getView()->isVisible());
    main_->setViewVisible(4, true);
    EXPECT_TRUE(displayShown());
}

TEST_F(ScreenStackTest, APageNeedsItsTabBarAndViewsOtherwiseNothingOpens) {
    stack()->showView(nullptr, screen<DialogViewL>());
    stack()->showView(bar(), nullptr);
    stack()->showView(bar(), screen<DialogViewM>(), nullptr);
    EXPECT_EQ(stack()->getParent(), nullptr);
    EXPECT_EQ(stack()->getStack()->count(), 0u);
    EXPECT_TRUE(displayShown());
    EXPECT_EQ(engine::LogSink::count("a page needs"), 3u);

    // Operations on the top page without a page do nothing.
    stack()->replaceView(screen<DialogViewL>(), 2);
    stack()->popView(3, true);
    stack()->popComplexView();
    EXPECT_EQ(stack()->getParent(), nullptr);
}

TEST_F(ScreenStackTest, TheHostAndItsPagesGoWithTheEngine) {
    DialogViewL* view = screen<DialogViewL>();
    view->retain();
    stack()->showView(bar(), view);
    stepFrames(kSlideFrames);
    controllers_->removeAllObjects();

    engine::shutdownEngine();
    EXPECT_EQ(TMView::existingInstance(), nullptr);
    EXPECT_EQ(ViewManager::existingInstance(), nullptr);
    EXPECT_EQ(view->getReferenceCount(), 1u);  // only the test's
    EXPECT_EQ(view->getParent(), nullptr);
    view->release();
}

}  // namespace
