/*
 * Turns a string into white, black-rimmed letters in two stages. The layout stage makes a
 * temporary text label, measures it and sets the content size; the drawing stage stamps that label
 * into a new offscreen canvas and gives its texture to the sprite. An effective change goes
 * through refresh(), which runs the first stage and, in the running scene, the second as well.
 * Otherwise dirty_ stays set until onEnter() or a visible visit() draws. renderLabel_ lives only
 * between the stages, while canvas_ stays until the next drawing.
 */
#include "ces/CELabel/CELabelTTFStroke.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/sprite/ContentScale.h"
#include "engine/sprite/Texture.h"
#include "engine/text/TtfLabel.h"

namespace ce {

using engine::Point;
using engine::Size;

namespace {

// The outline is the text drawn one point off centre at every `step` degrees; the
// step gives 5 copies at content scale 1 and 9 at scale 2, never more than 18.
int outlineStepDegrees() {
    // Truncated to whole degrees: scale 3 gives 26 and so 14 copies. The floor of 20 takes over
    // above scale 4 and also keeps the step from reaching 0, with which the drawing loop would
    // never end.
    const int step = static_cast<int>(80 / engine::contentScale());
    return std::max(step, 20);
}

// Whole points that cover a length.
int coveringPoints(float length) { return static_cast<int>(length + 0.99f); }

// Returns `holder` itself, so the result is valid only as long as the caller's string. Being a
// std::string, it also picks the std::string setter in the callers below, not the const char* one
// again.
const std::string& reportedOrEmpty(const char* text, std::string& holder) {
    ENGINE_ASSERT(text, "Invalid string");
    holder = text ? text : "";
    return holder;
}

}  // namespace

CELabelTTFStroke::~CELabelTTFStroke() {
    engine::safeRelease(renderLabel_);
    engine::safeRelease(canvas_);
}

CELabelTTFStroke* CELabelTTFStroke::create(const std::string& text, const std::string& fontName, float fontSize,
                                           const Size& dimensions, engine::TextAlignment hAlignment,
                                           engine::VerticalTextAlignment vAlignment) {
    CELabelTTFStroke* label = new CELabelTTFStroke();
    return engine::autoreleased(label,
                                label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment));
}

CELabelTTFStroke* CELabelTTFStroke::create(const std::string& text, const std::string& fontName, float fontSize,
                                           const engine::Rgb& color) {
    return create(text, fontName, fontSize, Size(), engine::kAlignLeft, engine::kAlignTop, color);
}

CELabelTTFStroke* CELabelTTFStroke::create(const std::string& text, const std::string& fontName, float fontSize,
                                           const Size& dimensions, engine::TextAlignment hAlignment,
                                           engine::VerticalTextAlignment vAlignment, const engine::Rgb& color) {
    CELabelTTFStroke* label = create(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
    if (label) label->setColor(color);
    return label;
}

bool CELabelTTFStroke::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                                      const Size& dimensions, engine::TextAlignment hAlignment,
                                      engine::VerticalTextAlignment vAlignment) {
    if (!Sprite::init()) return false;
    string_ = text;
    fontName_ = fontName;
    fontSize_ = std::max(fontSize, 0.0f);
    dimensions_ = dimensions;
    horizontalAlignment_ = hAlignment;
    verticalAlignment_ = vAlignment;
    refresh();
    return true;
}

void CELabelTTFStroke::setString(const std::string& text) {
    if (text == string_) return;
    string_ = text;
    refresh();
}

void CELabelTTFStroke::setString(const char* text) {
    std::string holder;
    setString(reportedOrEmpty(text, holder));
}

void CELabelTTFStroke::setFontName(const std::string& fontName) {
    if (fontName == fontName_) return;
    fontName_ = fontName;
    refresh();
}

void CELabelTTFStroke::setFontName(const char* fontName) {
    std::string holder;
    setFontName(reportedOrEmpty(fontName, holder));
}

void CELabelTTFStroke::setHorizontalAlignment(engine::TextAlignment alignment) {
    if (alignment == horizontalAlignment_) return;
    horizontalAlignment_ = alignment;
    refresh();
}

void CELabelTTFStroke::setVerticalAlignment(engine::VerticalTextAlignment alignment) {
    if (alignment == verticalAlignment_) return;
    verticalAlignment_ = alignment;
    refresh();
}

void CELabelTTFStroke::setDimensions(const Size& dimensions) {
    if (dimensions == dimensions_) return;
    dimensions_ = dimensions;
    refresh();
}

void CELabelTTFStroke::setFontSize(float fontSize) {
    // Clamped before the comparison, since fontSize_ never holds a negative: -3 on a label of size
    // 0 is no change.
    fontSize = std::max(fontSize, 0.0f);
    if (fontSize == fontSize_) return;
    fontSize_ = fontSize;
    refresh();
}

