#pragma once
// Sprite menu items with a title label and an icon per state, and the two that
// show a pressed effect.
//
// - States are bits of a mask: 1 normal, 2 selected, 4 disabled (7 all three). A
//   state is shown by the item's image node of that state; operations on a mask act
//   on every addressed state that has an image node.
// - The title is a stroked label (tag 10) and the icon a sprite (tag 11), children
//   of the state's image node. An operation on a state without one creates it with
//   the defaults (font "ArialRoundedMTBold", 0.65 of the node's height, white,
//   empty text, centred), so a size, font or colour set before the text survives a
//   later setTitleForState(text, states).

#include <string>

#include "engine/base/Geometry.h"
#include "engine/menu/SpriteMenuItem.h"

namespace engine {
class Sprite;
}

namespace ce {

class CELabelTTFStroke;

// The pressed effect of a button.
enum CEButtonType : int {
    kCEButtonTypeNormal = 0,  // CEMenuItem: none beyond the selected image
    kCEButtonTypeScale = 1,   // CEScaleMenuItem: grows to 1.3
    kCEButtonTypeDarken = 2,  // CEDarkenMenuItem: tints to grey
};

enum CEItemState : unsigned {
    kCEItemStateNormal = 1,
    kCEItemStateSelected = 2,
    kCEItemStateDisabled = 4,
    kCEItemStateAll = 7,
};

class CEMenuItem : public engine::SpriteMenuItem {
public:
    static constexpr int kTitleTag = 10;
    static constexpr int kIconTag = 11;
    static constexpr const char* kDefaultTitleFont = "ArialRoundedMTBold";
    static constexpr float kDefaultTitleSizeRatio = 0.65f;

    static CEMenuItem* create(engine::Node* normal, engine::Object* target, engine::MenuFn selector,
                              engine::Node* selected = nullptr, engine::Node* disabled = nullptr);
    // The item class of `type` without a target; none (reported) for another type.
    static CEMenuItem* createWithType(CEButtonType type, engine::Node* normal, engine::Node* selected = nullptr,
                                      engine::Node* disabled = nullptr);

    // ---- titles
    virtual void setTitleForState(const std::string& text, const std::string& fontName, float fontSize,
                                  const engine::Rgb& color, const engine::Size& dimensions,
                                  engine::TextAlignment hAlignment, engine::VerticalTextAlignment vAlignment,
                                  unsigned states);
    virtual void setTitleForState(const std::string& text, const engine::Rgb& color, unsigned states);
    virtual void setTitleForState(const std::string& text, unsigned states);
    virtual void setTitleColorForState(const engine::Rgb& color, unsigned states);
    virtual void setTitleFontForState(const std::string& fontName, unsigned states);
    virtual void setTitleSizeForState(float size, unsigned states);
    // A new title in a box is centred both ways inside it.
    virtual void setTitleDimensionsForState(const engine::Size& size, unsigned states);
    // Moves the titles of all three states, whatever the mask, anchored at their centre.
    virtual void setTitlePositionForState(const engine::Point& point, unsigned states);
    virtual void setTitlePositionForState(const engine::Point& point, unsigned states, const engine::Point& anchor);
    // 0 left, 1 centre, 2 right, `margin` in from that edge (right of the centre).
    virtual void alignTitleHorForState(engine::TextAlignment alignment, float margin, unsigned states);
    // 0 top, 1 centre, 2 bottom, `margin` in from that edge (above the centre).
    virtual void alignTitleVerForState(engine::VerticalTextAlignment alignment, float margin, unsigned states);

    // ---- icons
    virtual void setIconWithFrameNameForState(const std::string& frameName, unsigned states);
    virtual void setIconWithFrameNameForState(const std::string& frameName, const engine::Rgb& color,
                                              unsigned states);
    // Moves the icons of all three states, whatever the mask, anchored at their centre.
    virtual void setIconPositionForState(const engine::Point& point, unsigned states);
    virtual void setIconPositionForState(const engine::Point& point, unsigned states, const engine::Point& anchor);
    virtual void alignIconHorForState(engine::TextAlignment alignment, float margin, unsigned states);
    virtual void alignIconVerForState(engine::VerticalTextAlignment alignment, float margin, unsigned states);

    // The image node of state 1, 2 or 4; none for any other value.
    engine::Node* getNodeByState(unsigned state) const;
    // The title or icon of one state, or none.
    CELabelTTFStroke* getTitleByState(unsigned state) const;
    engine::Sprite* getIconByState(unsigned state) const;

private:
    // Calls `fn(state, node)` for every addressed state that has an image node.
    template <class Fn>
    void forEachStateNode(unsigned states, Fn&& fn) const;
    // Calls `change` with the title of every addressed state, making missing ones
    // with the defaults (the flag says so) and adding them after the change.
    template <class Change>
    void changeTitles(unsigned states, Change&& change);
    // Calls `change` with every existing decoration of `tag` in the addressed states.
    template <class Change>
    void changeDecorations(int tag, unsigned states, Change&& change);
    void setIcon(const std::string& frameName, const engine::Rgb* color, unsigned states);
    void placeDecorations(int tag, const engine::Point& point, unsigned states, const engine::Point& anchor);
    void alignDecorationsHor(int tag, engine::TextAlignment alignment, float margin, unsigned states);
    void alignDecorationsVer(int tag, engine::VerticalTextAlignment alignment, float margin, unsigned states);
};

// Grows to 1.3 while pressed and springs back when released.
class CEScaleMenuItem : public CEMenuItem {
public:
    static CEScaleMenuItem* create(engine::Node* normal, engine::Object* target, engine::MenuFn selector,
                                   engine::Node* selected = nullptr, engine::Node* disabled = nullptr);

    void selected() override;
    void unselected() override;
    // Leaves at its normal scale.
    void onExit() override;
};

// Tints to grey (180, 180, 180) while pressed.
class CEDarkenMenuItem : public CEMenuItem {
public:
    static CEDarkenMenuItem* create(engine::Node* normal, engine::Object* target, engine::MenuFn selector,
                                    engine::Node* selected = nullptr, engine::Node* disabled = nullptr);

    void selected() override;
    void unselected() override;
    // Leaves in white.
    void onExit() override;
};

}  // namespace ce
