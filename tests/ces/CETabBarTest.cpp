/*
 * Checks a strip of tabs: order, selection by tap and in code, delegate calls, click sounds,
 * layout, and the look of titles and icons. Most tests build a bar through strip, which hooks up
 * the recording Listener and adds the bar to the running scene, then tap a tab's centre on the
 * screen or call the bar directly. Results are read back from the toggle items, whose selected
 * index tells which of two looks is showing, and from the recorded calls. The last test replaces
 * the Listener with a page controller that detaches itself before it goes.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "CEButtonTestSupport.h"
#include "ces/CEButton/CEMenuItem.h"
#include "ces/CEButton/CETabBar.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "common/ce/CEController.h"
#include "common/ce/CEView.h"
#include "engine/menu/ToggleMenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "support/EngineFixture.h"

using namespace engine;
using ce::CETabBar;
using ce::CEMenuItem;
using ces_test::Recorder;
using testing_support::EngineFixture;

namespace {

// Keys are tags. A std::map iterates in key order, so the tabs come out as 1, 3, 7: index 0 is
// "Skills", index 1 "Items" and index 2 "Mercenaries".
const std::map<int, std::string> kTitles = {{3, "Items"}, {1, "Skills"}, {7, "Mercenaries"}};

// Keeps the calls in order along with the bar that made them, so a test can check both how often
// and by whom it was told.
class Listener : public ce::CETabBarDelegate {
public:
    void didClickButton(int tag, CETabBar* bar) override { calls.emplace_back(tag, bar); }
    std::vector<std::pair<int, CETabBar*>> calls;
};

class CETabBarTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ces_test::addFrame("tab_normal.png", 80, 30);
        ces_test::addFrame("tab_selected.png", 80, 30);
        ces_test::addFrame("tab_icon.png", 20, 20);
    }

    // A horizontal strip of three tabs with its bottom left corner at (100, 100).
    CETabBar* strip(ce::CETabBarType kind = ce::kCETabBarHorizontal,
                    const std::map<int, std::string>& titles = kTitles) {
        CETabBar* bar = CETabBar::createWithFrameName("tab_normal.png", "tab_selected.png", titles, kind);
        // Set after creation, so the listener records what happens from here on.
        bar->setDelegate(&listener);
        runningScene()->addChild(bar);
        // The bar is anchored at its centre, so half its size is added: a new 240 × 30 strip goes
        // to (220, 115).
        bar->setPosition(Point(100, 100) + Point(bar->getContentSize().width / 2, bar->getContentSize().height / 2));
        return bar;
    }

    // Takes the position in the strip, not the tag. The cast is unchecked, so the index must be
    // below the item count.
    static ToggleMenuItem* tab(CETabBar* bar, unsigned index) {
        return static_cast<ToggleMenuItem*>(bar->getItems()->objectAtIndex(index));
    }
    // A tab toggles between two menu items: which 0 is the normal look, 1 the selected one.
    static CEMenuItem* look(CETabBar* bar, unsigned index, unsigned which) {
        return static_cast<CEMenuItem*>(tab(bar, index)->getSubItems()->objectAtIndex(which));
    }
    // One number per tab in strip order, 1 for a tab showing its selected look, so {0, 0, 1} means
    // the third tab is chosen.
    static std::vector<unsigned> looks(CETabBar* bar) {
        std::vector<unsigned> shown;
        for (unsigned i = 0; i < bar->getItems()->count(); ++i) shown.push_back(tab(bar, i)->getSelectedIndex());
        return shown;
    }
    // The centre of tab `index` on the screen.
    static Point centreOf(CETabBar* bar, unsigned index) {
        return bar->convertToWorldSpace(tab(bar, index)->getPosition());
    }

    // Googletest makes a new fixture for each test, so the calls start empty.
    Listener listener;
};

TEST_F(CETabBarTest, TabsFollowTheirTagsAndTheLowestStartsSelectedSilently) {
    CETabBar* bar = strip();
    ASSERT_EQ(bar->getItems()->count(), 3u);
    EXPECT_EQ(tab(bar, 0)->getTag(), 1);
    EXPECT_EQ(tab(bar, 1)->getTag(), 3);
    EXPECT_EQ(tab(bar, 2)->getTag(), 7);
    EXPECT_EQ(looks(bar), (std::vector<unsigned>{1, 0, 0}));
    EXPECT_EQ(bar->getSelectTag(), 1);
    EXPECT_TRUE(listener.calls.empty());
}

TEST_F(CETabBarTest, ATapOnAnotherTabSelectsItAndTellsTheDelegateOnce) {
    CETabBar* bar = strip();
    // Index 2 is the tab with tag 7, and the delegate is given the tag, not the index.
    tap(centreOf(bar, 2));
    EXPECT_EQ(looks(bar), (std::vector<unsigned>{0, 0, 1}));
    ASSERT_EQ(listener.calls.size(), 1u);
    EXPECT_EQ(listener.calls[0], std::make_pair(7, bar));
    EXPECT_EQ(Recorder::clickSounds(), 1u);
    // The chosen tab is drawn on top, the others step down with their distance.
    EXPECT_EQ(tab(bar, 2)->getZOrder(), 0);
    EXPECT_EQ(tab(bar, 1)->getZOrder(), -1);
    EXPECT_EQ(tab(bar, 0)->getZOrder(), -2);

    // The selected tab stays selected and nobody hears of it.
    tap(centreOf(bar, 2));
    // The items are toggles, so a second tap must not flip the chosen tab back to its normal look.
    EXPECT_EQ(looks(bar), (std::vector<unsigned>{0, 0, 1}));
    EXPECT_EQ(listener.calls.size(), 1u);
    // The click sounds for this tap too, although the selection doesn't change.
    EXPECT_EQ(Recorder::clickSounds(), 2u);
}

TEST_F(CETabBarTest, SelectingInCode) {
    CETabBar* bar = strip();
    // The second argument decides whether the delegate hears of the change; the looks change
    // either way.
    bar->setBtnTag(3, false);
    EXPECT_EQ(looks(bar), (std::vector<unsigned>{0, 1, 0}));
    EXPECT_TRUE(listener.calls.empty());
    bar->setBtnTag(7, true);
    EXPECT_EQ(listener.calls.size(), 1u);

    // A tag no tab has changes no look; the strip still reports what it shows.
    bar->setBtnTag(42, true);
    EXPECT_EQ(looks(bar), (std::vector<unsigned>{0, 0, 1}));
    EXPECT_EQ(bar->getSelectTag(), 7);
    EXPECT_EQ(listener.calls.size(), 1u);
    // ...and 7 is no longer the remembered tag, so choosing it again tells the delegate.
    bar->setBtnTag(7, true);
    EXPECT_EQ(listener.calls.size(), 2u);

    // Asking to notify with no delegate set must still select the tab.
    bar->setDelegate(nullptr);
    bar->setBtnTag(1, true);
    EXPECT_EQ(bar->getSelectTag(), 1);
}

TEST_F(CETabBarTest, WithTheSoundSwitchOffATapIsSilent) {
    CETabBar* bar = strip();
    // The switch is static and shared by all bars, so it is turned back on right after the tap to
    // leave later tests unaffected.
    CETabBar::playSoundEffect = false;
    tap(centreOf(bar, 1));
    CETabBar::playSoundEffect = true;
    EXPECT_EQ(listener.calls.size(), 1u);
    EXPECT_EQ(Recorder::clickSounds(), 0u);
}

TEST_F(CETabBarTest, LayoutSpreadsTheTabsOverTheBar) {
    struct Case {
        ce::CETabBarType kind;
        bool barLength;  // setBarLength instead of setItemSpace
        int value;
        // Tab centres in the bar's own coordinates, by index.
        std::vector<Point> at;
        Size size;
    };
    // A spacing is added to the tab's length: 80 + 4 gives a step of 84 and a width of 3 × 80 + 2
    // × 4 = 248. A bar length sets the step instead: (201 − 80) / 2 = 60.5, cut to 60, for a width
    // of 2 × 60 + 80 = 200. A length shorter than one tab stacks the tabs at a step of 0. Vertical
    // bars put the first tab at the top, so y falls by 30 + 2 = 32 from 79 to 15.
    const Case cases[] = {
        {ce::kCETabBarHorizontal, false, 4, {{40, 15}, {124, 15}, {208, 15}}, {248, 30}},
        {ce::kCETabBarHorizontal, false, -20, {{40, 15}, {100, 15}, {160, 15}}, {200, 30}},
        {ce::kCETabBarHorizontal, true, 201, {{40, 15}, {100, 15}, {160, 15}}, {200, 30}},  // step 60.5 → 60
        {ce::kCETabBarHorizontal, true, 50, {{40, 15}, {40, 15}, {40, 15}}, {80, 30}},
        {ce::kCETabBarVerticalLeft, false, 2, {{40, 79}, {40, 47}, {40, 15}}, {80, 94}},
        {ce::kCETabBarVerticalRightIcon, true, 10, {{40, 15}, {40, 15}, {40, 15}}, {80, 30}},
    };
    for (const Case& c : cases) {
        CETabBar* bar = strip(c.kind);
        if (c.barLength) {
            bar->setBarLength(c.value);
        } else {
            bar->setItemSpace(c.value);
        }
        for (unsigned k = 0; k < 3; ++k) EXPECT_EQ(tab(bar, k)->getPosition(), c.at[k]) << c.kind << " tab " << k;
        EXPECT_EQ(bar->getContentSize(), c.size) << c.kind << " " << c.value;
    }
    // A single tab leaves no gaps to divide the length over, so the bar keeps the size of its tab
    // whatever length is asked for.
    CETabBar* single = strip(ce::kCETabBarVerticalLeft, {{5, "Only"}});
    single->setBarLength(500);
    EXPECT_EQ(tab(single, 0)->getPosition(), Point(40, 15));
    EXPECT_EQ(single->getContentSize(), Size(80, 30));
}

TEST_F(CETabBarTest, ANewStripLiesEdgeToEdge) {
    CETabBar* bar = strip();
    // Three tabs of 80 with no space between them.
    EXPECT_EQ(bar->getContentSize(), Size(240, 30));
    EXPECT_EQ(bar->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_FALSE(bar->isIgnoreAnchorPointForPosition());
}

// On a tab taller than wide (the shops' side strips), a word too wide for the tab
// would break between its letters and stack out of the tab: it reads along the tab
// instead, within its length. Characters of other scripts still stack.
TEST_F(CETabBarTest, AWordTooWideForANarrowVerticalTabReadsAlongIt) {
    ces_test::addFrame("narrow_normal.png", 28, 80);
    ces_test::addFrame("narrow_selected.png", 28, 80);
    struct Case {
        const char* title;
        bool along;
    } cases[] = {{"Weapons", true}, {"Sale items", true}, {"An extraordinarily long tab title", true},
                 {"I", false}, {"\xe8\xa3\x85\xe5\xa4\x87", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        CETabBar* bar = CETabBar::createWithFrameName("narrow_normal.png", "narrow_selected.png", {{0, c.title}},
                                                      ce::kCETabBarVerticalLeft);
        ASSERT_NE(bar, nullptr);
        // Both looks carry a title of their own, and both must follow the same rule.
        for (unsigned which : {0u, 1u}) {
            ce::CELabelTTFStroke* title = look(bar, 0, which)->getTitleByState(ce::kCEItemStateNormal);
            ASSERT_NE(title, nullptr);
            if (c.along) {
                EXPECT_EQ(title->getRotation(), -90);
                // An empty size means no wrapping box, so the word stays on one line.
                EXPECT_EQ(title->getDimensions(), Size());
                // The content size is taken before rotation, so its width is what runs along the
                // tab's height of 80. The longest title shows that the text is kept within it.
                EXPECT_LE(title->getContentSize().width, 80);  // within the tab's length
            } else {
                EXPECT_EQ(title->getRotation(), 0);
                // An upright title wraps in a box 0.6 of the tab's width, 28 × 0.6 = 16.8, and as
                // high as the tab.
                EXPECT_EQ(title->getDimensions(), Size(28 * 0.6f, 80));
            }
        }
    }
}

TEST_F(CETabBarTest, TitlesAndIconsByKind) {
    // For the left kind the normal title is centred at 80 × 0.65 = 52 and the selected one at 80 ×
    // 0.45 = 36; the right kind has 28 and 44. The selected title thus shifts by 16, in opposite
    // directions for the two sides.
    struct Case {
        ce::CETabBarType kind;
        float normalX;
        float selectedX;
    };
    const Rgb grey(200, 200, 200);
    // Across the tab, as parts of its width of 80.
    for (const Case& c : {Case{ce::kCETabBarHorizontal, 0.5f, 0.5f}, Case{ce::kCETabBarVerticalLeft, 0.65f, 0.45f},
                          Case{ce::kCETabBarVerticalRight, 0.35f, 0.55f}}) {
        CETabBar* bar = strip(c.kind);
        // Both titles are asked for in the normal state, because the selected look is a separate
        // menu item with its own normal state. Index 1 is tag 3, "Items".
        ce::CELabelTTFStroke* normal = look(bar, 1, 0)->getTitleByState(ce::kCEItemStateNormal);
        ce::CELabelTTFStroke* selected = look(bar, 1, 1)->getTitleByState(ce::kCEItemStateNormal);
        ASSERT_NE(normal, nullptr);
        ASSERT_NE(selected, nullptr);
        EXPECT_EQ(normal->getString(), "Items");
        EXPECT_EQ(normal->getFontName(), CEMenuItem::kDefaultTitleFont);
        EXPECT_EQ(normal->getColor(), grey);
        EXPECT_EQ(selected->getColor(), colors::white);
        EXPECT_EQ(normal->getPosition(), Point(80 * c.normalX, 15));
        EXPECT_EQ(selected->getPosition(), Point(80 * c.selectedX, 15));
        if (c.kind == ce::kCETabBarHorizontal) {
            EXPECT_EQ(normal->getFontSize(), 15);
            EXPECT_EQ(normal->getDimensions(), Size());
        } else {
            EXPECT_EQ(normal->getFontSize(), 32);
            // The box is 0.6 of the tab's width, 80 × 0.6 = 48, and its full height.
            EXPECT_EQ(normal->getDimensions(), Size(48, 30));
            EXPECT_EQ(normal->getHorizontalAlignment(), kAlignCenter);
            EXPECT_EQ(normal->getVerticalAlignment(), kAlignVCenter);
        }
    }
    for (const Case& c :
         {Case{ce::kCETabBarVerticalLeftIcon, 0.65f, 0.45f}, Case{ce::kCETabBarVerticalRightIcon, 0.35f, 0.55f}}) {
        // For the icon kinds the map's strings are sprite frame names instead of titles.
        CETabBar* bar = strip(c.kind, {{0, "tab_icon.png"}, {1, "tab_icon.png"}});
        Sprite* normal = look(bar, 0, 0)->getIconByState(ce::kCEItemStateNormal);
        Sprite* selected = look(bar, 0, 1)->getIconByState(ce::kCEItemStateNormal);
        ASSERT_NE(normal, nullptr);
        ASSERT_NE(selected, nullptr);
        EXPECT_EQ(normal->getFrameName(), "tab_icon.png");
        EXPECT_EQ(normal->getColor(), grey);
        EXPECT_EQ(selected->getColor(), colors::white);
        EXPECT_EQ(normal->getPosition(), Point(80 * c.normalX, 15));
        EXPECT_EQ(selected->getPosition(), Point(80 * c.selectedX, 15));
        EXPECT_EQ(look(bar, 0, 0)->getTitleByState(ce::kCEItemStateNormal), nullptr);
    }
}

TEST_F(CETabBarTest, AHiddenOrDisabledStripTakesNoTap) {
    CETabBar* bar = strip();
    bar->setEnabled(false);
    tap(centreOf(bar, 2));
    // Enabled again before the parent is hidden, so that the hidden parent alone has to stop the
    // second tap.
    bar->setEnabled(true);
    bar->getParent()->setVisible(false);
    tap(centreOf(bar, 2));
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_EQ(bar->getSelectTag(), 1);
}

// A page controller that listens to its tab bar and lets go of it when it unloads.
class PageController : public CEController, public ce::CETabBarDelegate {
public:
    // Registers itself as the bar's delegate. What it hears goes to an int owned by the caller,
    // which can still be read after the controller is gone.
    PageController(CEView* view, CETabBar* tabs, int* heard) : CEController(view), tabs_(tabs), heard_(heard) {
        tabs_->setDelegate(this);
    }
    void unload() override {
        // Detaches before the base class unloads. tabs_ is a plain pointer, so the bar must still
        // be alive at this point.
        tabs_->setDelegate(nullptr);
        CEController::unload();
    }
    void didClickButton(int tag, CETabBar*) override { *heard_ = tag; }

private:
    CETabBar* tabs_;
    int* heard_;
};

TEST_F(CETabBarTest, AControllerThatUnloadedIsNeverToldOfATap) {
    CEView* view = CEView::create();
    CETabBar* bar = CETabBar::createWithFrameName("tab_normal.png", "tab_selected.png", kTitles,
                                                  ce::kCETabBarHorizontal);
    bar->setPosition(Point(300, 300));
    view->addChild(bar);
    runningScene()->addChild(view);
    int heard = 0;
    PageController* controller = new PageController(view, bar, &heard);
    tap(centreOf(bar, 1));
    // Index 1 has tag 3, which shows the controller was connected before it unloads.
    EXPECT_EQ(heard, 3);

    // Unloading comes before the release that gives up the reference from new, so the bar has let
    // go of the controller by then.
    controller->unload();
    controller->release();
    tap(centreOf(bar, 2));
    // Still the 3 from the first tap, although the bar itself moved on to tag 7: the strip goes on
    // working without a delegate.
    EXPECT_EQ(heard, 3);
    EXPECT_EQ(bar->getSelectTag(), 7);
}

}  // namespace
