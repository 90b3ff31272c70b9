/*
 * Drives a number spinner through simulated touches on the running scene and checks its number,
 * its label and the values its owner is told of. A short tap changes the number by one when
 * released, while a button held down starts a repetition that speeds up until it reaches a bound,
 * the touch slides off or new bounds are set. The two ways differ at the minimum: a tap on minus
 * wraps to the maximum, holding it does not. Touch points are fixed screen positions, so they
 * depend on the spinner's size and place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CENumSpinner/CENumSpinner.h"
#include "engine/base/Log.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;
using ce::CENumSpinner;
using testing_support::EngineFixture;
using testing_support::kFrame;

namespace {

// The screen that owns the spinner: it writes down every value it is told of.
class Owner : public Object {
public:
    // The value is read from the sender during the call, so the record also proves that the
    // spinner has its new number before it tells its target. The cast relies on the spinner
    // passing itself as sender.
    void changed(Object* sender) { values.push_back(static_cast<CENumSpinner*>(sender)->getCurValue()); }
    std::vector<int> values;
};

MenuItem* button(const Size& size) {
    MenuItem* item = MenuItem::create();
    item->setContentSize(size);
    return item;
}

// Buttons 30 × 30 around a number field of 60 × 30: the spinner is 130 × 30,
// centred on the screen's (480, 320).
const Point kMinus(430, 320);
// The spinner's left edge is at 480 - 65 = 415. Minus covers 415 to 445, the number 450 to 510 and
// plus 515 to 545, with a gap of 5 between them, hence the centres 430, 480 and 530. Changing a
// size in addSpinner means moving these points too.
const Point kNumber(480, 320);
const Point kPlus(530, 320);
const Point kAway(480, 500);

class CENumSpinnerTest : public EngineFixture {
protected:
    CENumSpinner* addSpinner(int minValue, int maxValue, int value) {
        Node* background = Node::create();
        background->setContentSize(Size(60, 30));
        CENumSpinner* spinner =
            CENumSpinner::createWithValue(minValue, maxValue, button(Size(30, 30)), button(Size(30, 30)), background);
        // The factory takes bounds but no number and starts at the minimum, so the wanted number
        // is set here.
        spinner->setSpinnerWithValue(minValue, maxValue, value);
        spinner->setTarget(&owner, MENU_FN(Owner::changed));
        spinner->setPosition(Point(480, 320));
        runningScene()->addChild(spinner);
        return spinner;
    }
    // Holds a button for `seconds` of frames.
    void hold(const Point& at, float seconds) {
        // The touch is left down on return, and the caller has to lift it or move it away. The
        // time is cut down to whole frames.
        touchDown(at);
        stepFrames(static_cast<int>(seconds / kFrame));
    }
    static std::string shown(CENumSpinner* spinner) { return spinner->getNumberLabel()->getString(); }

    Owner owner;
};

TEST_F(CENumSpinnerTest, TheButtonsSitBesideTheNumberWithAGapEachSide) {
    Node* background = Node::create();
    background->setContentSize(Size(60, 20));
    MenuItem* minus = button(Size(30, 40));
    MenuItem* plus = button(Size(24, 30));
    CENumSpinner* spinner = CENumSpinner::createWithValue(3, 1, minus, plus, background);
    ASSERT_NE(spinner, nullptr);
    // The maximum is raised to the minimum; the number starts there.
    EXPECT_EQ(spinner->getMaxValue(), 3);
    EXPECT_EQ(spinner->getCurValue(), 3);
    EXPECT_EQ(shown(spinner), "3");
    EXPECT_EQ(spinner->getNumberLabel()->getFontName(), "ArialRoundedMTBold");
    EXPECT_FLOAT_EQ(spinner->getNumberLabel()->getFontSize(), 16);

    // Three different heights show that the tallest part, 40, sets the height and that the others
    // are centred on y = 20. The number field lies in a holder node, so its place is read from the
    // parent: 30 + 5 + 30 = 65 is its centre.
    EXPECT_EQ(spinner->getContentSize(), Size(30 + 60 + 24 + 10, 40));
    EXPECT_EQ(spinner->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_FALSE(spinner->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(minus->getPosition(), Point(15, 20));
    EXPECT_EQ(background->getParent()->getPosition(), Point(30 + 30 + 5, 20));
    EXPECT_EQ(plus->getPosition(), Point(124 - 12, 20));
    EXPECT_EQ(spinner->getNumberLabel()->getPosition(), Point(30, 10));
}

TEST_F(CENumSpinnerTest, MissingNodesMakeNoSpinner) {
    AssertState::reset();
    EXPECT_EQ(CENumSpinner::createWithValue(1, 10, button(Size(30, 30)), nullptr, Node::create()), nullptr);
    EXPECT_EQ(AssertState::count(), 1);
}

TEST_F(CENumSpinnerTest, ATapMovesTheNumberByOne) {
    struct Case {
        const char* name;
        int minValue, maxValue, value;
        Point at;
        int after;
        std::vector<int> told;
    };
    // The last column lists each value the owner is told of; it is empty where the number does not
    // change. Wrapping goes one way: minus at 1 gives 10, but plus at 10 stays there.
    const Case cases[] = {
        {"plus", 1, 10, 5, kPlus, 6, {6}},
        {"minus", 1, 10, 5, kMinus, 4, {4}},
        {"minus at the minimum wraps", 1, 10, 1, kMinus, 10, {10}},
        {"plus at the maximum stays", 1, 10, 10, kPlus, 10, {}},
        {"the number is no button", 1, 10, 5, kNumber, 5, {}},
        {"negative bounds", -5, -1, -5, kMinus, -1, {-1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One owner serves every case, so its record starts empty each time. The spinner is taken
        // off the scene at the end, or the next one would lie on the same spot and both could be
        // under the tap.
        owner.values.clear();
        CENumSpinner* spinner = addSpinner(c.minValue, c.maxValue, c.value);
        tap(c.at);
        EXPECT_EQ(spinner->getCurValue(), c.after);
        EXPECT_EQ(shown(spinner), std::to_string(c.after));
        EXPECT_EQ(owner.values, c.told);
        spinner->removeFromParent();
    }
}

TEST_F(CENumSpinnerTest, HoldingPlusClimbsFasterAndFasterToTheMaximum) {
    CENumSpinner* spinner = addSpinner(1, 60, 1);
    touchDown(kPlus);
    // Nothing before the repetition starts after 0.3 s ...
    stepFrames(static_cast<int>(0.28f / kFrame));
    // The hold time counts from the start of the repetition, not from the touch, so it is still
    // zero after 0.28 s.
    EXPECT_EQ(spinner->getHoldTime(), 0);

    // ... and nothing in its first 0.4 s, while each step is below 1; then jumps
    // of one, later of more.
    std::vector<float> changedAt;
    std::vector<int> jumps;
    int last = 1;
    // The frame limit ends the loop if the maximum is never reached; the assertion after it then
    // fails instead of the test hanging.
    for (int frame = 0; frame < 64 * 10 && spinner->getCurValue() < 60; ++frame) {
        step();
        if (spinner->getCurValue() != last) {
            jumps.push_back(spinner->getCurValue() - last);
            last = spinner->getCurValue();
            changedAt.push_back(spinner->getHoldTime());
        }
    }
    ASSERT_EQ(spinner->getCurValue(), 60);
    ASSERT_GE(changedAt.size(), 3u);
    EXPECT_GT(changedAt.front(), 0.4f);
    EXPECT_LT(changedAt.front(), 0.6f);
    EXPECT_EQ(jumps.front(), 1);
    EXPECT_GE(jumps.back(), 2);
    // The owner is told once for each frame in which the number changed, not once for each unit: a
    // jump of 2 is one call.
    EXPECT_EQ(owner.values.size(), changedAt.size());
    EXPECT_EQ(owner.values.back(), 60);

    // The step past the maximum ended the repetition; the release is not a tap.
    stepFrames(16);
    // The finger is still down here. A hold time that stands still over 64 more frames shows that
    // the repetition itself has ended.
    const float heldFor = spinner->getHoldTime();
    stepFrames(64);
    EXPECT_EQ(spinner->getHoldTime(), heldFor);
    touchUp(kPlus);
    step();
    EXPECT_EQ(spinner->getCurValue(), 60);
    EXPECT_EQ(owner.values.size(), changedAt.size());
}

TEST_F(CENumSpinnerTest, HoldingMinusStopsAtTheMinimumWithoutWrapping) {
    CENumSpinner* spinner = addSpinner(1, 10, 1);
    hold(kMinus, 2);
    touchUp(kMinus);
    step();
    // A release taken as a tap would have wrapped the number from 1 to 10, so this covers the
    // repetition and the release together.
    EXPECT_EQ(spinner->getCurValue(), 1);
    EXPECT_TRUE(owner.values.empty());

    // From the top, the first small step already lowers the number by one.
    owner.values.clear();
    spinner->setSpinnerWithValue(1, 10, 10);
    touchDown(kMinus);
    ASSERT_TRUE(runUntil([&] { return spinner->getHoldTime() > 0; }));
    // Downwards the number changes as soon as the hold time is above zero, whereas upwards the
    // first change takes more than 0.4 s. After the release it is still 9, not 8, so no tap was
    // added.
    EXPECT_EQ(spinner->getCurValue(), 9);
    touchUp(kMinus);
    step();
    EXPECT_EQ(spinner->getCurValue(), 9);
}

TEST_F(CENumSpinnerTest, SlidingOffAHeldButtonStopsWithoutATap) {
    struct Case {
        const char* name;
        float heldBeforeSliding;
    };
    // Before the repetition began, and while it runs.
    const Case cases[] = {{"before", 0.1f}, {"during", 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CENumSpinner* spinner = addSpinner(1, 100, 1);
        hold(kPlus, c.heldBeforeSliding);
        touchMove(kAway);
        step();
        // In the second case the number has already climbed, so the values just after sliding off
        // are the reference. The owner's record is not cleared between cases, which is why counts
        // are compared.
        const int value = spinner->getCurValue();
        const size_t told = owner.values.size();
        stepFrames(64 * 2);
        touchUp(kAway);
        step();
        EXPECT_EQ(spinner->getCurValue(), value);
        EXPECT_EQ(owner.values.size(), told);
        spinner->removeFromParent();
    }
}

TEST_F(CENumSpinnerTest, NewBoundsClampTheNumberAndTellNobody) {
    struct Case {
        int minValue, maxValue, value;
        int expectedMax, expectedValue;
    };
    // The maximum is corrected before the number is clamped: 5 to 3 becomes 5 to 5, and 9 then
    // becomes 5. One spinner runs through all the cases, so each call must replace the bounds of
    // the one before.
    const Case cases[] = {
        {1, 10, 7, 10, 7},
        {1, 10, -3, 10, 1},
        {1, 10, 99, 10, 10},
        {5, 3, 9, 5, 5},  // a maximum below the minimum is raised to it
    };
    CENumSpinner* spinner = addSpinner(0, 100, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minValue << ".." << c.maxValue << " at " << c.value);
        spinner->setSpinnerWithValue(c.minValue, c.maxValue, c.value);
        EXPECT_EQ(spinner->getMinValue(), c.minValue);
        EXPECT_EQ(spinner->getMaxValue(), c.expectedMax);
        EXPECT_EQ(spinner->getCurValue(), c.expectedValue);
        EXPECT_EQ(shown(spinner), std::to_string(c.expectedValue));
    }
    EXPECT_TRUE(owner.values.empty());

    // New bounds also end a repetition in progress.
    spinner->setSpinnerWithValue(1, 100, 1);
    hold(kPlus, 1.5f);
    // The bounds are the same as before, yet the call still ends the repetition and sets the
    // number back to 1, even though the finger stays on the button.
    spinner->setSpinnerWithValue(1, 100, 1);
    stepFrames(64);
    EXPECT_EQ(spinner->getCurValue(), 1);
    touchUp(kPlus);
}

TEST_F(CENumSpinnerTest, AnOwnerThatUnloadedIsNeverCalled) {
    auto* gone = new Owner();
    CENumSpinner* spinner = addSpinner(1, 10, 5);
    spinner->setTarget(gone, MENU_FN(Owner::changed));
    // The owner unloads: it takes itself off the spinner, then goes.
    spinner->setTarget(nullptr, nullptr);
    // The target is cleared while the owner still exists; after this release the spinner must hold
    // no pointer to it.
    gone->release();

    tap(kPlus);
    hold(kPlus, 2);
    touchUp(kPlus);
    step();
    // The tap brings 5 to 6, and going beyond 6 takes the repetition, so both ways keep working
    // without a target.
    EXPECT_GT(spinner->getCurValue(), 6);
}

}  // namespace
