#pragma once
// A value box: the background "item_bg_001.png" stretched to the box's size, and
// one value label, 11 white, left aligned and vertically centred in a text box of
// (width - 8) x height whose bottom centre stands at (width / 2, -1). The text
// operations act on the value label. Screens' getters of value boxes end in VL.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace ce {
class CELabelTTFStroke;
}
namespace engine {
class Sprite;
}

class ItemLabel : public engine::Node {
public:
    static ItemLabel* createWithSize(const engine::Size& size);
    virtual bool initWithSize(const engine::Size& size);

    void setString(const std::string& text);
    void setString(const char* text);
    // The value's colour, not the box's.
    void setColor(const engine::Rgb& colour) override;
    void setFontSize(float size);
    void setHorizontalAlignment(engine::TextAlignment alignment);
    void setVerticalAlignment(engine::VerticalTextAlignment alignment);

    ce::CELabelTTFStroke* getLabel() const { return label_; }
    engine::Sprite* getBackground() const { return background_; }

private:
    engine::Sprite* background_ = nullptr;   // children
    ce::CELabelTTFStroke* label_ = nullptr;
};
