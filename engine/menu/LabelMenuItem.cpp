/*
 * Wraps a node as a menu item and keeps the item's content size equal to the label's. Creating the
 * item, replacing the label and setting its text all end in the same size update, so the area a
 * menu tests for touches follows the label.
 */
#include "engine/menu/LabelMenuItem.h"

#include "engine/base/Log.h"
#include "engine/text/TtfLabel.h"

namespace engine {

LabelMenuItem* LabelMenuItem::create(Node* label, Object* target, MenuFn fn) {
    LabelMenuItem* item = new LabelMenuItem();
    return autoreleased(item, item->initWithLabel(label, target, fn));
}

bool LabelMenuItem::initWithLabel(Node* label, Object* target, MenuFn fn) {
    if (!initWithTarget(target, fn)) return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setLabel(label);
    return true;
}

void LabelMenuItem::setLabel(Node* label) {
    replaceChildAtOrigin(label_, label);
    updateSizeFromLabel();
}

void LabelMenuItem::setString(const std::string& text) {
    // Having no label also gives null here and ends in the warning.
    TtfLabel* label = dynamic_cast<TtfLabel*>(label_);
    if (!label) {
        warn("LabelMenuItem::setString: the label is not a text label");
        return;
    }
    label->setString(text);
    updateSizeFromLabel();
}

void LabelMenuItem::updateSizeFromLabel() { setContentSize(label_ ? label_->getContentSize() : Size()); }

}  // namespace engine
