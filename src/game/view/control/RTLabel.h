#pragma once
// One line of mixed text and pictures, from markup:
//
//     RTLabel::create("<img src='icon_gold.png' type='2' /><font color='0xddbe06'> 120</font>");
//
// The markup is a row of top-level elements; only two count, read in document order:
// - font: a text run (the element's text, entities decoded, white space kept as
//   written); face (default "Arial"), size (default 10; a size that is not a number
//   above 0.00000001 keeps 10), color as hexadecimal red-green-blue ("0x00ff00",
//   "FFFF00"; white when absent, black when not hexadecimal).
// - img: a picture; src, type 1 an image file, 2 a sprite frame; any other type
//   (also none) shows nothing. A name that would leave its folder is refused (logged)
//   and shows the default item picture; a picture that does not exist is left out
//   without a gap.
// Other elements are skipped with their content; text between elements is not shown.
//
// The runs stand left to right on one base line (y = 0) without wrapping; the
// label's size is their summed width by the tallest run. Markup that does not parse
// shows its words as one plain run in the default font: the markup without its tags
// (whatever reads as one), the predefined entities decoded; so what the caller meant
// to say still shows, without the pictures and colours. Text from data put into
// markup goes through escape() first, so that it cannot break the markup or add
// elements.
//
// The label keeps the markup wrapped in "<html>" ... "</html>"; setting markup that
// wraps to what it keeps changes nothing. Opacity cascades to the runs.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/scene/Node.h"

namespace engine {
class Array;
}

// One run of a rich-text label.
class RT_Element : public engine::Object {
public:
    enum Type { kText = 1, kImage = 2 };
    enum ImageType { kImageFile = 1, kSpriteFrame = 2 };

    static constexpr float kDefaultFontSize = 10;
    static constexpr const char* kDefaultFontName = "Arial";

    // A text run; none for the text counts as empty.
    static RT_Element* createText(const char* text, float fontSize, const engine::Rgb& colour,
                                  const std::string& fontName);
    static RT_Element* createText(const std::string& text, float fontSize, const engine::Rgb& colour,
                                  const std::string& fontName);
    // A picture run; its image type is left to the caller (0: shows nothing).
    static RT_Element* createImage(const std::string& name);

    virtual int getType() const { return type_; }
    virtual void setType(int type) { type_ = type; }
    virtual float getFontSize() const { return fontSize_; }
    virtual void setFontSize(float size) { fontSize_ = size; }
    virtual const engine::Rgb& getFontColor() const { return fontColor_; }
    virtual void setFontColor(const engine::Rgb& colour) { fontColor_ = colour; }
    virtual const std::string& getFontName() const { return fontName_; }
    virtual void setFontName(const std::string& name) { fontName_ = name; }
    virtual const std::string& getText() const { return text_; }
    virtual void setText(const std::string& text) { text_ = text; }
    virtual const std::string& getImageName() const { return imageName_; }
    virtual void setImageName(const std::string& name) { imageName_ = name; }
    virtual int getImageType() const { return imageType_; }
    virtual void setImageType(int type) { imageType_ = type; }
    // Kept for the caller; the label does not read it.
    virtual const std::string& getTag() const { return tag_; }
    virtual void setTag(const std::string& tag) { tag_ = tag; }

private:
    int type_ = kText;
    float fontSize_ = kDefaultFontSize;
    engine::Rgb fontColor_{255, 255, 255};
    std::string fontName_ = kDefaultFontName;
    std::string text_;
    std::string imageName_;
    int imageType_ = 0;
    std::string tag_;
};

class RTLabel : public engine::Node {
public:
    static RTLabel* create(const std::string& markup);
    ~RTLabel() override;
    virtual bool initWithString(const std::string& markup);

    // The kept markup, wrapper included (handing it back wraps it a second time).
    virtual const std::string& getString() const { return string_; }
    // Wraps, and rebuilds the runs when the result differs from what is kept.
    virtual void setString(const std::string& markup);

    // The runs of the last parse (retained by the label).
    engine::Array* getElements() const { return elements_; }
    // Whether the last markup did not parse, and shows as plain text.
    bool isPlain() const { return plain_; }

    // The text with "&", "<", ">", '"' and "'" written as entities, to go inside an
    // element or an attribute of the markup.
    static std::string escape(const std::string& text);

private:
    void parse();
    void redraw();
    // The part that shows an element; none when it shows nothing.
    engine::Node* partFor(const RT_Element* element) const;

    std::string string_;
    std::string markup_;  // as given, for the plain text
    engine::Array* elements_ = nullptr;  // retained
    bool plain_ = false;
};
