#pragma once
// The text label of the game: a sprite whose texture is the text in white with a
// one-point black outline, drawn into an offscreen picture whenever the text or
// one of its attributes changes. The sprite's colour tints the letters; the
// outline stays black.
//
// - A label outside the running scene only lays its text out (content size = the
//   text's size + 1 point of outline on every side); the picture is drawn when it
//   enters the scene or is first visited. A label in the scene draws at once.
// - Every setter compares first: an equal value costs nothing.
// - The text box (dimensions) includes the outline: (140, 0) wraps at 138 points.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/sprite/Sprite.h"

namespace engine {
class RenderTarget;
class TtfLabel;
}  // namespace engine

namespace ce {

class CELabelTTFStroke : public engine::Sprite {
public:
    CELabelTTFStroke() = default;
    ~CELabelTTFStroke() override;

    static CELabelTTFStroke* create(const std::string& text, const std::string& fontName, float fontSize,
                                    const engine::Size& dimensions, engine::TextAlignment hAlignment,
                                    engine::VerticalTextAlignment vAlignment);
    // One natural line (or one per "\n"), left and top aligned.
    static CELabelTTFStroke* create(const std::string& text, const std::string& fontName, float fontSize,
                                    const engine::Rgb& color);
    static CELabelTTFStroke* create(const std::string& text, const std::string& fontName, float fontSize,
                                    const engine::Size& dimensions, engine::TextAlignment hAlignment,
                                    engine::VerticalTextAlignment vAlignment, const engine::Rgb& color);

    virtual bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                                const engine::Size& dimensions, engine::TextAlignment hAlignment,
                                engine::VerticalTextAlignment vAlignment);

    virtual void setString(const std::string& text);
    // None is reported and taken as "".
    void setString(const char* text);
    virtual const std::string& getString() const { return string_; }

    engine::TextAlignment getHorizontalAlignment() const { return horizontalAlignment_; }
    void setHorizontalAlignment(engine::TextAlignment alignment);
    engine::VerticalTextAlignment getVerticalAlignment() const { return verticalAlignment_; }
    void setVerticalAlignment(engine::VerticalTextAlignment alignment);
    const engine::Size& getDimensions() const { return dimensions_; }
    void setDimensions(const engine::Size& dimensions);
    float getFontSize() const { return fontSize_; }
    void setFontSize(float fontSize);
    const std::string& getFontName() const { return fontName_; }
    void setFontName(const std::string& fontName);
    // None is reported and taken as "".
    void setFontName(const char* fontName);

    // All at once; a negative size counts as 0. Nothing when every value is unchanged.
    void setLabel(const std::string& text, const std::string& fontName, float fontSize,
                  const engine::Size& dimensions, engine::TextAlignment hAlignment,
                  engine::VerticalTextAlignment vAlignment);
    void setLabel(const std::string& text, float fontSize);

    // Draws the picture now (laying the text out first when needed).
    void _updateTexture();
    // Lays the text out and sets the content size; the picture is left for later.
    void _updateRenderLabelAndContentSize();

    // Whether a new picture is still to be drawn.
    bool isDirty() const { return dirty_; }
    // The offscreen picture the texture was drawn into; none while the label has no
    // texture. Each drawing makes a new one.
    engine::RenderTarget* getCanvas() const { return canvas_; }

    void onEnter() override;
    void visit() override;

    void describe(engine::DumpFields& fields) const override;

private:
    // After an effective change: draws at once in the running scene, else lays out.
    void refresh();

    std::string string_;
    std::string fontName_;
    float fontSize_ = 0;
    engine::Size dimensions_;
    engine::TextAlignment horizontalAlignment_ = engine::kAlignLeft;
    engine::VerticalTextAlignment verticalAlignment_ = engine::kAlignTop;
    engine::TtfLabel* renderLabel_ = nullptr;  // retained, only until the picture is drawn
    engine::RenderTarget* canvas_ = nullptr;   // retained
    bool dirty_ = false;
};

}  // namespace ce
