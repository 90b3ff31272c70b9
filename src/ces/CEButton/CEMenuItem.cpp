/*
 * Gives a menu item a title and an icon per state, and two variants that scale or darken while
 * pressed. Titles and icons are children of the state pictures, found again by tag, so the item
 * stores no pointers to them. The setters take a mask of states and go through forEachStateNode,
 * which skips states without a picture. Title setters and setIcon create what is missing; the
 * position and alignment methods only move what exists, so they must come after. The variants run
 * their effects on the item itself, under one shared action tag.
 */
#include "ces/CEButton/CEMenuItem.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace ce {

using engine::Node;
using engine::Point;
using engine::Rgb;
using engine::Size;

namespace {

// Masks are tested against these bits one by one, so other bits in a mask have no effect.
constexpr unsigned kStateBits[] = {kCEItemStateNormal, kCEItemStateSelected, kCEItemStateDisabled};

template <class Item>
Item* createItem(Node* normal, engine::Object* target, engine::MenuFn selector, Node* selected, Node* disabled) {
    // The init takes the pictures before the target and selector, unlike this function's own
    // parameters.
    Item* item = new Item();
    return engine::autoreleased(item, item->initWithNormalSprite(normal, selected, disabled, target, selector));
}

// The result is in the node's own coordinates, as its children need: a 60 by 20 picture gives (30,
// 10).
Point centreOf(const Node* node) {
    const Size& size = node->getContentSize();
    return Point(size.width / 2, size.height / 2);
}

// The action tag of the pressed effect, so that a new press replaces the old spring.
constexpr int kPressedEffectTag = 0x0CE1;

// The old effect must stop before the new one starts, since both carry the same tag. This also
// lets a quick release end a press still running, so that two actions never drive the scale or
// colour against each other.
void runPressedEffect(Node* node, engine::Action* action) {
    node->stopActionByTag(kPressedEffectTag);
    action->setTag(kPressedEffectTag);
    node->runAction(action);
}

}  // namespace

// ---- CEMenuItem

CEMenuItem* CEMenuItem::create(Node* normal, engine::Object* target, engine::MenuFn selector, Node* selected,
                               Node* disabled) {
    return createItem<CEMenuItem>(normal, target, selector, selected, disabled);
}

// The items are made without a target because CEMenu sets itself as the target when it takes one.
// A value outside the three types gives a warning and nullptr, which CEMenu::initWithTargte
// replaces with an empty item.
CEMenuItem* CEMenuItem::createWithType(CEButtonType type, Node* normal, Node* selected, Node* disabled) {
    switch (type) {
        case kCEButtonTypeNormal:
            return create(normal, nullptr, nullptr, selected, disabled);
        case kCEButtonTypeScale:
            return CEScaleMenuItem::create(normal, nullptr, nullptr, selected, disabled);
        case kCEButtonTypeDarken:
            return CEDarkenMenuItem::create(normal, nullptr, nullptr, selected, disabled);
    }
    engine::warn("CEMenuItem: no item of button type %d", static_cast<int>(type));
    return nullptr;
}

// Takes exactly one state bit. A combined mask matches no case and gives nullptr, which is why
// masks are split up by forEachStateNode first.
Node* CEMenuItem::getNodeByState(unsigned state) const {
    switch (state) {
        case kCEItemStateNormal:
            return getNormalImage();
        case kCEItemStateSelected:
            return getSelectedImage();
        case kCEItemStateDisabled:
            return getDisabledImage();
        default:
            return nullptr;
    }
}

CELabelTTFStroke* CEMenuItem::getTitleByState(unsigned state) const {
    Node* node = getNodeByState(state);
    // A child that has the tag but is not a CELabelTTFStroke counts as no title.
    return node ? dynamic_cast<CELabelTTFStroke*>(node->getChildByTag(kTitleTag)) : nullptr;
}

engine::Sprite* CEMenuItem::getIconByState(unsigned state) const {
    Node* node = getNodeByState(state);
    return node ? dynamic_cast<engine::Sprite*>(node->getChildByTag(kIconTag)) : nullptr;
}

