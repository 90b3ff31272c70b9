/*
 * Drives the check box, the two-look toggle and the sliding panel with taps on screen points, then
 * reads back their state, their layout and what the recording target was called with. The three
 * fixtures build on one another: the first registers the pictures and holds the recorder, the
 * second adds a toggle maker, the third hangs a panel under a holder node. A widget has to be in
 * the running scene before it is tapped. The expected positions follow from the picture sizes
 * registered in the first SetUp.
 */
#include <gtest/gtest.h>

#include <string>

#include "CEButtonTestSupport.h"
#include "ces/CEButton/CECheckBox.h"
#include "ces/CEButton/CEToggleBtn.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Log.h"
#include "engine/menu/ToggleMenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "support/EngineFixture.h"

using namespace engine;
using ce::CECheckBox;
using ce::CELabelTTFStroke;
using ce::CEToggleBtn;
using ce::CEToggleBtnWithItem;
using ces_test::Recorder;
using testing_support::EngineFixture;

namespace {

class CECheckBoxTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The literals in the tests rest on these sizes, 20 by 20 for the box and 40 by 30 for a
        // toggle, so changing one means reworking the expected numbers.
        ces_test::addFrame("checkbox_off.png", 20, 20);
        ces_test::addFrame("checkbox_on.png", 20, 20);
        ces_test::addFrame("toggle_off.png", 40, 30);
        ces_test::addFrame("toggle_on.png", 40, 30);
        ces_test::addFrame("icon.png", 10, 10);
    }

    // Leaving the text out passes nullopt, and then neither look gets a label.
    CECheckBox* box(const std::optional<std::string>& text = std::nullopt) {
        CECheckBox* made = CECheckBox::createWithString(text, "checkbox_off.png", "checkbox_on.png");
        made->setTarget(&recorder, MENU_FN(Recorder::onClick));
        made->setPosition(Point(300, 300));
        runningScene()->addChild(made);
        return made;
    }
    // The screen point of the box picture's centre.
    static Point boxCentre(CECheckBox* b) {
        // 10 is half of the 20 point picture, not half of the item: with a label the item is wider
        // and its middle lies further right.
        return b->getItem()->convertToWorldSpace(Point(10, b->getItem()->getContentSize().height / 2));
    }
    // Index 0 is the unticked look, 1 the ticked one. The casts are unchecked, so they hold only
    // while the item is a ToggleMenuItem with nodes as sub-items.
    static Size lookSize(CECheckBox* b, unsigned index) {
        ToggleMenuItem* toggle = static_cast<ToggleMenuItem*>(b->getItem());
        return static_cast<Node*>(toggle->getSubItems()->objectAtIndex(index))->getContentSize();
    }

    // googletest builds a new fixture for each test, so the counts start from zero.
    Recorder recorder;
};

TEST_F(CECheckBoxTest, WithoutTextItIsJustTheBox) {
    CECheckBox* b = box();
    EXPECT_EQ(b->getContentSize(), Size(20, 20));
    // States are bits: 1 is the unticked look and 2 the ticked one, so 1 | 2 addresses both.
    EXPECT_EQ(b->getLableByState(1), nullptr);
    EXPECT_EQ(b->getLableByState(2), nullptr);
    EXPECT_FALSE(b->isSelected());
}

TEST_F(CECheckBoxTest, TheLabelSitsBesideTheBoxAndTheTickedOneIsGreen) {
    CECheckBox* b = box(std::string("Auto fight"));
    CELabelTTFStroke* off = b->getLableByState(1);
    CELabelTTFStroke* on = b->getLableByState(2);
    ASSERT_NE(off, nullptr);
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(b->getLableByState(4), nullptr);
    EXPECT_EQ(off->getFontName(), "Arial");
    EXPECT_EQ(off->getFontSize(), 10);
    EXPECT_EQ(off->getColor(), colors::white);
    EXPECT_EQ(on->getColor(), colors::green);
    const Size label = off->getContentSize();
    // 22 is the 20 point box plus a gap of 2. A label of 50 by 14 would give a size of 72 by 20
    // and a label position of (22, 8); the anchor makes that the middle of its left edge.
    const Size size(22 + label.width, std::max(20.0f, label.height));
    EXPECT_EQ(b->getContentSize(), size);
    EXPECT_EQ(off->getPosition(), Point(22, size.height * 0.4f));
    EXPECT_EQ(off->getAnchorPoint(), Point(0, 0.5f));
}

