/*
 * Measures text at once but rasterises it late. Changing the text, font, size or box runs
 * updateLayout, which asks TextMetrics for the lines and gives the sprite a new canvas texture; an
 * alignment change keeps both. Either way textDrawn_ is cleared, and the next draw with a renderer
 * fills the canvas through drawText, places lines with lineRect and records the inked part with
 * findInk. Later draws reuse that canvas until something changes again.
 */
#include "engine/text/TtfLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/sprite/ContentScale.h"
#include "engine/sprite/Texture.h"

namespace engine {

TtfLabel* TtfLabel::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), kAlignLeft, kAlignTop);
}

TtfLabel* TtfLabel::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextAlignment hAlignment, VerticalTextAlignment vAlignment) {
    TtfLabel* label = new TtfLabel();
    return autoreleased(label, label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment));
}

bool TtfLabel::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextAlignment hAlignment, VerticalTextAlignment vAlignment) {
    if (!Sprite::init()) return false;
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    // Runs once, after all the fields it reads are stored; going through the setters could lay the
    // text out several times.
    updateLayout();
    return true;
}

void TtfLabel::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    updateLayout();
}

void TtfLabel::setFontName(const std::string& fontName) {
    if (fontName == fontName_) return;
    fontName_ = fontName;
    updateLayout();
}

void TtfLabel::setFontSize(float fontSize) {
    // NaN never equals itself, so setting it lays the text out on every call.
    if (fontSize == fontSize_) return;
    fontSize_ = fontSize;
    updateLayout();
}

void TtfLabel::setDimensions(const Size& dimensions) {
    if (dimensions == dimensions_) return;
    dimensions_ = dimensions;
    updateLayout();
}

// Alignment moves lines inside the size but changes neither.
void TtfLabel::setHorizontalAlignment(TextAlignment alignment) {
    if (alignment == hAlignment_) return;
    hAlignment_ = alignment;
    textDrawn_ = false;
}

void TtfLabel::setVerticalAlignment(VerticalTextAlignment alignment) {
    if (alignment == vAlignment_) return;
    vAlignment_ = alignment;
    // The next draw clears and refills the same canvas; no new texture is needed.
    textDrawn_ = false;
}

void TtfLabel::updateLayout() {
    layout_ = TextMetrics::getInstance()->layout(text_, fontName_, fontSize_, dimensions_);
    const Size& size = layout_.size;
    const float scale = contentScale();
    Texture* texture = new Texture();
    texture->initWithPixelSize(Texture::pixelsFor(size.width, scale), Texture::pixelsFor(size.height, scale),
                               std::string());
    texture->setCanvas();
    textDrawn_ = false;
    setTexture(texture);
    // Gives up the reference held since new, only after setTexture has handed the texture to the
    // sprite.
    texture->release();
    setTextureRect(Rect(Point(), size));
}

Rect TtfLabel::lineRect(unsigned index) const {
    if (index >= layout_.lines.size()) return Rect();
    const Size& size = layout_.size;
    const float lineHeight = layout_.lineHeight;
    const float textHeight = lineHeight * static_cast<float>(layout_.lines.size());
    // Top of the first line, measured up from the label's bottom. In a box 100 high, two lines of
    // 20 start at 100 for top, 70 for centre and 40 for bottom alignment; centred, their rects
    // have y 50 and 30. Text taller than the box makes the difference negative, so centred text
    // sticks out equally above and below.
    float top = size.height;
    if (vAlignment_ == kAlignVCenter) top -= (size.height - textHeight) / 2;
    if (vAlignment_ == kAlignBottom) top -= size.height - textHeight;
    const float width = layout_.lines[index].width;
    float x = 0;
    if (hAlignment_ == kAlignCenter) x = (size.width - width) / 2;
    if (hAlignment_ == kAlignRight) x = size.width - width;
    return Rect(x, top - lineHeight * static_cast<float>(index + 1), width, lineHeight);
}

void TtfLabel::draw() {
    // Without a renderer the canvas is left unfilled, and textDrawn_ stays as it was.
    if (!Renderer::current()) {
        Sprite::draw();
        return;
    }
    if (!textDrawn_) drawText();
    drawTexelPart(inkX0_, inkY0_, inkX1_, inkY1_);
}

void TtfLabel::drawText() {
    Image* image = getTexture() ? getTexture()->canvasImage() : nullptr;
    if (!image) return;
    // Set only once there is an image to fill, so a draw that finds none tries again next time.
    textDrawn_ = true;
    // After an alignment change the canvas still holds the lines at their old places.
    image->fill(Rgba(0, 0, 0, 0));
    const float scale = contentScale();
    const float height = layout_.size.height;
    TextMetrics* metrics = TextMetrics::getInstance();
    for (unsigned i = 0; i < layout_.lines.size(); ++i) {
        const Rect line = lineRect(i);
        // Rows run down from the top; the line's rect up from the bottom.
        const int x = static_cast<int>(std::lround(line.getMinX() * scale));
        // In a label 100 high at scale 2, a line whose upper edge is at 70 starts at row 60.
        const int top = static_cast<int>(std::lround((height - line.getMaxY()) * scale));
        metrics->drawLine(layout_.lines[i].text, fontName_, fontSize_, *image, x, top);
    }
    findInk(*image);
}

void TtfLabel::findInk(const Image& image) {
    const Image::Bounds ink = image.inkBounds();
    // Bilinear sampling reads a texel around each pixel's: two more on every side
    // leave only transparent texels outside the part drawn.
    constexpr int kMargin = 2;
    if (ink.empty()) {
        // Resets the bounds left by an earlier text, which would otherwise still be drawn.
        inkX0_ = inkY0_ = inkX1_ = inkY1_ = 0;
        return;
    }
    // Clamped to the image, since the margin can pass its edge: ink starting at column 1 gives 0,
    // not -1.
    inkX0_ = std::max(0, ink.x0 - kMargin);
    inkY0_ = std::max(0, ink.y0 - kMargin);
    inkX1_ = std::min(image.width(), ink.x1 + kMargin);
    inkY1_ = std::min(image.height(), ink.y1 + kMargin);
}

void TtfLabel::describe(DumpFields& fields) const {
    Sprite::describe(fields);
    fields.addText("text", text_);
}

}  // namespace engine
