/*
 * Turns values into bar lengths: a value is divided by the shared maximum, the rate is limited to
 * 0 to 1, and the rate times totalLength_ becomes the length of a bar. Value and percent setters
 * store a value before they draw, while the rate setters only draw. Resizing works on the lengths
 * shown and not on the stored values. The parts are optional apart from the foreground, so the
 * code checks the others before use.
 */
#include "ces/CEProgress/CEProgress.h"

#include <algorithm>

#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEProgress/CEProgressBar.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"

namespace ce {

namespace {

// The default inset of bars inside their background, when a highlight is asked for.
const engine::Point kDefaultBarOffset(1, 1);
// The title's size against the bar's height.
constexpr float kTitleSizeRatio = 0.6f;
// Where the highlight strip sits on the meter.
const engine::Point kHighlightPosition(0, 10);

// 30 of 120 gives 0.25; the test for 0 keeps the division from running with an empty maximum.
float rateOf(float value, float maxValue) { return maxValue == 0 ? 0 : value / maxValue; }

}  // namespace

CEProgress* CEProgress::createWithFrameNames(const std::string& foregroundFrame, const std::string& backgroundFrame,
                                             const std::string& highlightFrame, bool withPreview,
                                             const engine::Point& barOffset) {
    CEProgress* progress = new CEProgress();
    return engine::autoreleased(
        progress, progress->intWithFrameNames(foregroundFrame, backgroundFrame, highlightFrame, withPreview, barOffset));
}

CEProgress* CEProgress::createWithFrameNames(const std::string& foregroundFrame, const std::string& backgroundFrame,
                                             const std::string& highlightFrame, bool withPreview) {
    return createWithFrameNames(foregroundFrame, backgroundFrame, highlightFrame, withPreview, kDefaultBarOffset);
}

CEProgress* CEProgress::createWithFrameNames(const std::string& foregroundFrame, const std::string& backgroundFrame) {
    return createWithFrameNames(foregroundFrame, backgroundFrame, std::string(), false, engine::Point());
}

CEProgress* CEProgress::createWithFrameNames(const std::string& foregroundFrame) {
    return createWithFrameNames(foregroundFrame, std::string());
}

bool CEProgress::intWithFrameNames(const std::string& foregroundFrame, const std::string& backgroundFrame,
                                   const std::string& highlightFrame, bool withPreview,
                                   const engine::Point& barOffset) {
    if (!Layer::init()) return false;
    // With the anchor respected and set to the middle, the meter's position means its centre.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setPosition(engine::Point());
    setContentSize(engine::Size());
    barOffset_ = barOffset;

    if (!backgroundFrame.empty()) {
        background_ = CEProgressBar::createWithSpriteFrameName(backgroundFrame);
        if (!background_) return false;
        addChild(background_);
        // A background of 200 with an inset of 1 leaves 198 for a full bar. Without a background
        // totalLength_ stays 0, and so does the length for each rate, until setTotalLength is
        // called.
        totalLength_ = std::max(0.0f, background_->getLength() - 2 * barOffset_.x);
        setContentSize(background_->getContentSize());
    }

    ENGINE_ASSERT(!foregroundFrame.empty(), "intWithFrameNames");
    if (foregroundFrame.empty()) return false;
    if (withPreview) {
        // Added before the foreground, and from the same frame, so the preview shows only where it
        // reaches further than the foreground bar.
        preview_ = CEProgressBar::createWithSpriteFrameName(foregroundFrame);
        if (!preview_) return false;
        preview_->setPosition(barOffset_);
        preview_->setLength(0);
        addChild(preview_);
    }
    foreground_ = CEProgressBar::createWithSpriteFrameName(foregroundFrame);
    if (!foreground_) return false;
    foreground_->setPosition(barOffset_);
    // A new bar has its picture's width; 0 matches the initial value.
    foreground_->setLength(0);
    // Setting the length to 0 leaves the bar's content size alone, so its height can still be read
    // here. A height of 20 gives a title size of 12.
    titleSize_ = foreground_->getContentSize().height * kTitleSizeRatio;
    addChild(foreground_);

    if (!highlightFrame.empty()) {
        highlight_ = CEProgressBar::createWithSpriteFrameName(highlightFrame);
        if (!highlight_) return false;
        highlight_->setPosition(kHighlightPosition);
        // Without a background the highlight keeps its picture's width until setTotalLength.
        if (background_) highlight_->setLength(background_->getLength());
        addChild(highlight_);
    }
    return true;
}

// ---- title

engine::Point CEProgress::centre() const {
    return engine::Point(getContentSize().width / 2, getContentSize().height / 2);
}

void CEProgress::setTitle(const std::string& title) {
    title_ = title;
    // An existing label only gets the new text. Font, colour and size are stored by their setters
    // even without a label, so those chosen before the first title apply when it is made.
    if (titleLabel_) {
        titleLabel_->setString(title_);
        return;
    }
    titleLabel_ = CELabelTTFStroke::create(title_, titleFont_, titleSize_, engine::Size(), engine::kAlignLeft,
                                           engine::kAlignTop, titleColor_);
    if (!titleLabel_) return;
    titleLabel_->setPosition(centre());
    addChild(titleLabel_);
}

void CEProgress::setTitleFont(const std::string& font) {
    titleFont_ = font;
    if (titleLabel_) titleLabel_->setFontName(font);
}

void CEProgress::setTitleColor(const engine::Rgb& color) {
    titleColor_ = color;
    if (titleLabel_) titleLabel_->setColor(color);
}

void CEProgress::setTitleSize(float size) {
    titleSize_ = size;
    if (titleLabel_) titleLabel_->setFontSize(size);
}

// ---- colours and size

void CEProgress::setProgressColor(const engine::Rgb& color) { foreground_->setColor(color); }

void CEProgress::setPreProgressColor(const engine::Rgb& color) {
    if (preview_) preview_->setColor(color);
}

void CEProgress::setTotalLength(float length) {
    // The background defines the meter's length; without one the foreground bar is measured
    // instead.
    const CEProgressBar* measure = background_ ? background_ : foreground_;
    if (length == measure->getLength()) return;
    length = std::max(0.0f, length);
    if (background_) background_->setLength(length);
    if (highlight_) highlight_->setLength(length);
    const float total = std::max(0.0f, length - 2 * barOffset_.x);
    // A previous total of 0 holds no fraction to keep and would be a division by zero. Otherwise,
    // going from length 200 to 100 with an inset of 1 changes the total from 198 to 98, and a
    // half-full bar goes from 99 to 49. Scaling lengths also preserves a fraction set by rate
    // alone.
    if (totalLength_ > 0) {
        // The bars keep the fractions they show.
        const float scale = total / totalLength_;
        foreground_->setLength(foreground_->getLength() * scale);
        if (preview_) preview_->setLength(preview_->getLength() * scale);
    }
    totalLength_ = total;
    if (background_) {
        // The width comes from getLength because a bar squeezed below its shortest width has a
        // content size wider than it appears.
        setContentSize(engine::Size(background_->getLength(), background_->getContentSize().height));
    } else {
        // Without a background the height is the bar's plus the inset above and below.
        setContentSize(engine::Size(length, foreground_->getContentSize().height + 2 * barOffset_.y));
    }
    if (titleLabel_) titleLabel_->setPosition(centre());
}

// ---- values

void CEProgress::setBarRate(CEProgressBar* bar, float rate, const char* what) {
    if (rate < 0) {
        ENGINE_ASSERT(false, what);
        rate = 0;
    }
    // A value above the maximum is stored as given and only drawn as full: 150 of 100 has the rate
    // 1.5 and shows 1.
    rate = std::min(rate, 1.0f);
    // A meter made without a preview has no bar here, so the preview setters still store their
    // value and draw nothing.
    if (bar) bar->setLength(totalLength_ * rate);
}

void CEProgress::setProgressWithRate(float rate) { setBarRate(foreground_, rate, "setProgressWithRate"); }

void CEProgress::setPreProgressWithRate(float rate) { setBarRate(preview_, rate, "setPreProgressWithRate"); }

void CEProgress::showValues() {
    setProgressWithRate(rateOf(curProgressValue_, barMaxValue_));
    setPreProgressWithRate(rateOf(curPreProgressValue_, barMaxValue_));
}

void CEProgress::setProgressWithValue(float value) {
    // Compares with the stored value and not with the bar, so a bar moved by setProgressWithRate
    // stays there when the current value is set again.
    if (value == curProgressValue_) return;
    curProgressValue_ = value;
    setProgressWithRate(rateOf(value, barMaxValue_));
}

void CEProgress::setProgressWithValue(float value, float maxValue) {
    if (maxValue == barMaxValue_) {
        setProgressWithValue(value);
        return;
    }
    // The maximum belongs to both bars, so the preview is redrawn too. Raising it from 100 to 200
    // with a value of 50 and a preview of 80 takes the rates to 0.25 and 0.4.
    barMaxValue_ = maxValue;
    curProgressValue_ = value;
    showValues();
}

void CEProgress::setPreProgressWithValue(float value) {
    if (value == curPreProgressValue_) return;
    curPreProgressValue_ = value;
    setPreProgressWithRate(rateOf(value, barMaxValue_));
}

void CEProgress::setPreProgressWithValue(float value, float maxValue) {
    if (maxValue == barMaxValue_) {
        setPreProgressWithValue(value);
        return;
    }
    // Here too the new maximum is stored before drawing, since showValues divides both values by
    // it.
    barMaxValue_ = maxValue;
    curPreProgressValue_ = value;
    showValues();
}

// The percentage is converted at once and not remembered: 25 percent of 80 is stored as the value
// 20, which a later maximum of 40 shows as half.
void CEProgress::setProgressWithPercent(float percent) { setProgressWithValue(percent / 100 * barMaxValue_); }

void CEProgress::setPreProgressWithPercent(float percent) {
    setPreProgressWithValue(percent / 100 * barMaxValue_);
}

}  // namespace ce
