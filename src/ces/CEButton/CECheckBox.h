#pragma once
// A check box: a box picture with an optional label beside it, as a CEMenu whose
// one item is an engine toggle over two looks (0 unticked, 1 ticked). A tap flips
// the look, then calls the target and plays the click sound.
//
// - Each look is a sprite menu item over a plain node holding the box sprite and
//   the label (2 points right of the box); the ticked label is its own label, green
//   unless told otherwise.
// - Label operations address state 1 (unticked) and 2 (ticked); bit 4 is ignored.
//   A missing label is made in "Arial" 10. Text, font and size changes lay the
//   looks out again; colour changes do not.
// - The check box is always as large as its unticked look.

#include <optional>
#include <string>

#include "ces/CEButton/CEMenu.h"

namespace engine {
class Sprite;
}

namespace ce {

class CELabelTTFStroke;

class CECheckBox : public CEMenu {
public:
    static constexpr const char* kLabelFont = "Arial";
    static constexpr float kLabelFontSize = 10;

    // Without text: no labels, just the box.
    static CECheckBox* createWithString(const std::optional<std::string>& text, const std::string& offFrame,
                                        const std::string& onFrame);
    virtual bool initWithString(const std::optional<std::string>& text, const std::string& offFrame,
                                const std::string& onFrame);

    virtual void setTitleForState(const std::string& text, unsigned states);
    virtual void setTitleColorForState(const engine::Rgb& color, unsigned states);
    virtual void setTitleFontForState(const std::string& fontName, unsigned states);
    virtual void setTitleSizeForState(float size, unsigned states);

    // The ticked look shows.
    bool isSelected() const;
    // Shows a look without calling the target.
    void setSelected(bool selected);
    // The ticked label for 2, the unticked one for 1, none otherwise.
    CELabelTTFStroke* getLableByState(unsigned state) const;

    // Lays both looks out and sizes the check box.
    void upDataCheckBox();

private:
    void _updataSubItem(engine::Sprite* sprite, CELabelTTFStroke* label, unsigned index);
    CELabelTTFStroke* _createlabel(unsigned state, const std::string& text, const std::string& fontName, float size,
                                   const engine::Rgb& color);
    // Calls `change` with the label of state 1 and/or 2, making missing ones.
    template <class Change>
    void changeLabels(unsigned states, Change&& change);

    CELabelTTFStroke* offLabel_ = nullptr;  // in the unticked look's node
    CELabelTTFStroke* onLabel_ = nullptr;   // in the ticked look's node
    engine::Sprite* offSprite_ = nullptr;
    engine::Sprite* onSprite_ = nullptr;
};

}  // namespace ce
