/*
 * Turns a line of markup into a row of child nodes. setString wraps the markup and, if it changed,
 * calls redraw, which drops the old children, has parse fill elements_ with one RT_Element per
 * run, and asks partFor for the node of each. The elements are plain descriptions, so parsing
 * needs no nodes, and a run that cannot be shown is passed over during layout. When the XML parser
 * rejects the markup, parse stores a single text run made by plainTextOf, and the same layout code
 * shows it.
 */
#include "game/view/control/RTLabel.h"

#include <tinyxml2.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "game/util/GameUtil.h"
#include "platform/EngineUtil.h"

using engine::Point;
using engine::Rgb;

namespace {

const char* const kOpen = "<html>";
const char* const kClose = "</html>";
// Sizes at or below this keep the default.
constexpr float kSmallestFontSize = 0.00000001f;

// A colour as "%x" reads it: optional blanks, a sign, a "0x" prefix, then
// hexadecimal digits; the low 24 bits are red, green and blue. Black when no digit
// follows.
Rgb colourOf(const char* text) {
    // The casts to unsigned char here and below matter: the character functions are undefined for
    // negative values, which plain char can hold for bytes above 127.
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    // The prefix is skipped only when a digit follows it. In "0xzz" the scan starts at the "0",
    // stops at the "x" and gives black.
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && std::isxdigit(static_cast<unsigned char>(p[2]))) p += 2;
    // Only the low 24 bits survive, so the digits are summed modulo 2^24.
    uint32_t value = 0;
    for (; std::isxdigit(static_cast<unsigned char>(*p)); ++p) {
        const int digit = std::isdigit(static_cast<unsigned char>(*p))
                              ? *p - '0'
                              : std::tolower(static_cast<unsigned char>(*p)) - 'a' + 10;
        // Dropping the high bits at each step makes the last six digits count: "80FF0000" ends as
        // FF0000, pure red.
        value = ((value << 4) | static_cast<uint32_t>(digit)) & 0xFFFFFFu;
    }
    // The negative is taken modulo 2^24, so "-1" becomes FFFFFF, white.
    if (negative) value = (0u - value) & 0xFFFFFFu;
    // Each cast keeps the low eight bits of the shifted value: DDBE06 gives 221, 190 and 6.
    return Rgb(static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value));
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// What markup that does not parse says in words: the markup without anything that
// reads as a tag ("<", an optional "/", a letter, up to the next ">") and with the
// predefined entities decoded, in one pass from left to right. A "<" that opens no
// tag ("HP < 10") stays.
std::string plainTextOf(const std::string& markup) {
    static const std::pair<const char*, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''},
    };
    std::string text;
    text.reserve(markup.size());
    size_t i = 0;
    while (i < markup.size()) {
        const char c = markup[i];
        if (c == '<') {
            // `name` is where a tag's first letter would stand, one past "<" or two past it in
            // "</b>". It may equal the length when the markup ends here, which the test below
            // checks before reading.
            const size_t name = i + 1 + (i + 1 < markup.size() && markup[i + 1] == '/' ? 1 : 0);
            // Searching for either bracket ends a tag at the next "<" too. In "<b <i>" the first
            // "<" is therefore kept as text and "<i>" alone is removed.
            const size_t close = markup.find_first_of("<>", name);
            if (name < markup.size() && isLetter(markup[name]) && close != std::string::npos && markup[close] == '>') {
                i = close + 1;
                continue;
            }
        } else if (c == '&') {
            bool decoded = false;
            for (const auto& [entity, character] : kEntities) {
                if (markup.compare(i, std::strlen(entity), entity) == 0) {
                    text += character;
                    // Moving past the whole entity keeps the result from being decoded again:
                    // "&amp;lt;" comes out as "&lt;" and not as "<".
                    i += std::strlen(entity);
                    decoded = true;
                    break;
                }
            }
            if (decoded) continue;
        }
        text += c;
        ++i;
    }
    return text;
}

RT_Element* fontElement(const tinyxml2::XMLElement* font) {
    // Only a leading text node counts. A font element that is empty or starts with another element
    // gives an empty run.
    const tinyxml2::XMLNode* first = font->FirstChild();
    const tinyxml2::XMLText* text = first ? first->ToText() : nullptr;
    RT_Element* element = RT_Element::createText(text ? text->Value() : nullptr, RT_Element::kDefaultFontSize,
                                                 engine::colors::white, RT_Element::kDefaultFontName);
    const char* face = font->Attribute("face");
    if (face && *face) element->setFontName(face);
    if (const char* size = font->Attribute("size")) {
        // strtof reads the leading number, so "12px" gives 12, and "abc" gives 0, which fails the
        // test below along with negative numbers, infinities and NaN.
        const float value = std::strtof(size, nullptr);
        if (std::isfinite(value) && value > kSmallestFontSize) element->setFontSize(value);
    }
    if (const char* colour = font->Attribute("color")) element->setFontColor(colourOf(colour));
    return element;
}

RT_Element* imageElement(const tinyxml2::XMLElement* image) {
    // Without a src the name stays empty, and partFor later makes no node for it.
    RT_Element* element = RT_Element::createImage("");
    if (const char* source = image->Attribute("src")) element->setImageName(source);
    // A type that is absent or not a number reads as 0, which is neither of the known image types.
    element->setImageType(image->IntAttribute("type", 0));
    return element;
}

}  // namespace

// ---- RT_Element

