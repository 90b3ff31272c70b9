/*
 * Draws a string as a row of equal cells cut from one image. updateGlyphs turns the text into
 * records of source cell and place in the row, whenever the text is set or changed, and draw
 * replays those records as textured quads. Both need the texture that a successful initWithString
 * stores, so that call comes first.
 */
#include "engine/text/CharMapLabel.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/sprite/ContentScale.h"
#include "engine/sprite/Texture.h"
#include "engine/sprite/TextureCache.h"

namespace engine {

CharMapLabel::CharMapLabel() {
    setDefaultAnchorPoint(Point(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

CharMapLabel::~CharMapLabel() { safeRelease(texture_); }

CharMapLabel* CharMapLabel::create(const std::string& text, const std::string& charMapFile, unsigned itemWidth,
                                   unsigned itemHeight, unsigned startChar) {
    CharMapLabel* label = new CharMapLabel();
    return autoreleased(label, label->initWithString(text, charMapFile, itemWidth, itemHeight, startChar));
}

bool CharMapLabel::initWithString(const std::string& text, const std::string& charMapFile, unsigned itemWidth,
                                  unsigned itemHeight, unsigned startChar) {
    // Zero sizes are refused before anything is stored, since updateGlyphs divides by them.
    if (itemWidth == 0 || itemHeight == 0) {
        warn("CharMapLabel: cells of %u × %u in \"%s\"", itemWidth, itemHeight, charMapFile.c_str());
        return false;
    }
    Texture* texture = TextureCache::getInstance()->addImage(charMapFile);
    if (!texture || !Node::init()) return false;
    assignRetained(texture_, texture);
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startChar_ = startChar;
    text_ = text;
    updateGlyphs();
    return true;
}

void CharMapLabel::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    updateGlyphs();
}

void CharMapLabel::updateGlyphs() {
    const Size map = texture_->getContentSize();
    // Truncation drops a partial cell at the edge: a map 70 points wide with 16-point cells has 4
    // columns.
    const unsigned columns = static_cast<unsigned>(map.width / static_cast<float>(itemWidth_));
    const unsigned rows = static_cast<unsigned>(map.height / static_cast<float>(itemHeight_));
    const float w = static_cast<float>(itemWidth_);
    const float h = static_cast<float>(itemHeight_);
    glyphs_.clear();
    for (size_t i = 0; i < text_.size(); ++i) {
        // The text is walked by byte, so a UTF-8 character of three bytes takes three places.
        const unsigned char code = static_cast<unsigned char>(text_[i]);
        Glyph glyph{code, -1, Rect(), Rect(w * static_cast<float>(i), 0, w, h)};
        // Testing the lower bound first keeps the unsigned subtraction from wrapping. A map
        // smaller than one cell makes the product 0, so the modulo and division below never see
        // zero columns. With 4 columns, 2 rows and startChar_ 48, '6' (54) gives cell 6: column 2,
        // row 1.
        if (code >= startChar_ && code - startChar_ < columns * rows) {
            const unsigned cell = code - startChar_;
            const unsigned column = cell % columns;
            const unsigned row = cell / columns;
            glyph.cell = static_cast<int>(cell);
            glyph.source = Rect(w * static_cast<float>(column), h * static_cast<float>(row), w, h);
        } else {
            warn("CharMapLabel: no cell for the character %u", code);
        }
        // Characters without a cell are stored too, so glyph indexes match the text's and a gap
        // one cell wide remains.
        glyphs_.push_back(glyph);
    }
    setContentSize(Size(w * static_cast<float>(text_.size()), h));
}

void CharMapLabel::draw() {
    Node::draw();
    Renderer* renderer = Renderer::current();
    if (!renderer) return;
    const Image* image = texture_->getImage();
    const uint8_t opacity = getDisplayedOpacity();
    if (!image) {
        renderer->drawMissingPicture(getContentSize(), texture_->getKey(), opacity);
        return;
    }
    const Rgba tint = premultiplied(getDisplayedColor(), opacity);
    const float scale = contentScale();
    for (const Glyph& glyph : glyphs_) {
        if (glyph.cell < 0) continue;
        const Rect& to = glyph.destination;
        const Rect from(glyph.source.origin * scale, glyph.source.size * scale);
        const Point corners[3] = {to.origin, Point(to.getMaxX(), to.getMinY()), Point(to.getMinX(), to.getMaxY())};
        // Source rects count down from the map's top, so the quad's lower corners take the larger
        // y.
        const Point texels[3] = {Point(from.getMinX(), from.getMaxY()), Point(from.getMaxX(), from.getMaxY()),
                                 from.origin};
        renderer->drawTexturedQuad(*image, corners, texels, tint, BlendFunc(), texture_->isAntiAlias(), false);
    }
}

void CharMapLabel::describe(DumpFields& fields) const {
    Node::describe(fields);
    fields.addText("text", text_);
}

}  // namespace engine