// A state without a picture is passed over and nothing is remembered for it: a title set for the
// disabled state does not appear on a disabled picture that is added later.
template <class Fn>
void CEMenuItem::forEachStateNode(unsigned states, Fn&& fn) const {
    for (unsigned state : kStateBits) {
        if (!(states & state)) continue;
        if (Node* node = getNodeByState(state)) fn(state, node);
    }
}

// Applies `change` to the title of each chosen state, making the missing ones. The flag tells
// `change` whether the title is new, so that it can add defaults of its own; only
// setTitleDimensionsForState uses it. A new title is white, centred on its picture and sized in
// proportion to the picture's height, unless `change` says otherwise.
template <class Change>
void CEMenuItem::changeTitles(unsigned states, Change&& change) {
    forEachStateNode(states, [&](unsigned state, Node* node) {
        if (CELabelTTFStroke* title = getTitleByState(state)) {
            change(title, false);
            return;
        }
        CELabelTTFStroke* title = CELabelTTFStroke::create(
            "", kDefaultTitleFont, node->getContentSize().height * kDefaultTitleSizeRatio, engine::colors::white);
        if (!title) return;
        title->setPosition(centreOf(node));
        change(title, true);
        node->addChild(title, 0, kTitleTag);
    });
}

// Unlike changeTitles this creates nothing: a state whose picture has no child with the tag is
// left as it is.
template <class Change>
void CEMenuItem::changeDecorations(int tag, unsigned states, Change&& change) {
    forEachStateNode(states, [&](unsigned, Node* node) {
        if (Node* decoration = node->getChildByTag(tag)) change(decoration);
    });
}

void CEMenuItem::setTitleForState(const std::string& text, const std::string& fontName, float fontSize,
                                  const Rgb& color, const Size& dimensions, engine::TextAlignment hAlignment,
                                  engine::VerticalTextAlignment vAlignment, unsigned states) {
    changeTitles(states, [&](CELabelTTFStroke* title, bool) {
        title->setLabel(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
        title->setColor(color);
    });
}

void CEMenuItem::setTitleForState(const std::string& text, const Rgb& color, unsigned states) {
    changeTitles(states, [&](CELabelTTFStroke* title, bool) {
        title->setString(text);
        title->setColor(color);
    });
}

void CEMenuItem::setTitleForState(const std::string& text, unsigned states) {
    changeTitles(states, [&](CELabelTTFStroke* title, bool) { title->setString(text); });
}

void CEMenuItem::setTitleColorForState(const Rgb& color, unsigned states) {
    changeTitles(states, [&](CELabelTTFStroke* title, bool) { title->setColor(color); });
}

void CEMenuItem::setTitleFontForState(const std::string& fontName, unsigned states) {
    changeTitles(states, [&](CELabelTTFStroke* title, bool) { title->setFontName(fontName); });
}

void CEMenuItem::setTitleSizeForState(float size, unsigned states) {
    changeTitles(states, [&](CELabelTTFStroke* title, bool) { title->setFontSize(size); });
}

void CEMenuItem::setTitleDimensionsForState(const Size& size, unsigned states) {
    changeTitles(states, [&](CELabelTTFStroke* title, bool created) {
        title->setDimensions(size);
        // Centres the text within its box only for a new title; an existing one keeps the
        // alignment it was given.
        if (created) {
            title->setHorizontalAlignment(engine::kAlignCenter);
            title->setVerticalAlignment(engine::kAlignVCenter);
        }
    });
}

// The mask is unnamed and unused: the titles of all states move, anchored at their centre. The
// overload with an anchor keeps to its mask.
void CEMenuItem::setTitlePositionForState(const Point& point, unsigned) {
    placeDecorations(kTitleTag, point, kCEItemStateAll, Point(0.5f, 0.5f));
}

void CEMenuItem::setTitlePositionForState(const Point& point, unsigned states, const Point& anchor) {
    placeDecorations(kTitleTag, point, states, anchor);
}

void CEMenuItem::alignTitleHorForState(engine::TextAlignment alignment, float margin, unsigned states) {
    alignDecorationsHor(kTitleTag, alignment, margin, states);
}

void CEMenuItem::alignTitleVerForState(engine::VerticalTextAlignment alignment, float margin, unsigned states) {
    alignDecorationsVer(kTitleTag, alignment, margin, states);
}

void CEMenuItem::setIconWithFrameNameForState(const std::string& frameName, unsigned states) {
    setIcon(frameName, nullptr, states);
}

void CEMenuItem::setIconWithFrameNameForState(const std::string& frameName, const Rgb& color, unsigned states) {
    setIcon(frameName, &color, states);
}

// Shared by both public setters; a null colour means the icon's colour is left alone. The frame is
// looked up before any picture is touched, so an unknown name changes no icon in any state.
void CEMenuItem::setIcon(const std::string& frameName, const Rgb* color, unsigned states) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    if (!frame) {
        engine::warn("CEMenuItem: no icon frame \"%s\"", frameName.c_str());
        return;
    }
    forEachStateNode(states, [&](unsigned state, Node* node) {
        engine::Sprite* icon = getIconByState(state);
        if (icon) {
            // Only the picture changes: the icon keeps the position, anchor and colour it already
            // had.
            icon->setDisplayFrame(frame);
        } else {
            icon = engine::Sprite::createWithSpriteFrame(frame);
            icon->setPosition(centreOf(node));
            node->addChild(icon, 0, kIconTag);
        }
        if (color) icon->setColor(*color);
    });
}

