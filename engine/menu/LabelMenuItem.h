#pragma once
// A menu item showing a label (in practice a TtfLabel): the label is its child at
// (0, 0) with anchor (0, 0), and the item's size follows the label's.

#include <string>

#include "engine/menu/MenuItem.h"

namespace engine {

class LabelMenuItem : public MenuItem {
public:
    static LabelMenuItem* create(Node* label, Object* target = nullptr, MenuFn fn = nullptr);

    bool init() override { return initWithLabel(nullptr, nullptr, nullptr); }
    virtual bool initWithLabel(Node* label, Object* target, MenuFn fn);

    // Replaces the label (none removes it) and takes its size.
    void setLabel(Node* label);
    Node* getLabel() const { return label_; }
    // Sets the text of a TtfLabel label and follows its new size.
    void setString(const std::string& text);
    // Takes the label's current size, after the label was changed directly.
    void updateSizeFromLabel();

private:
    Node* label_ = nullptr;  // a child of the item
};

}  // namespace engine