void CELabelTTFStroke::setLabel(const std::string& text, const std::string& fontName, float fontSize,
                                const Size& dimensions, engine::TextAlignment hAlignment,
                                engine::VerticalTextAlignment vAlignment) {
    fontSize = std::max(fontSize, 0.0f);
    if (text == string_ && fontName == fontName_ && fontSize == fontSize_ && dimensions == dimensions_ &&
        hAlignment == horizontalAlignment_ && vAlignment == verticalAlignment_) {
        return;
    }
    // All six are stored before the one refresh; in the running scene six single setters could
    // draw six pictures.
    string_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    horizontalAlignment_ = hAlignment;
    verticalAlignment_ = vAlignment;
    refresh();
}

void CELabelTTFStroke::setLabel(const std::string& text, float fontSize) {
    // The references point at this label's own members, which then compare equal and are assigned
    // to themselves unchanged.
    setLabel(text, fontName_, fontSize, dimensions_, horizontalAlignment_, verticalAlignment_);
}

void CELabelTTFStroke::refresh() {
    _updateRenderLabelAndContentSize();
    if (isRunning()) _updateTexture();
}

void CELabelTTFStroke::_updateRenderLabelAndContentSize() {
    dirty_ = true;
    engine::safeRelease(renderLabel_);
    Size size;
    if (!string_.empty() && fontSize_ > 0) {
        // Two points of each dimension go to the outline. A box of 140 by 0 becomes 138 by 0, not
        // 138 by -2, and a text measured at 100 by 20 then gives a content size of 102 by 22.
        const Size box(std::max(dimensions_.width - 2, 0.0f), std::max(dimensions_.height - 2, 0.0f));
        engine::TtfLabel* label = engine::TtfLabel::create(string_, fontName_, fontSize_, box,
                                                           horizontalAlignment_, verticalAlignment_);
        if (label) {
            engine::assignRetained(renderLabel_, label);
            size = label->getContentSize() + Size(2, 2);
        }
    }
    setContentSize(size);
}

void CELabelTTFStroke::_updateTexture() {
    // Each drawing releases the layout, so a direct second call has to lay the text out again. For
    // empty text or size 0 there is still none afterwards, and the label ends up with no canvas
    // and no texture.
    if (!renderLabel_) _updateRenderLabelAndContentSize();
    const int w = coveringPoints(getContentSize().width);
    const int h = coveringPoints(getContentSize().height);
    engine::RenderTarget* canvas = renderLabel_ && w > 0 && h > 0 ? engine::RenderTarget::create(w, h) : nullptr;
    if (canvas) {
        const Point centre(static_cast<float>(w / 2), static_cast<float>(h / 2));
        // The offscreen picture is upside down.
        renderLabel_->setAnchorPoint(Point(0.5f, 0.5f));
        // Flipped about the middle anchor, so the text turns over in place instead of moving out
        // of the canvas.
        renderLabel_->setScaleY(-1);
        canvas->begin();
        renderLabel_->setColor(engine::colors::black);
        const int step = outlineStepDegrees();
        for (int angle = 0; angle < 360; angle += step) {
            const float radians = engine::degreesToRadians(static_cast<float>(angle));
            // A circle of radius 1 fits the margin added to the content size: angle 0 shifts by
            // (0, 1), angle 80 by about (0.98, 0.17).
            renderLabel_->setPosition(Point(centre.x + std::sin(radians), centre.y + std::cos(radians)));
            renderLabel_->visit();
        }
        renderLabel_->setColor(engine::colors::white);
        renderLabel_->setPosition(centre);
        renderLabel_->visit();
        // The second pass strengthens the soft edges: with ordinary alpha blending a half-covered
        // pixel goes from 50% to 75% white.
        renderLabel_->visit();
        canvas->end();
        engine::Texture* texture = canvas->getSprite()->getTexture();
        texture->setAntiAliasTexParameters();
        setTexture(texture);
    } else {
        setTexture(nullptr);
    }
    // The old picture goes only now, so a new one never takes its place in memory.
    engine::assignRetained(canvas_, canvas);
    setTextureRect(engine::Rect(0, 0, static_cast<float>(canvas ? w : 0), static_cast<float>(canvas ? h : 0)));
    // Cleared after the drawing, because the layout call at the top may have set it. It is cleared
    // without a canvas too, so an empty label is not tried again at every visit.
    dirty_ = false;
    engine::safeRelease(renderLabel_);
}

void CELabelTTFStroke::onEnter() {
    if (dirty_) _updateTexture();
    Sprite::onEnter();
}

void CELabelTTFStroke::visit() {
    if (dirty_ && isVisible()) {
        _updateTexture();
        engine::log("visit---------------->%p-->%s", static_cast<void*>(this), string_.c_str());
    }
    Sprite::visit();
}

void CELabelTTFStroke::describe(engine::DumpFields& fields) const {
    Sprite::describe(fields);
    if (!string_.empty()) fields.addText("text", string_);
    if (fontSize_ > 0) fields.addFloat("fontSize", fontSize_);
}

}  // namespace ce