TEST_F(CECheckBoxTest, ATapFlipsTheTickAndCallsTheTargetOnce) {
    CECheckBox* b = box();
    tap(boxCentre(b));
    EXPECT_TRUE(b->isSelected());
    ASSERT_EQ(recorder.senders.size(), 1u);
    // The sender is the check box, not the menu item it holds.
    EXPECT_EQ(recorder.senders[0], b);
    EXPECT_EQ(Recorder::clickSounds(), 1u);
    tap(boxCentre(b));
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(recorder.senders.size(), 2u);

    // Setting the tick in code flips the look without calling the target, so the count stays at
    // the 2 that came from the taps.
    b->setSelected(true);
    EXPECT_TRUE(b->isSelected());
    b->setSelected(false);
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(recorder.senders.size(), 2u);
}

TEST_F(CECheckBoxTest, TheBoxKeepsTheSizeOfItsUntickedLook) {
    CECheckBox* b = box(std::string("On"));
    const Size unticked = b->getContentSize();
    b->setTitleForState("A much longer ticked label", 2);
    EXPECT_EQ(b->getContentSize(), unticked);
    // Shows that the ticked look really is wider; without that, the unchanged size of the box
    // would prove nothing.
    EXPECT_GT(lookSize(b, 1).width, unticked.width);
    b->setSelected(true);
    // The inner item takes the size of the look it shows, while the box around it stays as laid
    // out for the unticked one.
    EXPECT_EQ(b->getItem()->getContentSize(), lookSize(b, 1));
    EXPECT_EQ(b->getContentSize(), unticked);
}

TEST_F(CECheckBoxTest, ColourMakesAMissingLabelButLaysNothingOut) {
    CECheckBox* b = box();
    // Of this mask only bit 1 names a look here: 4 matches none, and the ticked look is not asked
    // for, so its label stays null.
    b->setTitleColorForState(colors::yellow, 1 | 4);
    ASSERT_NE(b->getLableByState(1), nullptr);
    EXPECT_EQ(b->getLableByState(1)->getString(), "");
    EXPECT_EQ(b->getLableByState(1)->getColor(), colors::yellow);
    EXPECT_EQ(b->getLableByState(2), nullptr);
    EXPECT_EQ(b->getContentSize(), Size(20, 20));

    // Text, font and size do lay out again.
    b->setTitleSizeForState(14, 1);
    // The label is still empty and adds no width: 20 + 2 + 0 wide, and as high as the box.
    EXPECT_EQ(b->getContentSize(), Size(22, 20));
    b->setTitleForState("Mute", 1 | 2);
    // The ticked label is made only now, by the title call, and starts from its defaults of green
    // and 10 points. The unticked one keeps the 14 it was given before it had a text.
    EXPECT_EQ(b->getLableByState(2)->getColor(), colors::green);
    EXPECT_EQ(b->getLableByState(2)->getFontSize(), 10);
    EXPECT_EQ(b->getLableByState(1)->getFontSize(), 14);
    b->setTitleFontForState("ArialRoundedMTBold", 2);
    EXPECT_EQ(b->getLableByState(2)->getFontName(), "ArialRoundedMTBold");
    // The width comes from the unticked label alone, whatever font the ticked one uses.
    EXPECT_EQ(b->getContentSize().width, 22 + b->getLableByState(1)->getContentSize().width);
}

TEST_F(CECheckBoxTest, MissingFramesAreReported) {
    CECheckBox* b = CECheckBox::createWithString(std::string("x"), "nope.png", "checkbox_on.png");
    ASSERT_NE(b, nullptr);
    EXPECT_GE(AssertState::count(), 1);
    // Even with a picture missing, the returned box must be a node that the scene can take.
    runningScene()->addChild(b);
}

// Derives from the check box fixture for its frames and recorder; googletest does not run the base
// fixture's tests again for it.
class CEToggleBtnTest : public CECheckBoxTest {
protected:
    CEToggleBtn* toggle(Node* parent = nullptr) {
        CEToggleBtn* made = CEToggleBtn::createWithFrameName("toggle_off.png", "toggle_on.png", &recorder,
                                                             MENU_FN(Recorder::onClick), ce::kCEButtonTypeDarken);
        // The tap test aims at this same point.
        made->setPosition(Point(500, 300));
        (parent ? parent : runningScene())->addChild(made);
        return made;
    }
};

