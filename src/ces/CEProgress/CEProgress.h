#pragma once
// The horizontal meter of hit points, magic points, experience, timers and upgrades:
// a background trough, the foreground bar whose length follows a value, an
// optional preview bar under it (a coming value), an optional highlight strip on
// top and an optional centred title.
//
// Values are against barMaxValue (100 at first); a maximum of 0 gives empty bars.
// The bars sit at barOffset inside the background, and a full foreground bar is
// totalLength long: the background's length less the offset on both sides.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace ce {

class CELabelTTFStroke;
class CEProgressBar;

class CEProgress : public engine::Layer {
public:
    // Empty frame names mean "none"; the foreground frame is required. None when a
    // bar cannot be made.
    static CEProgress* createWithFrameNames(const std::string& foregroundFrame, const std::string& backgroundFrame,
                                            const std::string& highlightFrame, bool withPreview,
                                            const engine::Point& barOffset);
    // Bars inset by (1, 1).
    static CEProgress* createWithFrameNames(const std::string& foregroundFrame, const std::string& backgroundFrame,
                                            const std::string& highlightFrame, bool withPreview);
    // No highlight, no preview, no inset.
    static CEProgress* createWithFrameNames(const std::string& foregroundFrame, const std::string& backgroundFrame);
    // A foreground bar alone: nothing shows until setTotalLength gives it a length.
    static CEProgress* createWithFrameNames(const std::string& foregroundFrame);

    virtual float getBarMaxValue() const { return barMaxValue_; }
    virtual float getCurProgressValue() const { return curProgressValue_; }
    virtual float getCurPreProgressValue() const { return curPreProgressValue_; }

    // The title is a stroked label at the centre, made on the first call.
    virtual const std::string& getTitle() const { return title_; }
    virtual void setTitle(const std::string& title);
    virtual const std::string& getTitleFont() const { return titleFont_; }
    virtual void setTitleFont(const std::string& font);
    virtual void setTitleColor(const engine::Rgb& color);
    virtual void setTitleSize(float size);

    // Tints of the foreground and the preview bar.
    virtual void setProgressColor(const engine::Rgb& color);
    virtual void setPreProgressColor(const engine::Rgb& color);

    // Resizes the meter to `length` (the background's length; below 0 taken as 0);
    // the bars keep the fractions they show.
    virtual void setTotalLength(float length);

    // percent of barMaxValue.
    virtual void setProgressWithPercent(float percent);
    virtual void setPreProgressWithPercent(float percent);
    // Nothing when the value is the current one.
    virtual void setProgressWithValue(float value);
    // With a new maximum both bars are set again against it.
    virtual void setProgressWithValue(float value, float maxValue);
    virtual void setPreProgressWithValue(float value);
    virtual void setPreProgressWithValue(float value, float maxValue);

    virtual bool intWithFrameNames(const std::string& foregroundFrame, const std::string& backgroundFrame,
                                   const std::string& highlightFrame, bool withPreview,
                                   const engine::Point& barOffset);

    // The bar's length as a share of totalLength, without changing the stored
    // values: below 0 is reported and taken as 0, above 1 taken as 1.
    virtual void setProgressWithRate(float rate);
    virtual void setPreProgressWithRate(float rate);

    float getTotalLength() const { return totalLength_; }
    // The value and the maximum last set.
    float getProgressValue() const { return curProgressValue_; }
    float getMaxValue() const { return barMaxValue_; }
    const engine::Point& getBarOffset() const { return barOffset_; }
    float getTitleSize() const { return titleSize_; }
    const engine::Rgb& getTitleColor() const { return titleColor_; }

    // The parts; none for a part the meter was made without.
    CEProgressBar* getBackgroundBar() const { return background_; }
    CEProgressBar* getPreviewBar() const { return preview_; }
    CEProgressBar* getForegroundBar() const { return foreground_; }
    CEProgressBar* getHighlightBar() const { return highlight_; }
    CELabelTTFStroke* getTitleLabel() const { return titleLabel_; }

private:
    // Both bars against the current maximum.
    void showValues();
    // The bar at `rate` of totalLength; none is skipped.
    void setBarRate(CEProgressBar* bar, float rate, const char* what);
    engine::Point centre() const;

    float barMaxValue_ = 100;
    float curProgressValue_ = 0;
    float curPreProgressValue_ = 0;
    std::string title_;
    std::string titleFont_ = "Arial";
    engine::Rgb titleColor_{255, 255, 255};
    float titleSize_ = 0;
    float totalLength_ = 0;
    engine::Point barOffset_;

    // Children of the meter.
    CEProgressBar* background_ = nullptr;
    CEProgressBar* preview_ = nullptr;
    CEProgressBar* foreground_ = nullptr;
    CEProgressBar* highlight_ = nullptr;
    CELabelTTFStroke* titleLabel_ = nullptr;
};

}  // namespace ce
