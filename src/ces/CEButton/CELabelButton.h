#pragma once
// A text-only button: a stroked label in "Arial" is the item's only image.

#include <string>

#include "ces/CEButton/CEMenu.h"
#include "ces/CEButton/CEMenuItem.h"

namespace ce {

class CELabelTTFStroke;

class CELabelButton : public CEMenu {
public:
    static constexpr const char* kFont = "Arial";

    // The text is required (reported when empty).
    static CELabelButton* createWithString(const std::string& text, float fontSize, const engine::Rgb& color,
                                           CEButtonType type);
    virtual bool initWithString(const std::string& text, float fontSize, const engine::Rgb& color,
                                CEButtonType type);

    // New text; the button takes the label's new size.
    void setString(const std::string& text);
    CELabelTTFStroke* getLabel() const { return label_; }

private:
    CELabelTTFStroke* label_ = nullptr;  // the item's normal image
};

}  // namespace ce
