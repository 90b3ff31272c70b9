/*
 * Builds a two-look toggle and keeps its labels and sizes in step. initWithString makes the two
 * sprites, wraps each in a plain node and hands the nodes to the toggle; only then does it add
 * labels and run the layout. The title setters go through changeLabels, and those that can alter a
 * label's size follow it with upDataCheckBox. The layout reads the sprite and label sizes and
 * passes the result upward: look node, toggle sub-item, toggle, and last the menu itself.
 */
#include "ces/CEButton/CECheckBox.h"

#include <algorithm>

#include "ces/CEButton/CEMenuItem.h"
#include "ces/CEButton/CEToggleState.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"

namespace ce {

using engine::Node;
using engine::Point;
using engine::Size;

namespace {

constexpr engine::Rgb kOnLabelColor = engine::colors::green;
constexpr float kLabelGap = 2;
constexpr float kLabelHeightPlace = 0.4f;  // of the look's height

// A plain node holding the box sprite of one look, anchor counting.
Node* lookNode(engine::Sprite* sprite) {
    Node* node = Node::create();
    node->ignoreAnchorPointForPosition(false);
    if (sprite) {
        // With the anchor at its left middle, the sprite can be placed at x 0 and half the look's
        // height, whatever its own size.
        sprite->setAnchorPoint(Point(0, 0.5f));
        node->addChild(sprite);
    }
    return node;
}

}  // namespace

CECheckBox* CECheckBox::createWithString(const std::optional<std::string>& text, const std::string& offFrame,
                                         const std::string& onFrame) {
    CECheckBox* box = new CECheckBox();
    return engine::autoreleased(box, box->initWithString(text, offFrame, onFrame));
}

bool CECheckBox::initWithString(const std::optional<std::string>& text, const std::string& offFrame,
                                const std::string& onFrame) {
    offSprite_ = engine::Sprite::createWithSpriteFrameName(offFrame);
    onSprite_ = engine::Sprite::createWithSpriteFrameName(onFrame);
    ENGINE_ASSERT(offSprite_ && onSprite_, "initWithString");
    Node* offNode = lookNode(offSprite_);
    Node* onNode = lookNode(onSprite_);
    // The order fixes the indexes the layout uses: the unticked look is sub-item 0, the ticked one
    // 1. The last nullptr ends the item list.
    engine::ToggleMenuItem* toggle = engine::ToggleMenuItem::createWithTarget(
        nullptr, nullptr, engine::SpriteMenuItem::create(offNode), engine::SpriteMenuItem::create(onNode), nullptr);
    // Must come before upDataCheckBox, which reaches the toggle through getItem().
    if (!initWithItem(toggle)) return false;
    if (text) {
        _createlabel(kCEItemStateNormal, *text, kLabelFont, kLabelFontSize, engine::colors::white);
        _createlabel(kCEItemStateSelected, *text, kLabelFont, kLabelFontSize, kOnLabelColor);
    }
    // The init above placed the toggle by its centre, for the size it had then. Origin anchor and
    // position keep its lower left corner on the menu's when the layout resizes it.
    toggle->setAnchorPoint(Point());
    toggle->setPosition(Point());
    upDataCheckBox();
    return true;
}

CELabelTTFStroke* CECheckBox::_createlabel(unsigned state, const std::string& text, const std::string& fontName,
                                           float size, const engine::Rgb& color) {
    // The label joins the sprite's parent, the look's node, so it shows and hides with that look.
    // A state other than selected counts as unticked here.
    engine::Sprite* sprite = state == kCEItemStateSelected ? onSprite_ : offSprite_;
    Node* node = sprite ? sprite->getParent() : nullptr;
    if (!node) return nullptr;
    CELabelTTFStroke* label = CELabelTTFStroke::create(text, fontName, size, color);
    label->setAnchorPoint(Point(0, 0.5f));
    node->addChild(label);
    (state == kCEItemStateSelected ? onLabel_ : offLabel_) = label;
    return label;
}

CELabelTTFStroke* CECheckBox::getLableByState(unsigned state) const {
    switch (state) {
        case kCEItemStateNormal:
            return offLabel_;
        case kCEItemStateSelected:
            return onLabel_;
        default:
            return nullptr;
    }
}

// Tests the two bits one at a time: states 3 changes both labels, states 6 only the ticked one. A
// label made here starts empty with the look's default colour, so `change` has to set only its own
// property.
template <class Change>
void CECheckBox::changeLabels(unsigned states, Change&& change) {
    for (unsigned state : {kCEItemStateNormal, kCEItemStateSelected}) {
        if (!(states & state)) continue;
        CELabelTTFStroke* label = getLableByState(state);
        if (!label) {
            const engine::Rgb color = state == kCEItemStateSelected ? kOnLabelColor : engine::colors::white;
            label = _createlabel(state, "", kLabelFont, kLabelFontSize, color);
        }
        if (label) change(label);
    }
}

void CECheckBox::setTitleForState(const std::string& text, unsigned states) {
    changeLabels(states, [&](CELabelTTFStroke* label) { label->setString(text); });
    upDataCheckBox();
}

void CECheckBox::setTitleColorForState(const engine::Rgb& color, unsigned states) {
    changeLabels(states, [&](CELabelTTFStroke* label) { label->setColor(color); });
}

void CECheckBox::setTitleFontForState(const std::string& fontName, unsigned states) {
    changeLabels(states, [&](CELabelTTFStroke* label) { label->setFontName(fontName); });
    upDataCheckBox();
}

void CECheckBox::setTitleSizeForState(float size, unsigned states) {
    changeLabels(states, [&](CELabelTTFStroke* label) { label->setFontSize(size); });
    upDataCheckBox();
}

bool CECheckBox::isSelected() const { return isToggleOn(getItem()); }

void CECheckBox::setSelected(bool selected) { setToggleOn(getItem(), selected); }

// Both looks are measured first, because the sizes set below are read from them. The toggle takes
// the size of the look now showing, while the menu takes the unticked one's, even if the ticked
// label is longer.
void CECheckBox::upDataCheckBox() {
    _updataSubItem(offSprite_, offLabel_, 0);
    _updataSubItem(onSprite_, onLabel_, 1);
    engine::ToggleMenuItem* toggle = asToggle(getItem());
    if (!toggle) return;
    if (engine::MenuItem* shown = toggle->selectedItem()) toggle->setContentSize(shown->getContentSize());
    if (offSprite_ && offSprite_->getParent()) setContentSize(offSprite_->getParent()->getContentSize());
}

void CECheckBox::_updataSubItem(engine::Sprite* sprite, CELabelTTFStroke* label, unsigned index) {
    engine::ToggleMenuItem* toggle = asToggle(getItem());
    ENGINE_ASSERT(toggle && index <= 1 && sprite, "_updataSubItem");
    // Tests the asserted conditions again, so that a bad call returns without touching any node,
    // and also refuses an index the toggle has no sub-item for.
    if (!toggle || index > 1 || !sprite || index >= toggle->getSubItems()->count()) return;
    const Size& spriteSize = sprite->getContentSize();
    const Size labelSize = label ? label->getContentSize() : Size();
    const float gap = label ? kLabelGap : 0;
    // A 20 by 20 box with a 30 by 12 label gives 20 + 2 + 30 = 52 by 20: the box sits at (0, 10),
    // the label at (22, 8). Without a label there is no gap, and the look is as large as the box.
    const Size size(spriteSize.width + gap + labelSize.width, std::max(spriteSize.height, labelSize.height));
    sprite->setPosition(Point(0, size.height / 2));
    if (label) label->setPosition(Point(spriteSize.width + gap, size.height * kLabelHeightPlace));
    sprite->getParent()->setContentSize(size);
    Node* subItem = static_cast<Node*>(toggle->getSubItems()->objectAtIndex(index));
    subItem->setContentSize(size);
    // Half the size each way puts a sub-item anchored at its centre exactly over the area from the
    // toggle's origin.
    subItem->setPosition(Point(size.width * 0.5f, size.height * 0.5f));
}

}  // namespace ce
