#pragma once
// A text label measured with TextMetrics: its content size is the text's layout
// (see TextMetrics::layout) and its texture stands for the rendered text, of that
// size in pixels. Colour and opacity cascade; anchor (0.5, 0.5). With drawing on,
// the texture is a canvas that the first draw after a change fills with the lines
// where `lineRect` places them, in white, so that the sprite's colour tints them;
// only the texels the lines inked are drawn, the transparent rest of the text box
// changing nothing.

#include <string>

#include "engine/sprite/Sprite.h"
#include "engine/text/TextMetrics.h"

namespace engine {

class Image;

class TtfLabel : public Sprite {
public:
    TtfLabel() = default;

    static TtfLabel* create(const std::string& text, const std::string& fontName, float fontSize);
    // `dimensions` is the text box: (0, 0) one natural line per "\n", (w, 0) wrapped at
    // w and as high as the lines, (w, h) wrapped and aligned inside.
    static TtfLabel* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextAlignment hAlignment,
                            VerticalTextAlignment vAlignment = kAlignTop);
    virtual bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                                const Size& dimensions, TextAlignment hAlignment, VerticalTextAlignment vAlignment);

    // Each setter lays the text out again when the value changes.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float fontSize);
    float getFontSize() const { return fontSize_; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment getHorizontalAlignment() const { return hAlignment_; }
    void setVerticalAlignment(VerticalTextAlignment alignment);
    VerticalTextAlignment getVerticalAlignment() const { return vAlignment_; }

    const TextLayout& getLayout() const { return layout_; }
    // Where line `index` sits in the label after alignment (points, from the bottom
    // left corner, one line height high); a zero rect past the last line.
    Rect lineRect(unsigned index) const;

    void draw() override;
    void describe(DumpFields& fields) const override;

private:
    void updateLayout();
    void drawText();
    // The inked texels of the drawn lines.
    void findInk(const Image& image);

    // The texels the lines inked, widened by what bilinear sampling reads around
    // them; empty when nothing is inked (x1 <= x0).
    int inkX0_ = 0, inkY0_ = 0, inkX1_ = 0, inkY1_ = 0;
    std::string text_;
    std::string fontName_;
    float fontSize_ = 0;
    Size dimensions_;
    TextAlignment hAlignment_ = kAlignLeft;
    VerticalTextAlignment vAlignment_ = kAlignTop;
    TextLayout layout_;
    bool textDrawn_ = false;  // the texture holds the current lines
};

}  // namespace engine