TEST_F(CEToggleBtnTest, BothLooksCarryTitlesAndOneLookCanBeAddressed) {
    CEToggleBtn* t = toggle();
    ASSERT_NE(t->getLook(CEToggleBtn::kOff), nullptr);
    // The button type passed at creation decides the class of the looks.
    EXPECT_NE(dynamic_cast<ce::CEDarkenMenuItem*>(t->getLook(CEToggleBtn::kOn)), nullptr);
    // The size is given before there is a title, and the title must still come out at 12 points.
    // Calls without a look index reach both looks.
    t->setTitleSizeForState(12, ce::kCEItemStateAll);
    t->setTitleForState("Sound", ce::kCEItemStateAll);
    t->setIconWithFrameNameForState("icon.png", CEToggleBtn::kOn, ce::kCEItemStateNormal);
    t->alignIconHorForState(kAlignLeft, 3, CEToggleBtn::kOn, ce::kCEItemStateNormal);
    for (unsigned look : {CEToggleBtn::kOff, CEToggleBtn::kOn}) {
        CELabelTTFStroke* title = t->getLook(look)->getTitleByState(ce::kCEItemStateNormal);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), "Sound");
        EXPECT_EQ(title->getFontSize(), 12);
    }
    EXPECT_EQ(t->getLook(CEToggleBtn::kOff)->getIconByState(ce::kCEItemStateNormal), nullptr);
    Sprite* icon = t->getLook(CEToggleBtn::kOn)->getIconByState(ce::kCEItemStateNormal);
    ASSERT_NE(icon, nullptr);
    // 3 is the margin passed to the alignment, 15 half of the 30 point height of the look.
    EXPECT_EQ(icon->getPosition(), Point(3, 15));
    EXPECT_EQ(t->getLook(2), nullptr);
}

TEST_F(CEToggleBtnTest, ATapFlipsItSetSelectedDoesNotCall) {
    CEToggleBtn* t = toggle();
    tap(Point(500, 300));
    EXPECT_TRUE(t->isSelected());
    EXPECT_EQ(recorder.senders.size(), 1u);
    t->setSelected(false);
    EXPECT_FALSE(t->isSelected());
    EXPECT_EQ(recorder.senders.size(), 1u);

    // Clears earlier reports, so that message 0 can only come from the create call below.
    AssertState::reset();
    CEToggleBtn::create(nullptr, Sprite::createWithSpriteFrameName("toggle_on.png"), nullptr, nullptr,
                        ce::kCEButtonTypeNormal);
    ASSERT_FALSE(AssertState::messages().empty());
    EXPECT_EQ(AssertState::messages()[0], "create") << "a look missing is reported where the button is made";
    EXPECT_TRUE(LogSink::contains("ces/CEButton/CEToggleBtn.cpp, function create,"));
}

// A 200 by 100 list with three toggles above it. The third toggle opens and closes the panel, and
// the recorder hears of it through the panel.
class CESlidingPanelTest : public CEToggleBtnTest {
protected:
    void SetUp() override {
        CEToggleBtnTest::SetUp();
        // The panel's parent puts the open panel's left edge at the screen's left edge.
        holder = Node::create();
        runningScene()->addChild(holder);
        list = Node::create();
        list->setContentSize(Size(200, 100));
        third = CEToggleBtn::createWithFrameName("toggle_off.png", "toggle_on.png");
        panel = CEToggleBtnWithItem::createWithToggleBtn(
            CEToggleBtn::createWithFrameName("toggle_off.png", "toggle_on.png"),
            CEToggleBtn::createWithFrameName("toggle_off.png", "toggle_on.png"), third, list);
        panel->setTarget(&recorder, MENU_FN(Recorder::onClick));
        holder->addChild(panel);
        // The panel is anchored at its centre, so with a width of 200 the holder goes to x = 100
        // and the open panel starts at x = 0. The width is known only once the panel is built,
        // which is why this comes last.
        holder->setPosition(Point(panel->getContentSize().width / 2, 200));
    }
    // Worked out anew on each call, because the toggle travels with the panel.
    Point thirdCentre() const { return third->convertToWorldSpace(Point(20, 15)); }

    Node* holder = nullptr;
    Node* list = nullptr;
    CEToggleBtn* third = nullptr;
    CEToggleBtnWithItem* panel = nullptr;
};

