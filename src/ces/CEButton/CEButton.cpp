/*
 * Builds menu buttons around an item and passes title, icon, display-state and badge changes on to
 * it. The create variants taking frame or file names turn them into nodes first, and all variants
 * end in the one that makes the item and then the button. Title and icon setters need a CEMenuItem
 * and otherwise do nothing, while display state and badge work with any menu item. The badge is a
 * sprite on the item with a number label, and its number and position are kept in the button so
 * that they can be set before the sprite exists. CEAnimateBtn adds a switch that updates the item
 * and fits the button to it.
 */
#include "ces/CEButton/CEButton.h"

#include <cstdio>

#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace ce {

using engine::Node;
using engine::Point;

namespace {

// None for "".
Node* spriteOfFrame(const std::string& frameName) {
    return frameName.empty() ? nullptr : engine::Sprite::createWithSpriteFrameName(frameName);
}

Node* spriteOfFile(const std::string& fileName) {
    return fileName.empty() ? nullptr : engine::Sprite::create(fileName);
}

std::string badgeText(unsigned number) {
    // Sixteen bytes are enough for a 32-bit number: 4294967295 takes ten digits and the
    // terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%u", number);
    return text;
}

constexpr const char* kBadgeFont = "Arial";
constexpr float kBadgeFontSize = 11;
constexpr float kDefaultBadgePlace = 0.9f;

}  // namespace

// ---- CEButton

CEButton* CEButton::create(Node* normalNode, engine::Object* target, engine::MenuFn selector, CEButtonType type,
                           Node* selectedNode, Node* disabledNode) {
    ENGINE_ASSERT(normalNode, "create");
    // Without a normal node no item is made; the button is still constructed and initWithTargte
    // receives the null item.
    CEMenuItem* item = normalNode ? CEMenuItem::createWithType(type, normalNode, selectedNode, disabledNode) : nullptr;
    CEButton* button = new CEButton();
    return engine::autoreleased(button, button->initWithTargte(target, selector, item));
}

CEButton* CEButton::create(Node* normalNode, Node* selectedNode, CEButtonType type) {
    // The two nulls are the target and the selector, so this button starts without a callback.
    return create(normalNode, nullptr, nullptr, type, selectedNode);
}

// The CEButtonType in third place picks the overload above, so the null stands for the selected
// node, not for a target.
CEButton* CEButton::create(Node* normalNode, CEButtonType type) { return create(normalNode, nullptr, type); }

CEButton* CEButton::createWithFrameName(const std::string& normalFrame, engine::Object* target,
                                        engine::MenuFn selector, CEButtonType type,
                                        const std::string& selectedFrame, const std::string& disabledFrame) {
    ENGINE_ASSERT(!normalFrame.empty(), "createWithFrameName");
    // An empty selected or disabled name becomes a null node, which create treats like a node that
    // was not given.
    return create(spriteOfFrame(normalFrame), target, selector, type, spriteOfFrame(selectedFrame),
                  spriteOfFrame(disabledFrame));
}

CEButton* CEButton::createWithFileName(const std::string& normalFile, engine::Object* target,
                                       engine::MenuFn selector, CEButtonType type, const std::string& selectedFile,
                                       const std::string& disabledFile) {
    ENGINE_ASSERT(!normalFile.empty(), "createWithFileName");
    return create(spriteOfFile(normalFile), target, selector, type, spriteOfFile(selectedFile),
                  spriteOfFile(disabledFile));
}

// Gives null both when there is no item and when the item is a menu item of another class.
CEMenuItem* CEButton::getMenuItem() const { return dynamic_cast<CEMenuItem*>(getItem()); }

// `op` runs before this returns and is not stored, which is why the setters' lambdas may capture
// their arguments by reference.
template <class Op>
void CEButton::forwardToItem(Op&& op) {
    if (CEMenuItem* item = getMenuItem()) op(item);
}

void CEButton::setTitleForState(const std::string& text, unsigned states) {
    forwardToItem([&](CEMenuItem* item) { item->setTitleForState(text, states); });
}

void CEButton::setTitleForState(const std::string& text, const engine::Rgb& color, unsigned states) {
    forwardToItem([&](CEMenuItem* item) { item->setTitleForState(text, color, states); });
}

void CEButton::setTitleColorForState(const engine::Rgb& color, unsigned states) {
    forwardToItem([&](CEMenuItem* item) { item->setTitleColorForState(color, states); });
}

void CEButton::setTitleFontForState(const std::string& fontName, unsigned states) {
    forwardToItem([&](CEMenuItem* item) { item->setTitleFontForState(fontName, states); });
}

void CEButton::setTitleSizeForState(float size, unsigned states) {
    forwardToItem([&](CEMenuItem* item) { item->setTitleSizeForState(size, states); });
}

void CEButton::alignTitleHorForState(engine::TextAlignment alignment, float margin, unsigned states) {
    forwardToItem([&](CEMenuItem* item) { item->alignTitleHorForState(alignment, margin, states); });
}

void CEButton::alignTitleVerForState(engine::VerticalTextAlignment alignment, float margin, unsigned states) {
    forwardToItem([&](CEMenuItem* item) { item->alignTitleVerForState(alignment, margin, states); });
}

