// Progress bars: the nine-slice bar's length rule, the meter's construction, its
// values against the maximum, the preview bar, resizing and the title.

#include <string>

#include <gtest/gtest.h>

#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEProgress/CEProgressBar.h"
#include "engine/base/Log.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/Texture.h"
#include "support/EngineFixture.h"

using namespace engine;
using ce::CEProgress;
using ce::CEProgressBar;

namespace {

// A foreground bar 30 x 10, a background trough 104 x 14 and a highlight strip.
constexpr const char* kForeground = "test_progress_fg.png";
constexpr const char* kBackground = "test_progress_bg.png";
constexpr const char* kHighlight = "test_progress_hl.png";

class CEProgressTest : public testing_support::EngineFixture {
protected:
    // The base class sets up first, then the three frames go into the cache, because the factories
    // look them up by name. They share one texture in separate rows: 0 to 10, 16 to 30 and 32 to
    // 36.
    void SetUp() override {
        EngineFixture::SetUp();
        Texture* texture = Texture::createWithPixelSize(128, 64);
        addFrame(texture, kForeground, Rect(0, 0, 30, 10));
        addFrame(texture, kBackground, Rect(0, 16, 104, 14));
        addFrame(texture, kHighlight, Rect(0, 32, 20, 4));
    }

    static void addFrame(Texture* texture, const char* name, const Rect& rect) {
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(texture, rect), name);
    }

    // The standard meter: background, highlight, preview, bars inset by (1, 1); a
    // full foreground bar is 104 - 2 = 102 long.
    static CEProgress* standardMeter() {
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns one. Null can therefore come back, and each caller checks for it.
        CEProgress* progress = CEProgress::createWithFrameNames(kForeground, kBackground, kHighlight, true);
        EXPECT_NE(progress, nullptr);
        return progress;
    }

    // The width a bar takes on screen.
    static float shownWidth(const CEProgressBar* bar) {
        return bar->isVisible() ? bar->getContentSize().width * bar->getScaleX() : 0;
    }
};

// ---- the bar ---------------------------------------------------------------------

TEST_F(CEProgressTest, BarLengthStretchesOrSqueezesBelowTwoThirdsOfTheFrame) {
    // For a visible bar contentWidth times scaleX is the length asked for: 10 is a 20-point bar at
    // half scale, 45 a 45-point bar at full scale. Squeezing starts only below 20.
    struct Case {
        float length;
        float contentWidth;
        float scaleX;
        bool visible;
        int asserts;
    };
    // Two thirds of the 30-point frame: a 20-point nine-slice at the least.
    const Case cases[] = {
        {10, 20, 0.5f, true, 0},  // squeezed
        {20, 20, 1, true, 0},
        {45, 45, 1, true, 0},  // stretched
        {0, 30, 1, false, 0},  // hidden, size untouched
        {-5, 30, 1, false, 1},  // reported, taken as 0
    };
    for (const Case& c : cases) {
        AssertState::reset();
        // A new bar for each case, because the hidden cases expect the frame's own width of 30,
        // which an earlier length would have changed.
        CEProgressBar* bar = CEProgressBar::createWithSpriteFrameName(kForeground);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getLength(), 30);
        EXPECT_EQ(bar->getAnchorPoint(), Point(0, 0));
        bar->setLength(c.length);
        EXPECT_EQ(bar->getContentSize(), Size(c.contentWidth, 10)) << c.length;
        EXPECT_EQ(bar->getScaleX(), c.scaleX) << c.length;
        EXPECT_EQ(bar->isVisible(), c.visible) << c.length;
        // A negative length reads back as 0, so the owner never gets the refused value.
        EXPECT_EQ(bar->getLength(), c.length < 0 ? 0 : c.length);
        EXPECT_EQ(AssertState::count(), c.asserts) << c.length;
    }
}

TEST_F(CEProgressTest, BarShownAgainAsItsOwnerLastAsked) {
    CEProgressBar* bar = CEProgressBar::createWithSpriteFrameName(kForeground);
    ASSERT_NE(bar, nullptr);
    bar->setLength(0);
    EXPECT_FALSE(bar->isVisible());
    // Two things decide whether the bar shows: the owner's wish and a length above 0. They are
    // kept apart, so an empty bar comes back by itself when it gets a length.
    EXPECT_TRUE(bar->getWantVisible()) << "a length of 0 does not change what the owner asked";
    bar->setLength(15);
    EXPECT_TRUE(bar->isVisible());

    bar->setVisible(false);
    bar->setLength(0);
    // The length goes through 0 and up again while the owner wants the bar hidden. A bar that
    // simply showed itself for a length above 0 would fail here.
    bar->setLength(25);
    EXPECT_FALSE(bar->isVisible()) << "hidden by its owner, a length does not show it";
    // The length of 25 was kept meanwhile, so the owner's wish alone is enough to show the bar.
    bar->setVisible(true);
    EXPECT_TRUE(bar->isVisible());
}

