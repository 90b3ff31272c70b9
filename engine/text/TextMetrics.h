#pragma once
// Text measuring for labels, over FreeType with the DejaVu fonts: "Arial" is
// DejaVu Sans, "ArialRoundedMTBold" DejaVu Sans Bold, any other name DejaVu Sans
// (with a log line). Fonts are measured at font size × content scale pixels from
// their unscaled metrics: advances summed without kerning, a character the font
// lacks one em, line height ascender − descender; totals are rounded up to whole
// pixels and given in points. The same text and size give the same size on every
// machine. GL thread only.
//
// With drawing on, the same fonts and advances draw the text: glyphs are rendered
// by FreeType at the measuring size and cached, and a character the font lacks is
// drawn as an empty box one em wide; a full-width form of an ASCII character (and
// the ideographic comma and full stop) the font lacks is drawn as its half-width
// glyph, still one em wide: at the right of the em for an opening bracket, at the
// left for the others, as a CJK font sets them.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Image;

struct TextLine {
    std::string text;  // without its "\n" and without a space it was broken at
    float width = 0;   // points
};

struct TextLayout {
    std::vector<TextLine> lines;
    float lineHeight = 0;  // points, not rounded
    Size size;             // the label's content size
};

class TextMetrics {
public:
    // Font sizes come from markup and server texts: a size above this (a line
    // taller than the largest texture) is measured and drawn at this size, one
    // at or below zero (or not a number) at zero, so that the sums stay in range.
    static constexpr float kLargestFontSize = 8192;

    static TextMetrics* getInstance();
    static void destroyInstance();

    // The layout of a label: lines split at "\n" (empty ones count); with a box
    // width w > 0 each line wraps greedily at w, at a space (dropped) or before any
    // character that is not an ASCII letter or digit, runs of letters and digits
    // longer than w between characters. Width: w when given, else the widest line;
    // height: the box height when given, else lines × line height. Empty text has
    // the box's size.
    TextLayout layout(std::string_view text, const std::string& font, float fontSize, const Size& box = Size());
    // One line, not wrapped.
    float lineWidth(std::string_view text, const std::string& font, float fontSize);
    float lineHeight(const std::string& font, float fontSize);

    // Draws one line into `image` in white, premultiplied by the glyphs' coverage:
    // the pen starts `x` pixels from the left and the line's top is `top` pixels from
    // the image's first row; each character moves the pen by the advance the layout
    // sums. Ink outside the image is cut.
    void drawLine(std::string_view text, const std::string& font, float fontSize, Image& image, int x, int top);

    ~TextMetrics();

private:
    struct Fonts;

    TextMetrics();

    static TextMetrics* instance_;
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace engine