// As with the title, the mask is unused here and the icons of all states move.
void CEMenuItem::setIconPositionForState(const Point& point, unsigned) {
    placeDecorations(kIconTag, point, kCEItemStateAll, Point(0.5f, 0.5f));
}

void CEMenuItem::setIconPositionForState(const Point& point, unsigned states, const Point& anchor) {
    placeDecorations(kIconTag, point, states, anchor);
}

void CEMenuItem::alignIconHorForState(engine::TextAlignment alignment, float margin, unsigned states) {
    alignDecorationsHor(kIconTag, alignment, margin, states);
}

void CEMenuItem::alignIconVerForState(engine::VerticalTextAlignment alignment, float margin, unsigned states) {
    alignDecorationsVer(kIconTag, alignment, margin, states);
}

// The point is in the coordinates of the state's picture, the parent of the title or icon.
void CEMenuItem::placeDecorations(int tag, const Point& point, unsigned states, const Point& anchor) {
    changeDecorations(tag, states, [&](Node* decoration) {
        decoration->setAnchorPoint(anchor);
        decoration->setPosition(point);
    });
}

// Works out one x and anchor for all chosen states. For an item 100 wide and a margin of 8, left
// gives x 8, centre 58 and right 92. At the sides the margin is an inset from the edge; at the
// centre it is a shift to the right. The width is the item's but x is applied inside each picture,
// so the edges agree when the picture is as wide as the item.
void CEMenuItem::alignDecorationsHor(int tag, engine::TextAlignment alignment, float margin, unsigned states) {
    const float width = getContentSize().width;
    float x;
    float anchorX;
    switch (alignment) {
        case engine::kAlignLeft:
            x = margin;
            anchorX = 0;
            break;
        case engine::kAlignCenter:
            x = width / 2 + margin;
            anchorX = 0.5f;
            break;
        case engine::kAlignRight:
            x = width - margin;
            anchorX = 1;
            break;
        default:
            // Leaving here, before changeDecorations, means x and anchorX are never used unset.
            engine::warn("CEMenuItem: no horizontal alignment %d", static_cast<int>(alignment));
            return;
    }
    changeDecorations(tag, states, [&](Node* decoration) {
        // Only the horizontal half of the anchor and position changes, so horizontal and vertical
        // alignment can be set in either order without undoing each other.
        decoration->setAnchorPoint(Point(anchorX, decoration->getAnchorPoint().y));
        decoration->setPositionX(x);
    });
}