TEST_F(CEProgressTest, BarWithoutAFrameIsNone) {
    AssertState::reset();
    // An empty name counts as a caller's mistake and is asserted; a name that is not in the cache
    // only gives null. The count staying at 1 tells the two apart.
    EXPECT_EQ(CEProgressBar::createWithSpriteFrameName(""), nullptr);
    EXPECT_EQ(AssertState::count(), 1);
    EXPECT_TRUE(LogSink::contains("Assert failed: spriteFrameName must be non-NULL"));
    EXPECT_EQ(CEProgressBar::createWithSpriteFrameName("no_such_frame.png"), nullptr);
    EXPECT_EQ(AssertState::count(), 1) << "an unknown frame is not a programming error";
}

// ---- construction ------------------------------------------------------------------

TEST_F(CEProgressTest, StandardMeterStacksItsBarsInsideTheBackground) {
    CEProgress* progress = standardMeter();
    ASSERT_NE(progress, nullptr);
    // The meter takes its size from the background frame, while the total length is that of the
    // room inside the inset: 104 less 1 on either side.
    EXPECT_EQ(progress->getContentSize(), Size(104, 14));
    EXPECT_EQ(progress->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_FALSE(progress->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(progress->getTotalLength(), 102);
    EXPECT_EQ(progress->getBarMaxValue(), 100);
    EXPECT_FLOAT_EQ(progress->getTitleSize(), 6);

    // Drawn bottom to top: background, preview, foreground, highlight.
    Array* children = progress->getChildren();
    // Fatal, because the lines below index the children and use what they get.
    ASSERT_EQ(children->count(), 4u);
    EXPECT_EQ(children->objectAtIndex(0), progress->getBackgroundBar());
    EXPECT_EQ(children->objectAtIndex(1), progress->getPreviewBar());
    EXPECT_EQ(children->objectAtIndex(2), progress->getForegroundBar());
    EXPECT_EQ(children->objectAtIndex(3), progress->getHighlightBar());
    // Both bars start empty and hidden, as no value has been set yet; their corner is the inset.
    for (CEProgressBar* bar : {progress->getPreviewBar(), progress->getForegroundBar()}) {
        EXPECT_EQ(bar->getPosition(), Point(1, 1));
        EXPECT_EQ(bar->getLength(), 0);
        EXPECT_FALSE(bar->isVisible());
    }
    // The strip is 4 high and the background 14, so at 14 - 4 = 10 their top edges meet. It spans
    // the full 104, not the inset 102.
    EXPECT_EQ(progress->getHighlightBar()->getPosition(), Point(0, 10));
    EXPECT_EQ(progress->getHighlightBar()->getLength(), 104);
}

TEST_F(CEProgressTest, ShortFormsHaveNoHighlightNoPreviewAndNoInset) {
    CEProgress* progress = CEProgress::createWithFrameNames(kForeground, kBackground);
    ASSERT_NE(progress, nullptr);
    // Without the inset the bars may use the whole background, hence 104 here against 102 for the
    // standard meter.
    EXPECT_EQ(progress->getBarOffset(), Point(0, 0));
    EXPECT_EQ(progress->getTotalLength(), 104);
    EXPECT_EQ(progress->getHighlightBar(), nullptr);
    EXPECT_EQ(progress->getPreviewBar(), nullptr);
    progress->setPreProgressWithValue(50);  // no preview bar: only the value is kept
    // Callers may set a preview value without knowing whether the meter has a preview bar.
    EXPECT_EQ(progress->getCurPreProgressValue(), 50);
}

TEST_F(CEProgressTest, MeterNeedsItsForegroundFrame) {
    AssertState::reset();
    EXPECT_EQ(CEProgress::createWithFrameNames("", kBackground), nullptr);
    EXPECT_TRUE(LogSink::contains("Assert failed: intWithFrameNames"));
    // A background that is named but not found fails the whole meter. Only leaving the name out
    // gives a meter without one, as in the test of the foreground alone further down.
    EXPECT_EQ(CEProgress::createWithFrameNames(kForeground, "no_such_frame.png"), nullptr);
}

// ---- values ------------------------------------------------------------------------

TEST_F(CEProgressTest, ValuesFillTheBarAgainstTheMaximum) {
    CEProgress* progress = standardMeter();
    ASSERT_NE(progress, nullptr);
    CEProgressBar* bar = progress->getForegroundBar();
    CEProgressBar* preview = progress->getPreviewBar();

    // Length is value / maximum x total length, with a maximum of 100 at first: 50 / 100 x 102 =
    // 51, and for the preview 80 / 100 x 102 = 81.6.
    progress->setProgressWithValue(50);
    EXPECT_FLOAT_EQ(bar->getLength(), 51) << "half of 102";
    EXPECT_TRUE(bar->isVisible());
    progress->setPreProgressWithValue(80);
    EXPECT_FLOAT_EQ(preview->getLength(), 81.6f);

    // A new maximum sets both bars again against it.
    progress->setProgressWithValue(50, 200);
    // The maximum is shared, so giving a new one with either value changes both bars: 50 / 200 x
    // 102 = 25.5 and, for the untouched preview value, 80 / 200 x 102 = 40.8.
    EXPECT_EQ(progress->getBarMaxValue(), 200);
    EXPECT_FLOAT_EQ(bar->getLength(), 25.5f) << "a quarter";
    EXPECT_FLOAT_EQ(preview->getLength(), 40.8f) << "the preview against 200";
    // The same from the preview's side: the foreground keeps its value of 50 and shrinks to 50 /
    // 400 x 102 = 12.75.
    progress->setPreProgressWithValue(100, 400);
    EXPECT_FLOAT_EQ(bar->getLength(), 12.75f);
    EXPECT_FLOAT_EQ(preview->getLength(), 25.5f);

    // A percentage is turned into a value and stored, unlike a rate: 50 percent of the maximum of
    // 400 is 200.
    progress->setProgressWithPercent(50);
    EXPECT_EQ(progress->getCurProgressValue(), 200);
    EXPECT_FLOAT_EQ(bar->getLength(), 51);
    progress->setPreProgressWithPercent(100);
    EXPECT_FLOAT_EQ(preview->getLength(), 102);
}

TEST_F(CEProgressTest, RatesAreCutToTheBarAndLeaveTheValues) {
    CEProgress* progress = standardMeter();
    ASSERT_NE(progress, nullptr);
    CEProgressBar* bar = progress->getForegroundBar();
    progress->setProgressWithValue(30);

    AssertState::reset();
    // A rate sets the length directly, with 1 as a full bar. Too high a rate is cut without a
    // report, a negative one is cut to 0 and reported.
    progress->setProgressWithRate(1.5f);
    EXPECT_FLOAT_EQ(bar->getLength(), 102) << "full";
    EXPECT_EQ(AssertState::count(), 0);
    progress->setProgressWithRate(-0.5f);
    EXPECT_EQ(bar->getLength(), 0);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(AssertState::count(), 1) << "a negative rate is reported";
    EXPECT_EQ(progress->getCurProgressValue(), 30) << "rates leave the stored value";

    // The same value again does nothing, even though the bar shows otherwise now.
    progress->setProgressWithValue(30);
    EXPECT_EQ(bar->getLength(), 0);
    // Going from 30 to 0 is a change, so the bar is set from its value again. After a rate, only a
    // value different from the stored one brings the bar back in line.
    progress->setProgressWithValue(0);
    EXPECT_FALSE(bar->isVisible());
    progress->setProgressWithValue(10);
    EXPECT_TRUE(bar->isVisible()) << "shown again above 0";
    // 10 / 100 x 102 = 10.2.
    EXPECT_FLOAT_EQ(bar->getLength(), 10.2f);
}

TEST_F(CEProgressTest, MaximumOfZeroGivesEmptyBars) {
    CEProgress* progress = standardMeter();
    ASSERT_NE(progress, nullptr);
    progress->setPreProgressWithValue(40);
    // With a maximum of 0 there is no fraction to work out, so the bars are empty instead of
    // getting the result of a division by zero. The preview, 40.8 long until now, is emptied by
    // the same call.
    progress->setProgressWithValue(70, 0);
    EXPECT_EQ(progress->getForegroundBar()->getLength(), 0);
    EXPECT_EQ(progress->getPreviewBar()->getLength(), 0);
    // The maximum stays 0 for later calls that do not give one, so neither new value shows until a
    // maximum above 0 is set.
    progress->setProgressWithValue(90);
    progress->setPreProgressWithValue(20);
    EXPECT_EQ(progress->getForegroundBar()->getLength(), 0);
    EXPECT_EQ(progress->getPreviewBar()->getLength(), 0);
}

// ---- resizing ----------------------------------------------------------------------

TEST_F(CEProgressTest, ResizedMeterKeepsTheFractionsShown) {
    CEProgress* progress = standardMeter();
    ASSERT_NE(progress, nullptr);
    // Set before resizing, so that there is a label whose position can be checked afterwards.
    progress->setTitle("HP");
    progress->setProgressWithValue(50);
    progress->setPreProgressWithValue(25);

    // The setter takes the outer length of the meter, but the getter returns the room inside the
    // inset: 208 in, 206 out. Passing the getter's result back to the setter would shrink the
    // meter by 2 each time.
    progress->setTotalLength(208);
    EXPECT_EQ(progress->getTotalLength(), 206);
    // Both bars are worked out again from their fractions: 50 / 100 x 206 = 103 and 25 / 100 x 206
    // = 51.5.
    EXPECT_FLOAT_EQ(progress->getForegroundBar()->getLength(), 103) << "still half full";
    EXPECT_FLOAT_EQ(progress->getPreviewBar()->getLength(), 51.5f);
    EXPECT_EQ(progress->getBackgroundBar()->getLength(), 208);
    EXPECT_EQ(progress->getHighlightBar()->getLength(), 208);
    EXPECT_EQ(progress->getContentSize(), Size(208, 14));
    EXPECT_EQ(progress->getTitleLabel()->getPosition(), Point(104, 7)) << "the title is centred again";

    // A negative length is taken as 0, and the inset does not push the inner length below 0
    // either.
    progress->setTotalLength(-10);
    EXPECT_EQ(progress->getTotalLength(), 0);
    EXPECT_EQ(progress->getForegroundBar()->getLength(), 0);
    EXPECT_FALSE(progress->getBackgroundBar()->isVisible());
}

TEST_F(CEProgressTest, ForegroundAloneShowsNothingUntilItGetsALength) {
    CEProgress* progress = CEProgress::createWithFrameNames(kForeground);
    ASSERT_NE(progress, nullptr);
    // The length comes from the background, not from the foreground's own 30 points, so without a
    // background it is 0 until setTotalLength gives one.
    EXPECT_EQ(progress->getTotalLength(), 0);
    EXPECT_EQ(progress->getContentSize(), Size(0, 0));
    EXPECT_EQ(progress->getChildrenCount(), 1u);
    // Even a full rate fills nothing here, since any fraction of a total length of 0 is 0.
    progress->setProgressWithRate(1);
    EXPECT_FALSE(progress->getForegroundBar()->isVisible());

    progress->setTotalLength(100);
    EXPECT_EQ(progress->getTotalLength(), 100);
    // The height comes from the foreground frame. With no inset the total length is exactly the
    // 100 given, so the value 40 below is 40 points long.
    EXPECT_EQ(progress->getContentSize(), Size(100, 10));
    progress->setProgressWithValue(40);
    EXPECT_TRUE(progress->getForegroundBar()->isVisible());
    EXPECT_FLOAT_EQ(progress->getForegroundBar()->getLength(), 40);
}

// ---- title and colours -------------------------------------------------------------

TEST_F(CEProgressTest, TitleIsMadeOnceAndFollowsItsSettings) {
    CEProgress* progress = standardMeter();
    ASSERT_NE(progress, nullptr);
    progress->setTitleColor(Rgb(255, 0, 0));  // kept for the label to come
    progress->setTitle("12/40");
    // The checks after the second setTitle go on using this pointer, which works because the label
    // is changed in place and not made anew.
    ce::CELabelTTFStroke* label = progress->getTitleLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "12/40");
    EXPECT_EQ(label->getFontName(), "Arial");
    EXPECT_FLOAT_EQ(label->getFontSize(), 6);
    EXPECT_EQ(label->getColor(), Rgb(255, 0, 0));
    // The middle of the 104 x 14 meter.
    EXPECT_EQ(label->getPosition(), Point(52, 7));
    EXPECT_EQ(label->getParent(), progress);

    progress->setTitle("13/40");
    EXPECT_EQ(progress->getTitleLabel(), label);
    EXPECT_EQ(progress->getTitle(), "13/40");
    EXPECT_EQ(label->getString(), "13/40");
    // With the label made, each of these settings must reach it at once, without another setTitle.
    progress->setTitleFont("ArialRoundedMTBold");
    progress->setTitleSize(9);
    progress->setTitleColor(Rgb(0, 255, 0));
    EXPECT_EQ(label->getFontName(), "ArialRoundedMTBold");
    EXPECT_EQ(label->getFontSize(), 9);
    EXPECT_EQ(label->getColor(), Rgb(0, 255, 0));

    // Each colour goes to its own bar; two different ones show that the setters are not mixed up.
    progress->setProgressColor(Rgb(10, 20, 30));
    progress->setPreProgressColor(Rgb(40, 50, 60));
    EXPECT_EQ(progress->getForegroundBar()->getColor(), Rgb(10, 20, 30));
    EXPECT_EQ(progress->getPreviewBar()->getColor(), Rgb(40, 50, 60));
}

}  // namespace
