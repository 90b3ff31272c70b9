/*
 * Drives buttons on a running scene with simulated touches and checks what the user would get:
 * calls to the target, click sounds, titles, icons, badges and pressed looks. A Recorder is the
 * target for most buttons and notes the senders it is called with, while frames are stepped by
 * hand so that touches and animations take effect. Most expected positions follow from a 100 by 40
 * picture. The later tests cover buttons built from unusable parts, label and animated buttons,
 * and a controller that must detach itself from its button before it goes away.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CEButtonTestSupport.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CELabelButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "common/ce/CEController.h"
#include "common/ce/CEView.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scroll/ScrollView.h"
#include "engine/sprite/Sprite.h"
#include "support/EngineFixture.h"

using namespace engine;
using ce::CEButton;
using ce::CELabelTTFStroke;
using ce::CEMenuItem;
using ces_test::Recorder;
using testing_support::EngineFixture;

namespace {

// A 100 by 40 button centred here covers x 150 to 250 and y 180 to 220, which decides which of the
// touch points below hit it.
const Point kAt(200, 200);  // where the tests put a button's centre

// Registers the pictures by name before each test, so buttons and icons can be made from frame
// names without image files. The three button frames have the same size; the icons differ in size,
// so a swapped icon can be told from the old one.
class CEButtonTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ces_test::addFrame("btn_normal.png", 100, 40);
        ces_test::addFrame("btn_selected.png", 100, 40);
        ces_test::addFrame("btn_disabled.png", 100, 40);
        ces_test::addFrame("icon_a.png", 16, 16);
        ces_test::addFrame("icon_b.png", 12, 12);
        ces_test::addFrame("badge.png", 20, 20);
    }

    // Adds the button to the running scene at kAt. A second call puts another button on the same
    // spot, so a test that touches several in turn has to remove the earlier one first.
    CEButton* button(ce::CEButtonType type = ce::kCEButtonTypeNormal) {
        CEButton* made = CEButton::createWithFrameName("btn_normal.png", &recorder, MENU_FN(Recorder::onClick), type,
                                                       "btn_selected.png", "btn_disabled.png");
        made->setPosition(kAt);
        runningScene()->addChild(made);
        return made;
    }

    // The state is a single bit: 1 for normal, 2 for selected, 4 for disabled. The result is null
    // for a state that has no title yet.
    static CELabelTTFStroke* title(CEButton* b, unsigned state) { return b->getMenuItem()->getTitleByState(state); }

    Recorder recorder;
};

TEST_F(CEButtonTest, IsANodeOfTheItemsSizePlacedByItsCentre) {
    CEButton* b = button();
    EXPECT_EQ(b->getContentSize(), Size(100, 40));
    // The position is the centre, so the corner is at 200 - 50 = 150 and 200 - 20 = 180. The item
    // inside is placed in the button's own coordinates, hence (50, 20).
    EXPECT_EQ(b->boundingBox(), Rect(150, 180, 100, 40));
    EXPECT_EQ(b->getItem()->getPosition(), Point(50, 20));
    EXPECT_EQ(b->getUserValue(), -1);
}

TEST_F(CEButtonTest, ATapCallsTheTargetWithTheButtonThenClicks) {
    CEButton* b = button();
    tap(kAt);
    ASSERT_EQ(recorder.senders.size(), 1u);
    EXPECT_EQ(recorder.senders[0], b);
    // The recorder notes how many sounds had been played at the moment of the call. Zero here and
    // one afterwards shows that the target runs before the click sound.
    EXPECT_EQ(recorder.effectsBefore[0], 0u);
    EXPECT_EQ(Recorder::clickSounds(), 1u);

    // Off the button nothing happens.
    tap(Point(260, 200));
    EXPECT_EQ(recorder.senders.size(), 1u);
}

TEST_F(CEButtonTest, WithTheSoundSwitchOffTheTargetIsCalledSilently) {
    button();
    // The switch is static and shared by all menus. It is turned back on before the checks,
    // because leaving it off would silence the tests that run later in the same process.
    ce::CEMenu::playSoundEffect = false;
    tap(kAt);
    ce::CEMenu::playSoundEffect = true;
    EXPECT_EQ(recorder.senders.size(), 1u);
    EXPECT_EQ(Recorder::clickSounds(), 0u);
}

TEST_F(CEButtonTest, ADragBeyondTheThresholdActivatesNothing) {
    struct Case {
        float threshold;
        float travel;  // to the right, staying on the button
        size_t calls;
    };
    // With a threshold of 10, travelling 15 cancels the tap and travelling 8 does not. A threshold
    // of -1 sets no limit: even 40 activates, as x 240 is still on the button.
    const Case cases[] = {{10, 15, 0}, {10, 8, 1}, {-1, 40, 1}};
    for (const Case& c : cases) {
        CEButton* b = button();
        b->setEnableMoveDistance(c.threshold);
        // Earlier rounds have already recorded senders, so the list is emptied to let the count
        // speak for this case alone.
        recorder.senders.clear();
        touchDown(kAt);
        step();
        EXPECT_TRUE(b->getItem()->isSelected());
        touchMove(kAt + Point(c.travel, 0));
        step();
        // Passing the threshold drops the pressed look at once, before the finger is lifted.
        EXPECT_EQ(b->getItem()->isSelected(), c.calls == 1) << c.threshold << " / " << c.travel;
        touchMove(kAt);  // back where it began: a drag stays a drag
        step();
        touchUp(kAt);
        step();
        EXPECT_EQ(recorder.senders.size(), c.calls) << c.threshold << " / " << c.travel;
        // The next round puts its button on the same spot, so this one must be gone before new
        // touches arrive.
        b->removeFromParent();
    }
}

TEST_F(CEButtonTest, InsideAScrollViewOnlyTheVisiblePartTakesTouches) {
    ScrollView* view = ScrollView::create(Size(200, 100));
    view->setPosition(Point(0, 0));
    runningScene()->addChild(view);
    CEButton* b = CEButton::createWithFrameName("btn_normal.png", &recorder, MENU_FN(Recorder::onClick),
                                                ce::kCEButtonTypeNormal);
    b->setPosition(Point(180, 50));  // spans x 130 to 230; the view ends at 200
    b->setEnableJudgeTouchInScrollView(true);
    view->getContainer()->addChild(b);

    // x 215 is on the button but past the view's edge at 200, so the tap is refused. x 150 lies
    // inside both and gets through.
    tap(Point(215, 50));
    EXPECT_EQ(recorder.senders.size(), 0u);
    tap(Point(150, 50));
    EXPECT_EQ(recorder.senders.size(), 1u);

    // Without a scroll view above it, a judging button takes no touch at all.
    CEButton* loose = button();
    loose->setEnableJudgeTouchInScrollView(true);
    tap(kAt);
    EXPECT_EQ(recorder.senders.size(), 1u);
    loose->setEnableJudgeTouchInScrollView(false);
    tap(kAt);
    EXPECT_EQ(recorder.senders.size(), 2u);
}

TEST_F(CEButtonTest, ATitleSetBeforeTheTextKeepsItsSizeInEveryState) {
    CEButton* b = button();
    // The size arrives while no text has been set and must survive the later setTitleForState,
    // which on a new title would otherwise choose a size from the button's height.
    b->setTitleSizeForState(13, ce::kCEItemStateAll);
    b->setTitleForState("Accept", ce::kCEItemStateAll);
    for (unsigned state : {1u, 2u, 4u}) {
        CELabelTTFStroke* t = title(b, state);
        ASSERT_NE(t, nullptr) << state;
        EXPECT_EQ(t->getString(), "Accept");
        EXPECT_EQ(t->getFontSize(), 13);
        EXPECT_EQ(t->getFontName(), CEMenuItem::kDefaultTitleFont);
        EXPECT_EQ(t->getColor(), colors::white);
        EXPECT_EQ(t->getPosition(), Point(50, 20));
        EXPECT_EQ(t->getTag(), CEMenuItem::kTitleTag);
    }
}

TEST_F(CEButtonTest, TitlesPerState) {
    CEButton* b = button();
    b->setTitleForState("Buy", ce::kCEItemStateNormal);
    // A new title takes 0.65 of the item's height as its font size: 40 * 0.65 = 26. The test
    // repeats the float arithmetic so that the exact comparison holds.
    EXPECT_EQ(title(b, 1)->getFontSize(), 40 * 0.65f);
    // Setting one state's title creates nothing for the others.
    EXPECT_EQ(title(b, 2), nullptr);

    b->setTitleForState("Sold out", Rgb(200, 200, 200), ce::kCEItemStateDisabled);
    b->setTitleColorForState(colors::yellow, ce::kCEItemStateSelected);  // an empty title in yellow
    // States combine with |, so one call changes the normal and selected titles and leaves the
    // disabled one alone.
    b->setTitleFontForState("Arial", ce::kCEItemStateNormal | ce::kCEItemStateSelected);
    EXPECT_EQ(title(b, 1)->getString(), "Buy");
    EXPECT_EQ(title(b, 1)->getFontName(), "Arial");
    EXPECT_EQ(title(b, 2)->getString(), "");
    EXPECT_EQ(title(b, 2)->getColor(), colors::yellow);
    EXPECT_EQ(title(b, 4)->getString(), "Sold out");
    EXPECT_EQ(title(b, 4)->getColor(), Rgb(200, 200, 200));

    // The colour form keeps the size of an existing title.
    b->setTitleSizeForState(11, ce::kCEItemStateSelected);
    b->setTitleForState("Buy!", colors::green, ce::kCEItemStateSelected);
    EXPECT_EQ(title(b, 2)->getFontSize(), 11);
    EXPECT_EQ(title(b, 2)->getString(), "Buy!");

    // A title in a box is centred in it when it is new, and keeps its alignment otherwise.
    CEMenuItem* item = b->getMenuItem();
    // The normal title already exists and stays left-aligned in its new box. On the other button
    // the same call has to create the title, and that one starts centred both ways.
    item->setTitleDimensionsForState(Size(90, 30), ce::kCEItemStateAll);
    EXPECT_EQ(title(b, 1)->getHorizontalAlignment(), kAlignLeft);
    EXPECT_EQ(title(b, 1)->getDimensions(), Size(90, 30));

    CEButton* other = button();
    other->getMenuItem()->setTitleDimensionsForState(Size(90, 30), ce::kCEItemStateNormal);
    EXPECT_EQ(title(other, 1)->getHorizontalAlignment(), kAlignCenter);
    EXPECT_EQ(title(other, 1)->getVerticalAlignment(), kAlignVCenter);
}

TEST_F(CEButtonTest, TheFullTitleFormReplacesEverything) {
    CEButton* b = button();
    b->setTitleForState("old", ce::kCEItemStateNormal);
    b->getMenuItem()->setTitleForState("new", "Arial", 9, colors::red, Size(80, 0), kAlignRight, kAlignBottom,
                                       ce::kCEItemStateNormal | ce::kCEItemStateDisabled);
    for (unsigned state : {1u, 4u}) {
        CELabelTTFStroke* t = title(b, state);
        EXPECT_EQ(t->getString(), "new");
        EXPECT_EQ(t->getFontName(), "Arial");
        EXPECT_EQ(t->getFontSize(), 9);
        EXPECT_EQ(t->getColor(), colors::red);
        EXPECT_EQ(t->getDimensions(), Size(80, 0));
        EXPECT_EQ(t->getHorizontalAlignment(), kAlignRight);
        EXPECT_EQ(t->getVerticalAlignment(), kAlignBottom);
    }
    // The old label has been replaced, not covered: the normal image still has one child.
    EXPECT_EQ(b->getMenuItem()->getNormalImage()->getChildrenCount(), 1u);
}

TEST_F(CEButtonTest, TheTwoArgumentPositionerMovesEveryState) {
    CEButton* b = button();
    b->setTitleForState("x", ce::kCEItemStateAll);
    b->setIconWithFrameNameForState("icon_a.png", ce::kCEItemStateAll);
    CEMenuItem* item = b->getMenuItem();
    // With an anchor as third argument only the named state moves, so the selected title is still
    // at the centre, (50, 20).
    item->setTitlePositionForState(Point(10, 12), ce::kCEItemStateNormal, Point(0, 0));
    EXPECT_EQ(title(b, 2)->getPosition(), Point(50, 20));
    // Without an anchor the state argument does not limit the call. Although normal is passed, all
    // three titles move, and the anchor (0, 0) set above goes back to the middle. The icon call
    // below behaves the same way.
    item->setTitlePositionForState(Point(30, 12), ce::kCEItemStateNormal);
    item->setIconPositionForState(Point(8, 9), ce::kCEItemStateSelected);
    for (unsigned state : {1u, 2u, 4u}) {
        EXPECT_EQ(title(b, state)->getPosition(), Point(30, 12)) << state;
        EXPECT_EQ(title(b, state)->getAnchorPoint(), Point(0.5f, 0.5f)) << state;
        EXPECT_EQ(item->getIconByState(state)->getPosition(), Point(8, 9)) << state;
    }
}

TEST_F(CEButtonTest, AlignmentAgainstTheItemsEdges) {
    struct Case {
        bool horizontal;
        // Held as an int because horizontal and vertical alignments are different enums; the flag
        // above decides which one it is cast to.
        int alignment;
        float margin;
        float place;   // x or y
        float anchor;  // its x or y
    };
    // Places follow from the 100 by 40 item, with y growing upwards. Left and bottom use the
    // margin itself. Right gives 100 - 6 = 94 and top gives 40 - 4 = 36. The centred cases add the
    // margin to the middle: 50 + 6 = 56 and 20 + 4 = 24. The anchor moves to the matching edge, so
    // the decoration grows inwards from the margin.
    const Case cases[] = {
        {true, kAlignLeft, 6, 6, 0},       {true, kAlignCenter, 6, 56, 0.5f}, {true, kAlignRight, 6, 94, 1},
        {false, kAlignTop, 4, 36, 1},      {false, kAlignVCenter, 4, 24, 0.5f}, {false, kAlignBottom, 4, 4, 0},
    };
    for (const Case& c : cases) {
        CEButton* b = button();
        b->setTitleForState("t", ce::kCEItemStateAll);
        b->setIconWithFrameNameForState("icon_a.png", ce::kCEItemStateNormal);
        if (c.horizontal) {
            b->alignTitleHorForState(static_cast<TextAlignment>(c.alignment), c.margin, ce::kCEItemStateAll);
            b->alignIconHorForState(static_cast<TextAlignment>(c.alignment), c.margin, ce::kCEItemStateNormal);
        } else {
            b->alignTitleVerForState(static_cast<VerticalTextAlignment>(c.alignment), c.margin, ce::kCEItemStateAll);
            b->alignIconVerForState(static_cast<VerticalTextAlignment>(c.alignment), c.margin,
                                    ce::kCEItemStateNormal);
        }
        // Takes the title of the disabled state and the icon of the normal one, so both kinds of
        // decoration go through the same checks. The casts give the list one common element type.
        for (Node* decoration : {static_cast<Node*>(title(b, 4)),
                                 static_cast<Node*>(b->getMenuItem()->getIconByState(1))}) {
            const Point& at = decoration->getPosition();
            const Point& anchor = decoration->getAnchorPoint();
            EXPECT_EQ(c.horizontal ? at.x : at.y, c.place) << c.horizontal << c.alignment;
            EXPECT_EQ(c.horizontal ? at.y : at.x, c.horizontal ? 20 : 50) << "the other axis stays";
            EXPECT_EQ(c.horizontal ? anchor.x : anchor.y, c.anchor);
            EXPECT_EQ(c.horizontal ? anchor.y : anchor.x, 0.5f);
        }
    }
}

TEST_F(CEButtonTest, IconsPerState) {
    CEButton* b = button();
    b->setIconWithFrameNameForState("icon_a.png", ce::kCEItemStateNormal | ce::kCEItemStateSelected);
    // The selected state already has icon_a, so this call must replace it. The child count of 1
    // below shows that the first icon is not left underneath.
    b->getMenuItem()->setIconWithFrameNameForState("icon_b.png", colors::red, ce::kCEItemStateSelected);
    CEMenuItem* item = b->getMenuItem();
    EXPECT_EQ(item->getIconByState(1)->getFrameName(), "icon_a.png");
    EXPECT_EQ(item->getIconByState(1)->getPosition(), Point(50, 20));
    EXPECT_EQ(item->getIconByState(2)->getFrameName(), "icon_b.png");
    EXPECT_EQ(item->getIconByState(2)->getContentSize(), Size(12, 12));
    EXPECT_EQ(item->getIconByState(2)->getColor(), colors::red);
    EXPECT_EQ(item->getIconByState(4), nullptr);
    EXPECT_EQ(item->getNodeByState(2)->getChildrenCount(), 1u);

    // An unknown frame name leaves the state without an icon instead of creating an empty one.
    b->setIconWithFrameNameForState("no_such_icon.png", ce::kCEItemStateDisabled);
    EXPECT_EQ(item->getIconByState(4), nullptr);
    // 3 is two state bits together. A lookup takes exactly one state, so the combination finds no
    // node.
    EXPECT_EQ(item->getNodeByState(3), nullptr);
}

TEST_F(CEButtonTest, TheLookFollowsPressingDisplayStateAndEnabling) {
    CEButton* b = button();
    SpriteMenuItem* item = b->getMenuItem();
    // Returns the first visible image in the order normal, selected, disabled. When a later one is
    // returned, the ones before it are therefore hidden, which is what the checks below rely on.
    auto shown = [item]() -> Node* {
        for (Node* image : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()}) {
            if (image->isVisible()) return image;
        }
        return nullptr;
    };
    EXPECT_EQ(shown(), item->getNormalImage());
    touchDown(kAt);
    step();
    EXPECT_EQ(shown(), item->getSelectedImage());
    touchUp(kAt);
    step();
    EXPECT_EQ(shown(), item->getNormalImage());
    EXPECT_EQ(recorder.senders.size(), 1u);

    // The display state changes the look without a touch and without calling the target; the
    // sender count after the next real tap confirms it.
    b->setDisplayState(2);
    EXPECT_EQ(shown(), item->getSelectedImage());
    b->setDisplayState(4);  // only 2 selects
    EXPECT_EQ(shown(), item->getNormalImage());
    // Calling selected directly gives the pressed look too, so the display state is set back to 1
    // before the disabled look is tested.
    b->selected();
    EXPECT_EQ(shown(), item->getSelectedImage());
    b->setDisplayState(1);

    b->setEnabled(false);
    EXPECT_EQ(shown(), item->getDisabledImage());
    // A disabled button ignores the tap, so the count stays at 1 until it is enabled again.
    tap(kAt);
    EXPECT_EQ(recorder.senders.size(), 1u);
    b->setEnabled(true);
    tap(kAt);
    EXPECT_EQ(recorder.senders.size(), 2u);
}

TEST_F(CEButtonTest, PressedEffects) {
    CEButton* scaling = button(ce::kCEButtonTypeScale);
    touchDown(kAt);
    // The scale changes over several frames, so the test steps 8 frames before it expects the full
    // 1.3, and 40 after release before it expects 1.0.
    stepFrames(8);
    EXPECT_FLOAT_EQ(scaling->getItem()->getScale(), 1.3f);
    touchUp(kAt);
    stepFrames(40);
    EXPECT_FLOAT_EQ(scaling->getItem()->getScale(), 1.0f);
    touchDown(kAt);
    stepFrames(8);
    // Leaving resets the look at once.
    Node* scalingItem = scaling->getItem();
    // Removing the button can drop the last reference to it and its item. The extra retain keeps
    // the item alive so its scale can still be read, and the release below balances it.
    scalingItem->retain();
    scaling->removeFromParent();
    EXPECT_FLOAT_EQ(scalingItem->getScale(), 1.0f);
    scalingItem->release();
    // The touch was still down when its button was removed; it is ended here before the next
    // button is pressed.
    touchCancel(kAt);

    CEButton* darkening = button(ce::kCEButtonTypeDarken);
    touchDown(kAt);
    stepFrames(8);
    EXPECT_EQ(darkening->getItem()->getColor(), Rgb(180, 180, 180));
    // The colour is set on the item, and the picture inside has to show it too, so the darkening
    // must pass from parent to child.
    EXPECT_EQ(darkening->getMenuItem()->getNormalImage()->getDisplayedColor(), Rgb(180, 180, 180));
    touchUp(kAt);
    stepFrames(8);
    EXPECT_EQ(darkening->getItem()->getColor(), colors::white);
    touchDown(kAt);
    stepFrames(8);
    // As with the scaling button, the item is retained so that its colour can be read after the
    // pressed button has left the scene.
    Node* darkeningItem = darkening->getItem();
    darkeningItem->retain();
    darkening->removeFromParent();
    EXPECT_EQ(darkeningItem->getColor(), colors::white);
    darkeningItem->release();
}

TEST_F(CEButtonTest, TheBadgeShowsOnlyANumberOtherThanZero) {
    CEButton* b = button();
    b->setBadgeBgWithDefaultPositionAndFrameName("badge.png");
    Sprite* badge = b->getBadge();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getParent(), b->getItem());
    EXPECT_EQ(badge->getZOrder(), CEButton::kBadgeZOrder);
    // On the 100 by 40 item the default place is 10 in from the right edge and 4 below the top.
    // The label is centred on the 20 by 20 badge, at (10, 10).
    EXPECT_EQ(badge->getPosition(), Point(90, 36));
    EXPECT_FALSE(badge->isVisible());
    EXPECT_EQ(b->getBadgeLabel()->getString(), "0");
    EXPECT_EQ(b->getBadgeLabel()->getPosition(), Point(10, 10));

    b->setBadgeNumber(5);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(b->getBadgeLabel()->getString(), "5");
    // Zero only hides the badge; the label keeps its old text, so the label must not be used to
    // find out the current number.
    b->setBadgeNumber(0);
    EXPECT_FALSE(badge->isVisible());
    EXPECT_EQ(b->getBadgeLabel()->getString(), "5");
    b->setBadgeNumber(12);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(b->getBadgeLabel()->getString(), "12");

    b->setBadgeBgWithPosition(Point(10, 10));
    EXPECT_EQ(badge->getPosition(), Point(10, 10));
    b->setBadgeBgWithFrameName("icon_a.png");  // a second call only changes the picture
    EXPECT_EQ(b->getBadge(), badge);
    EXPECT_EQ(badge->getFrameName(), "icon_a.png");
    // None of the badge calls above may trip an engine assertion, including the second one that
    // changes the picture.
    EXPECT_EQ(AssertState::count(), 0);
}

TEST_F(CEButtonTest, ANumberSetBeforeTheBadgeShowsOnIt) {
    CEButton* b = button();
    // The number and the position are given before there is a badge to show them. Both have to be
    // remembered and applied when setBadgeBgWithFrameName creates it.
    b->setBadgeNumber(3);
    b->setBadgeBgWithPosition(Point(5, 5));
    b->setBadgeBgWithFrameName("badge.png");
    EXPECT_TRUE(b->getBadge()->isVisible());
    EXPECT_EQ(b->getBadge()->getPosition(), Point(5, 5));
    EXPECT_EQ(b->getBadgeLabel()->getString(), "3");
}

TEST_F(CEButtonTest, MissingPartsAreReportedAndTheButtonStillWorks) {
    // Each case holds a function rather than a finished button, so the button is built inside the
    // loop, after the assertion count has been reset.
    struct Case {
        const char* name;
        std::function<CEButton*(Recorder*)> make;
    };
    const Case cases[] = {
        {"no node", [](Recorder* r) { return CEButton::create(nullptr, r, MENU_FN(Recorder::onClick), ce::kCEButtonTypeNormal); }},
        {"unknown frame",
         [](Recorder* r) {
             return CEButton::createWithFrameName("missing.png", r, MENU_FN(Recorder::onClick), ce::kCEButtonTypeScale);
         }},
        {"unknown type",
         [](Recorder* r) {
             return CEButton::create(Sprite::createWithSpriteFrameName("btn_normal.png"), r,
                                     MENU_FN(Recorder::onClick), static_cast<ce::CEButtonType>(9));
         }},
    };
    for (const Case& c : cases) {
        AssertState::reset();
        CEButton* b = c.make(&recorder);
        ASSERT_NE(b, nullptr) << c.name;
        EXPECT_GE(AssertState::count(), 1) << c.name;
        EXPECT_NE(b->getItem(), nullptr) << c.name;
        // The button still has an item, but not one of the CEMenuItem kind, so getMenuItem returns
        // null here and callers cannot use it unchecked.
        EXPECT_EQ(b->getMenuItem(), nullptr) << c.name;
        EXPECT_EQ(b->getContentSize(), Size()) << c.name;
        // These calls have no expectations of their own: on a button without a usable menu item
        // they have to be harmless, as does adding it to the scene.
        b->setTitleForState("ignored", ce::kCEItemStateAll);
        b->setBadgeBgWithFrameName("badge.png");
        b->setBadgeNumber(2);
        runningScene()->addChild(b);
    }
}

TEST_F(CEButtonTest, ALabelButtonIsAsLargeAsItsText) {
    ce::CELabelButton* b = ce::CELabelButton::createWithString("More", 12, colors::yellow, ce::kCEButtonTypeNormal);
    runningScene()->addChild(b);
    const float shortWidth = b->getContentSize().width;
    EXPECT_EQ(b->getContentSize(), b->getLabel()->getContentSize());
    EXPECT_EQ(b->getLabel()->getColor(), colors::yellow);
    EXPECT_EQ(b->getLabel()->getFontName(), "Arial");
    // A new text must resize the label, the item and the button together. If the button kept its
    // old size, its touch area would no longer match the words.
    b->setString("Much more than that");
    EXPECT_GT(b->getContentSize().width, shortWidth);
    EXPECT_EQ(b->getContentSize(), b->getLabel()->getContentSize());
    EXPECT_EQ(b->getItem()->getContentSize(), b->getContentSize());

    // An empty text is not accepted silently: it leaves a log entry naming initWithString.
    ce::CELabelButton::createWithString("", 12, colors::white, ce::kCEButtonTypeNormal);
    EXPECT_TRUE(LogSink::contains("initWithString"));
}

// Grows its item when animated: counts how often the look was set up.
class PulsingBtn : public ce::CEAnimateBtn {
public:
    // Starts without target or callback, since only the look matters here. The reference from new
    // is handed to the autorelease pool, so a caller that needs the button longer must retain it.
    static PulsingBtn* create() {
        PulsingBtn* b = new PulsingBtn();
        b->initWithItem(CEMenuItem::create(Sprite::createWithSpriteFrameName("btn_normal.png"), nullptr, nullptr));
        b->autorelease();
        return b;
    }
    // The two sizes differ in both directions, so the button's size tells which branch ran last.
    void updateItem() override {
        ++updates;
        getItem()->setContentSize(isAnimate() ? Size(120, 50) : Size(100, 40));
    }
    int updates = 0;
};

TEST_F(CEButtonTest, AnAnimatedButtonSetsItsLookUpAgainOnEachEntry) {
    PulsingBtn* b = PulsingBtn::create();
    b->setAnimate(true);
    // Setting the same value again must not rebuild the look, so the count is 1 after both calls.
    b->setAnimate(true);
    EXPECT_EQ(b->updates, 1);
    EXPECT_EQ(b->getContentSize(), Size(120, 50));
    // The item is centred again after it grows: half of 120 by 50 is (60, 25).
    EXPECT_EQ(b->getItem()->getPosition(), Point(60, 25));

    b->retain();  // while it is off the scene
    runningScene()->addChild(b);
    // Entering the scene while animated takes the count from 1 to 3, so the look is rebuilt even
    // though nothing was changed in between.
    EXPECT_EQ(b->updates, 3);
    b->removeFromParentAndCleanup(false);
    b->setAnimate(false);
    runningScene()->addChild(b);
    b->release();
    // Removal, switching the animation off and entering again add just one update in total, from 3
    // to 4, and leave the smaller size in place.
    EXPECT_EQ(b->updates, 4);
    EXPECT_EQ(b->getContentSize(), Size(100, 40));
}

// A screen whose controller is the target of its view's button and forgets it when
// it unloads.
class ShopController : public CEController {
public:
    // Makes the controller the button's target. The button does not belong to the controller, so
    // it can go on taking taps after the controller is gone.
    ShopController(CEView* view, CEButton* buyButton) : CEController(view), buyButton_(buyButton) {
        buyButton_->setTarget(this, MENU_FN(ShopController::onBuy));
    }
    void unload() override {
        // The target is cleared before the base class unloads. Without this the button would keep
        // pointing at a controller that may already be destroyed.
        buyButton_->setTarget(nullptr, nullptr);
        CEController::unload();
    }
    void onBuy(Object*) { ++(*buys_); }
    // The counter lives outside the controller, so the test can read it after the controller has
    // been released. It has to be set before the first tap, because onBuy dereferences the pointer
    // unchecked.
    void countInto(int* buys) { buys_ = buys; }

private:
    CEButton* buyButton_;  // a child of the view
    int* buys_ = nullptr;
};

TEST_F(CEButtonTest, AControllerThatUnloadedIsNeverCalledByItsButton) {
    CEView* view = CEView::create();
    // Created without a target; the controller's constructor supplies it.
    CEButton* buy = CEButton::createWithFrameName("btn_normal.png", nullptr, nullptr, ce::kCEButtonTypeNormal);
    buy->setPosition(kAt);
    view->addChild(buy);
    runningScene()->addChild(view);

    int buys = 0;
    ShopController* controller = new ShopController(view, buy);
    controller->countInto(&buys);
    tap(kAt);
    EXPECT_EQ(buys, 1);

    // unload has to come before release, as it is the step that detaches the button.
    controller->unload();
    controller->release();  // gone; the view lives on in the scene
    tap(kAt);
    EXPECT_EQ(buys, 1);
    EXPECT_EQ(buy->getTarget(), nullptr);
    // The second tap still makes a click, so a button without a target reacts to touches but calls
    // nobody.
    EXPECT_EQ(Recorder::clickSounds(), 2u);
}

}  // namespace
