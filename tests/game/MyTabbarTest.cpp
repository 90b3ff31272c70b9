// The tab bars of the screen stack: the tabs of a state by the leading actor's realm
// and level, their spacing and priority, and which taps run the state's handler.

#include <gtest/gtest.h>

#include <vector>

#include "ScreenTestSupport.h"
#include "ces/CEButton/CETabBar.h"
#include "engine/base/Log.h"
#include "engine/menu/ToggleMenuItem.h"
#include "game/controller/PaymentController.h"
#include "game/controller/TopupBonusController.h"
#include "game/controller/VIPController.h"
#include "game/controller/VIPDetailController.h"
#include "game/util/ViewManager.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/TMView.h"
#include "services/MasterService.h"
#include "support/FrameSteps.h"

using testing_support::worldCentre;

namespace {

class MyTabbarTest : public screen_test::ScreenFixture {
protected:
    // The tags come in the order of the control's items, so the comparisons check the order of the
    // tabs as well as which are there. Every item has to be a Node for the cast to hold.
    static std::vector<int> tabsOf(MyTabbar* bar) {
        std::vector<int> tags;
        for (engine::Object* item : *bar->getControl()->getItems()) {
            tags.push_back(static_cast<engine::Node*>(item)->getTag());
        }
        return tags;
    }
    // Where a tap lands on the tab of `tag`.
    static engine::Point tabAt(MyTabbar* bar, int tag) {
        // The tag must belong to a tab the bar was built with, as the child found is used without
        // a check.
        return worldCentre(bar->getControl()->getChildByTag(tag));
    }
};

TEST_F(MyTabbarTest, ConditionalTabsFollowTheRealmAndLevelWhenTheBarIsBuilt) {
    struct Case {
        TabbarState state;
        int realm;
        int level;
        std::vector<int> tabs;
    };
    // The rows sit on both sides of each limit: the actor's 1005 comes at realm 5, the social 1001
    // and 1003 at realm 2 and 1002 at realm 4, the activity's 1001 at realm 2 and its 1002 at
    // level 20.
    const Case cases[] = {
        {kTabbarActor, 4, 30, {1001, 1002, 1003, 1004}},
        {kTabbarActor, 5, 30, {1001, 1002, 1003, 1004, 1005}},
        {kTabbarSocial, 1, 30, {1004, 1005}},
        {kTabbarSocial, 2, 30, {1001, 1003, 1004, 1005}},
        {kTabbarSocial, 3, 30, {1001, 1003, 1004, 1005}},
        {kTabbarSocial, 4, 30, {1001, 1002, 1003, 1004, 1005}},
        {kTabbarMainActivity, 1, 19, {1003, 1004, 1005}},
        {kTabbarMainActivity, 1, 20, {1002, 1003, 1004, 1005}},
        {kTabbarMainActivity, 2, 19, {1001, 1003, 1004, 1005}},
        {kTabbarMainActivity, 2, 20, {1001, 1002, 1003, 1004, 1005}},
    };
    for (const Case& c : cases) {
        // The actor has to be set before the bar is made, since the tabs are chosen while it is
        // built.
        setLeadingActor(c.realm, c.level);
        MyTabbar* bar = MyTabbar::create(c.state);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(tabsOf(bar), c.tabs) << c.state << " realm " << c.realm << " level " << c.level;
        // The first listed tab starts selected.
        EXPECT_EQ(bar->getControl()->getSelectTag(), c.tabs.front());
    }
    // A bar keeps the tabs it was built with.
    setLeadingActor(4, 30);
    MyTabbar* built = MyTabbar::create(kTabbarSocial);
    // At realm 1 the table above gives a new social bar only 1004 and 1005, so five tabs here mean
    // the built bar was not touched.
    setLeadingActor(1, 1);
    EXPECT_EQ(tabsOf(built).size(), 5u);
}

TEST_F(MyTabbarTest, BarsTakeTheirSpacingAndPriorityAndSitInTheirOwnSize) {
    struct Case {
        TabbarState state;
        float width;  // tabs of 80 points
    };
    // Realm 5 and level 30 are enough for all five tabs of the actor and activity bars, which the
    // widths below count on.
    setLeadingActor(5, 30);
    // A negative spacing makes tabs overlap: five tabs with 6 points of overlap give 400 - 24 =
    // 376, three tabs 2 points apart give 240 + 4 = 244, and a single tab has no gap to count.
    for (const Case& c : {Case{kTabbarActor, 5 * 80 - 4 * 6}, Case{kTabbarMainActivity, 5 * 80 - 4 * 6},
                          Case{kTabbarTopup, 3 * 80 + 2 * 2}, Case{kTabbarWarehouse, 80}}) {
        MyTabbar* bar = MyTabbar::create(c.state);
        EXPECT_EQ(bar->getState(), c.state);
        EXPECT_EQ(bar->getControl()->getTouchPriority(), -202);
        EXPECT_EQ(bar->getControl()->getTag(), 1);
        EXPECT_EQ(bar->getControl()->getDelegate(), bar);
        EXPECT_FLOAT_EQ(bar->getContentSize().width, c.width) << c.state;
        // The control sits at half the bar's width, for example at 188 for the 376 points of the
        // actor bar.
        EXPECT_EQ(bar->getControl()->getPosition(), engine::Point(c.width / 2, 15));
    }
}

TEST_F(MyTabbarTest, AStateWithoutARowGivesNoBar) {
    for (int state : {0, 10, 23, 27, 28, 29, 30}) {
        EXPECT_EQ(MyTabbar::create(TabbarState(state)), nullptr) << state;
        EXPECT_EQ(ViewManager::getInstance()->createTabbar(TabbarState(state)), nullptr) << state;
    }
    // The log is searched for one state of the list, as a sample of the message.
    EXPECT_TRUE(engine::LogSink::contains("no tab bar for state 23"));
}

TEST_F(MyTabbarTest, OnlyAChangeOfTabRunsTheHandler) {
    ViewManager* screens = ViewManager::getInstance();
    MyTabbar* bar = MyTabbar::create(kTabbarTopup);
    TMView::getInstance()->showView(bar, viewOf(screens->getPaymentController()));
    stepFrames(60);  // the bar has come down
    // The top-up list's request ends its modal loading message (here a fault, no server).
    ASSERT_TRUE(testing_support::runFramesUntilReply(
        [] { return MasterService::getInstance()->getParkedCount() == 0; }, 5000));
    DialogView* payment = viewOf(screens->getPaymentController());

    // A run of the handler would show in the page's content, so the payment view still in the
    // centre tells that tapping the selected tab ran nothing.
    tap(tabAt(bar, 1001));  // the selected tab
    EXPECT_EQ(TMView::getInstance()->topComplexView()->currentCenterView(), payment);

    tap(tabAt(bar, 1002));
    // The same page object is kept for the checks after the next tap: changing tabs exchanges the
    // views inside it and does not put up another page.
    ComplexView* page = TMView::getInstance()->topComplexView();
    EXPECT_EQ(payment->getParent(), nullptr);
    EXPECT_EQ(page->currentLeftView(), viewOf(screens->getVIPController()));
    EXPECT_EQ(page->currentRightView(), viewOf(screens->getVIPDetailController()));

    tap(tabAt(bar, 1003));
    EXPECT_EQ(page->currentCenterView(), viewOf(screens->getTopupBonusController()));
    // Going from two columns to a single centre view must also clear the column left by the tab
    // before.
    EXPECT_EQ(page->currentLeftView(), nullptr);

    // Selecting without notifying changes the tab only.
    bar->getControl()->setBtnTag(1001, false);
    EXPECT_EQ(page->currentCenterView(), viewOf(screens->getTopupBonusController()));
}

TEST_F(MyTabbarTest, ABarWithoutAHandlerOnlyChangesTheTab) {
    setLeadingActor(1, 1);
    MyTabbar* bar = MyTabbar::create(kTabbarNotice);
    ASSERT_NE(bar, nullptr);
    // Called directly, as the bar is the control's delegate and is not on a scene here to be
    // tapped.
    bar->didClickButton(1000, bar->getControl());  // nothing to call
    EXPECT_EQ(bar->getControl()->getSelectTag(), 1000);
}

}  // namespace