RT_Element* RT_Element::createText(const char* text, float fontSize, const Rgb& colour, const std::string& fontName) {
    // The explicit std::string selects the other overload, where the work is done.
    return createText(std::string(text ? text : ""), fontSize, colour, fontName);
}

RT_Element* RT_Element::createText(const std::string& text, float fontSize, const Rgb& colour,
                                   const std::string& fontName) {
    auto* element = new RT_Element();
    element->setText(text);
    element->setFontSize(fontSize);
    element->setFontColor(colour);
    element->setFontName(fontName);
    // The caller gets an element it does not own; it lives on through whatever retains it, here
    // the array of runs.
    element->autorelease();
    return element;
}

RT_Element* RT_Element::createImage(const std::string& name) {
    auto* element = new RT_Element();
    // A new element starts as text, so the type has to be set for a picture.
    element->setType(kImage);
    element->setImageName(name);
    element->autorelease();
    return element;
}

// ---- RTLabel

RTLabel* RTLabel::create(const std::string& markup) {
    auto* label = new RTLabel();
    return engine::autoreleased(label, label->initWithString(markup));
}

RTLabel::~RTLabel() { engine::safeRelease(elements_); }

bool RTLabel::initWithString(const std::string& markup) {
    if (!Node::init()) return false;
    setCascadeOpacityEnabled(true);
    setString(markup);
    return true;
}

void RTLabel::setString(const std::string& markup) {
    std::string wrapped = kOpen + markup + kClose;
    if (wrapped == string_) return;
    string_ = std::move(wrapped);
    // Both strings must be stored before redraw, since parse reads string_ for the XML and markup_
    // for the plain fallback.
    markup_ = markup;
    redraw();
}

std::string RTLabel::escape(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Each source character is looked at once, so the "&" of an inserted entity is not escaped
        // again: "a<b & c" becomes "a&lt;b &amp; c".
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&apos;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

void RTLabel::parse() {
    engine::safeRelease(elements_);
    elements_ = engine::Array::create();
    // The new array is autoreleased; without this retain it would be gone by the time getElements
    // or the destructor uses it.
    elements_->retain();
    // The first argument turns on entity decoding; the second keeps the blanks inside a run, such
    // as the one before "120" in "<font> 120</font>", which separates it from a picture.
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    plain_ = document.Parse(string_.c_str(), string_.size()) != tinyxml2::XML_SUCCESS;
    if (plain_) {
        // The markup length only: the text may carry what players wrote.
        engine::warn("RTLabel: markup of %zu bytes does not parse (%s); it shows as plain text", markup_.size(),
                     document.ErrorName());
        elements_->addObject(RT_Element::createText(plainTextOf(markup_), RT_Element::kDefaultFontSize,
                                                    engine::colors::white, RT_Element::kDefaultFontName));
        return;
    }
    // The root is the "<html>" wrapper, which gathers the caller's elements under one parent. The
    // loop steps from element to element, so loose text between them is passed over.
    const tinyxml2::XMLElement* root = document.FirstChildElement();
    for (const tinyxml2::XMLElement* child = root ? root->FirstChildElement() : nullptr; child;
         child = child->NextSiblingElement()) {
        const std::string name = child->Name();
        if (name == "font") {
            elements_->addObject(fontElement(child));
        } else if (name == "img") {
            elements_->addObject(imageElement(child));
        }
    }
}

engine::Node* RTLabel::partFor(const RT_Element* element) const {
    if (element->getType() == RT_Element::kText) {
        ce::CELabelTTFStroke* label =
            ce::CELabelTTFStroke::create(element->getText(), element->getFontName(), element->getFontSize(),
                                         engine::Size(), engine::kAlignLeft, engine::kAlignTop);
        if (label) label->setColor(element->getFontColor());
        return label;
    }
    if (element->getType() != RT_Element::kImage) return nullptr;
    const int imageType = element->getImageType();
    // The type is checked before the name, so a picture that would show nothing anyway is not
    // logged as refused.
    if (imageType != RT_Element::kImageFile && imageType != RT_Element::kSpriteFrame) return nullptr;
    const std::string& name = element->getImageName();
    // The name comes from the markup, so it is checked before it is used to load anything.
    if (!EngineUtil::isInsideName(name)) {
        engine::warn("RTLabel: refused the picture name \"%s\"", name.c_str());
        engine::SpriteFrame* fallback = GameUtil::getDefaultArticleImage();
        return fallback ? engine::Sprite::createWithSpriteFrame(fallback) : nullptr;
    }
    if (name.empty()) return nullptr;
    return imageType == RT_Element::kImageFile ? engine::Sprite::create(name)
                                               : engine::Sprite::createWithSpriteFrameName(name);
}

void RTLabel::redraw() {
    removeAllChildrenWithCleanup(true);
    parse();
    float x = 0;
    float height = 0;
    for (const RT_Element* element : engine::each<RT_Element>(elements_)) {
        engine::Node* part = partFor(element);
        // Leaving before `x` moves is what closes the gap of a run that has no node.
        if (!part) continue;
        part->setAnchorPoint(Point(0, 0));
        part->setPosition(Point(x, 0));
        addChild(part);
        const engine::Size& size = part->getContentSize();
        // The next run starts where this one ends. A 20 x 20 picture and a 30 x 12 text stand at 0
        // and 20 and give a label of 50 x 20.
        x += size.width;
        if (size.height > height) height = size.height;
    }
    setContentSize(engine::Size(x, height));
}