// The vertical counterpart, with y growing upward. For a height of 40 and a margin of 5, top gives
// y 35, centre 25 and bottom 5, so a positive margin at the centre moves the decoration up.
void CEMenuItem::alignDecorationsVer(int tag, engine::VerticalTextAlignment alignment, float margin,
                                     unsigned states) {
    const float height = getContentSize().height;
    float y;
    float anchorY;
    switch (alignment) {
        case engine::kAlignTop:
            y = height - margin;
            anchorY = 1;
            break;
        case engine::kAlignVCenter:
            y = height / 2 + margin;
            anchorY = 0.5f;
            break;
        case engine::kAlignBottom:
            y = margin;
            anchorY = 0;
            break;
        default:
            engine::warn("CEMenuItem: no vertical alignment %d", static_cast<int>(alignment));
            return;
    }
    changeDecorations(tag, states, [&](Node* decoration) {
        decoration->setAnchorPoint(Point(decoration->getAnchorPoint().x, anchorY));
        decoration->setPositionY(y);
    });
}

// ---- CEScaleMenuItem

namespace {
constexpr float kPressedScale = 1.3f;
constexpr float kPressDuration = 0.1f;
constexpr float kSpringDuration = 0.5f;
constexpr float kSpringPeriod = 0.3f;
constexpr Rgb kPressedTint(180, 180, 180);
}  // namespace

CEScaleMenuItem* CEScaleMenuItem::create(Node* normal, engine::Object* target, engine::MenuFn selector,
                                         Node* selected, Node* disabled) {
    return createItem<CEScaleMenuItem>(normal, target, selector, selected, disabled);
}

// ScaleTo heads for an absolute scale, so pressing again during the spring goes to 1.3 from
// wherever the item is and does not add up.
void CEScaleMenuItem::selected() {
    CEMenuItem::selected();
    runPressedEffect(this, engine::ScaleTo::create(kPressDuration, kPressedScale));
}

// The elastic ease swings past 1.0 and settles there. The item's resting scale is therefore 1: a
// different scale set from outside is lost after the first press.
void CEScaleMenuItem::unselected() {
    CEMenuItem::unselected();
    runPressedEffect(this, engine::EaseElasticOut::create(engine::ScaleTo::create(kSpringDuration, 1.0f),
                                                          kSpringPeriod));
}

// An item that leaves the scene while pressed or springing goes back to its resting size at once,
// so it does not come back enlarged. The effect is stopped first so that it cannot write the scale
// again after the reset.
void CEScaleMenuItem::onExit() {
    stopActionByTag(kPressedEffectTag);
    setScale(1.0f);
    CEMenuItem::onExit();
}

// ---- CEDarkenMenuItem

CEDarkenMenuItem* CEDarkenMenuItem::create(Node* normal, engine::Object* target, engine::MenuFn selector,
                                           Node* selected, Node* disabled) {
    return createItem<CEDarkenMenuItem>(normal, target, selector, selected, disabled);
}

// A tint multiplies the colour: 180 of 255 leaves about 71 percent of each channel.
void CEDarkenMenuItem::selected() {
    CEMenuItem::selected();
    runPressedEffect(this, engine::TintTo::create(kPressDuration, kPressedTint.r, kPressedTint.g, kPressedTint.b));
}

// Fades back to white, which means no tint, in the same time as the press and without a spring.
// Any other colour set on the item is replaced by this.
void CEDarkenMenuItem::unselected() {
    CEMenuItem::unselected();
    runPressedEffect(this, engine::TintTo::create(kPressDuration, 255, 255, 255));
}

// Same order as in the scaling item: the tint action is stopped, then the colour reset, so an item
// removed while pressed returns undarkened.
void CEDarkenMenuItem::onExit() {
    stopActionByTag(kPressedEffectTag);
    setColor(engine::colors::white);
    CEMenuItem::onExit();
}

}  // namespace ce
