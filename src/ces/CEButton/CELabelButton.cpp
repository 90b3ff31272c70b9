/*
 * Builds a menu whose one item shows a stroked label, and resizes item and menu together when the
 * text changes.
 */
#include "ces/CEButton/CELabelButton.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"

namespace ce {

CELabelButton* CELabelButton::createWithString(const std::string& text, float fontSize, const engine::Rgb& color,
                                               CEButtonType type) {
    CELabelButton* button = new CELabelButton();
    return engine::autoreleased(button, button->initWithString(text, fontSize, color, type));
}

bool CELabelButton::initWithString(const std::string& text, float fontSize, const engine::Rgb& color,
                                   CEButtonType type) {
    ENGINE_ASSERT(!text.empty(), "initWithString");
    label_ = CELabelTTFStroke::create(text, kFont, fontSize, color);
    // Without a label the && stops before an item is made, and the init fails.
    return label_ && initWithItem(CEMenuItem::createWithType(type, label_));
}

void CELabelButton::setString(const std::string& text) {
    // Until initWithString has made the label there is nothing to change.
    if (!label_) return;
    label_->setString(text);
    // The item holds the label as its image: both follow the new size.
    const engine::Size& size = label_->getContentSize();
    // The centring matches CEMenu::initWithTargte: a 40 by 12 label puts the item at (20, 6).
    if (engine::MenuItem* item = getItem()) {
        item->setContentSize(size);
        item->setPosition(engine::Point(size.width / 2, size.height / 2));
    }
    setContentSize(size);
}

}  // namespace ce