void CEButton::setIconWithFrameNameForState(const std::string& frameName, unsigned states) {
    forwardToItem([&](CEMenuItem* item) { item->setIconWithFrameNameForState(frameName, states); });
}

void CEButton::alignIconHorForState(engine::TextAlignment alignment, float margin, unsigned states) {
    forwardToItem([&](CEMenuItem* item) { item->alignIconHorForState(alignment, margin, states); });
}

void CEButton::alignIconVerForState(engine::VerticalTextAlignment alignment, float margin, unsigned states) {
    forwardToItem([&](CEMenuItem* item) { item->alignIconVerForState(alignment, margin, states); });
}

void CEButton::setDisplayState(unsigned state) {
    engine::MenuItem* item = getItem();
    if (!item) return;
    // This compares the whole value: a combination of kCEItemStateSelected with other bits counts
    // as not selected.
    if (state == kCEItemStateSelected) {
        item->selected();
    } else {
        item->unselected();
    }
}

void CEButton::selected() {
    if (engine::MenuItem* item = getItem()) item->selected();
}

void CEButton::setBadgeBgWithPosition(const Point& point) {
    // Without an item the point is dropped, not remembered. With an item but no badge yet, it is
    // kept and used when setBadgeBgWithFrameName makes the sprite.
    if (!getItem() || point == badgePosition_) return;
    badgePosition_ = point;
    if (badge_) badge_->setPosition(point);
}

void CEButton::setBadgeBgWithFrameName(const std::string& frameName) {
    ENGINE_ASSERT(!frameName.empty(), "setBadgeBgWithFrameName");
    engine::MenuItem* item = getItem();
    if (!item || frameName.empty()) return;
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    // An unknown frame name leaves an existing badge with its old picture.
    if (!frame) {
        engine::warn("CEButton: no badge frame \"%s\"", frameName.c_str());
        return;
    }
    // A later call only swaps the picture of the same sprite, so the position, visibility and
    // number label stay as they are.
    if (badge_) {
        badge_->setDisplayFrame(frame);
        return;
    }
    engine::Sprite* badge = engine::Sprite::createWithSpriteFrame(frame);
    // The label starts from the stored number, so a setBadgeNumber call made before the badge
    // existed still counts.
    CELabelTTFStroke* label = CELabelTTFStroke::create(badgeText(badgeNumber_), kBadgeFont, kBadgeFontSize,
                                                       engine::Size(), engine::kAlignLeft, engine::kAlignTop);
    const engine::Size& size = badge->getContentSize();
    // The label goes to the middle of the badge: (10, 8) for a picture of 20 by 16.
    label->setPosition(Point(size.width / 2, size.height / 2));
    badge->addChild(label);
    badge->setPosition(badgePosition_);
    // A number of 0 means nothing to show, so the badge is created hidden until setBadgeNumber
    // gives it another value.
    badge->setVisible(badgeNumber_ != 0);
    item->addChild(badge, kBadgeZOrder);
    // From here on a set `badge_` tells the other badge methods that there is a sprite to update.
    badge_ = badge;
    badgeLabel_ = label;
}

void CEButton::setBadgeBgWithDefaultPositionAndFrameName(const std::string& frameName) {
    ENGINE_ASSERT(!frameName.empty(), "setBadgeBgWithDefaultPositionAndFrameName");
    engine::MenuItem* item = getItem();
    ENGINE_ASSERT(item, "setBadgeBgWithDefaultPositionAndFrameName");
    if (!item) return;
    const engine::Size& size = item->getContentSize();
    // An item of 100 by 40 gets its badge at about (90, 36). The position is stored first so that
    // a sprite created by the next call is placed there at once.
    setBadgeBgWithPosition(Point(size.width * kDefaultBadgePlace, size.height * kDefaultBadgePlace));
    setBadgeBgWithFrameName(frameName);
}

void CEButton::setBadgeNumber(unsigned number) {
    if (number == badgeNumber_) return;
    // The number is stored before the badge is looked for, so it survives until a badge is
    // created.
    badgeNumber_ = number;
    if (!badge_ || !getItem()) return;
    badge_->setVisible(number != 0);
    ENGINE_ASSERT(badgeLabel_, "setBadgeNumber");
    // A hidden badge keeps its last number.
    if (number != 0 && badgeLabel_) badgeLabel_->setString(badgeText(number));
}

// ---- CEAnimateBtn

void CEAnimateBtn::setAnimate(bool animate) {
    engine::MenuItem* item = getItem();
    // An unchanged flag ends the call here, which onEnter has to work around. Without an item the
    // flag also keeps its old value.
    if (animate == animate_ || !item) return;
    animate_ = animate;
    // The new flag is already stored when updateItem runs, and the size below is read only after
    // it.
    updateItem();
    const engine::Size& size = item->getContentSize();
    // The item is put at the middle of its own size and the button takes that size: 80 by 30 gives
    // the point (40, 15).
    item->setPosition(Point(size.width / 2, size.height / 2));
    setContentSize(size);
}

void CEAnimateBtn::onEnter() {
    CEButton::onEnter();
    if (!animate_) return;
    // Setting true alone would return early because the flag is already true. Switching off and on
    // again makes updateItem run for both states each time the button enters.
    setAnimate(false);
    setAnimate(true);
}

}  // namespace ce