TEST_F(CESlidingPanelTest, TheTogglesSitOnTheListsTopEdge) {
    EXPECT_EQ(panel->getContentSize(), Size(200, 130));
    // The toggles stand 43 points apart, 40 of picture and 3 of gap: 87, 130, 173. Their y of 100
    // is the list's height, which makes the panel 130 high.
    EXPECT_EQ(panel->getTogButton1()->boundingBox().origin, Point(87, 100));
    EXPECT_EQ(panel->getTogButton2()->boundingBox().origin, Point(130, 100));
    EXPECT_EQ(third->boundingBox().origin, Point(173, 100));
    EXPECT_EQ(list->boundingBox().origin, Point(0, 0));
    EXPECT_EQ(panel->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(panel->getPosition(), Point());

    // The short form takes the third toggle and the list. With no list, the panel is just as big
    // as that toggle.
    CEToggleBtnWithItem* bare = CEToggleBtnWithItem::createWithToggleBtn(
        CEToggleBtn::createWithFrameName("toggle_off.png", "toggle_on.png"), nullptr);
    EXPECT_EQ(bare->getContentSize(), Size(40, 30));
    EXPECT_EQ(bare->getTogButton3()->getPosition(), Point());
    // The third toggle is required: without it there is no panel, only a log line.
    EXPECT_EQ(CEToggleBtnWithItem::createWithToggleBtn(nullptr, list), nullptr);
    EXPECT_TRUE(LogSink::contains("initWithToggleBtn"));
}

TEST_F(CESlidingPanelTest, ClosingLeavesAStripOfThirtyPointsAndOpeningBringsItBack) {
    // The panel starts open while its toggle is still off, so the first tap turns the toggle on
    // and moves nothing.
    tap(thirdCentre());  // the toggle shows "on": open
    EXPECT_TRUE(third->isSelected());
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(panel->getPositionX(), 0);
    ASSERT_EQ(recorder.senders.size(), 1u);
    EXPECT_EQ(recorder.senders[0], panel);

    tap(thirdCentre());  // closed
    EXPECT_FALSE(third->isSelected());
    EXPECT_FALSE(list->isVisible());
    // 30 - 200 = -170: the panel moves left by its width less the strip.
    EXPECT_EQ(panel->getPositionX(), -170);
    // What stays on screen is the panel's last 30 points, with the third toggle.
    EXPECT_EQ(panel->convertToWorldSpace(Point(170, 0)).x, 0);
    // The toggle's centre was at 173 + 20 = 193 and is now at 23, still on screen and within reach
    // of the next tap.
    EXPECT_GT(thirdCentre().x, 0);
    EXPECT_EQ(recorder.senders.size(), 2u);

    tap(thirdCentre());
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(panel->getPositionX(), 0);
    EXPECT_EQ(recorder.senders.size(), 3u);
}

TEST_F(CESlidingPanelTest, WithoutAListAClickOnlyRunsTheCallback) {
    CEToggleBtn* only = CEToggleBtn::createWithFrameName("toggle_off.png", "toggle_on.png");
    CEToggleBtnWithItem* bare = CEToggleBtnWithItem::createWithToggleBtn(only, nullptr);
    bare->setTarget(&recorder, MENU_FN(Recorder::onClick));
    // Takes the fixture's panel away first, so that the bare one is alone under the holder.
    holder->removeAllChildren();
    holder->addChild(bare);
    tap(only->convertToWorldSpace(Point(20, 15)));
    ASSERT_EQ(recorder.senders.size(), 1u);
    EXPECT_EQ(recorder.senders[0], bare);
    EXPECT_EQ(bare->getPosition(), Point()) << "nothing slides";
    tap(only->convertToWorldSpace(Point(20, 15)));
    EXPECT_EQ(recorder.senders.size(), 2u);
    EXPECT_EQ(bare->getPosition(), Point());
}

TEST_F(CESlidingPanelTest, ShowingInCodeCallsNobody) {
    // Moves the toggle along with the list. As a tap acts on the toggle's new state, the two have
    // to agree for the next tap to reverse what is shown.
    panel->doShowListView(false);
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(third->isSelected());
    EXPECT_EQ(panel->getPositionX(), -170);
    panel->doShowListView(true);
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(third->isSelected());
    EXPECT_EQ(panel->getPositionX(), 0);
    EXPECT_TRUE(recorder.senders.empty());
    EXPECT_EQ(Recorder::clickSounds(), 0u);
}

}  // namespace
