/*
 * Wraps an engine toggle as a menu button and uses such buttons to drive a sliding panel. The
 * button passes titles and icons on to its two looks through one filter and keeps no on/off flag
 * of its own: the engine toggle holds it. The panel makes itself the target of its third button,
 * so a tap runs the owner's callback first and then slides the panel to match the button's look.
 * The slide distance comes from the content size, so updataBtnWithItem has to run again when the
 * list or the third toggle changes size.
 */
#include "ces/CEButton/CEToggleBtn.h"

#include <algorithm>

#include "ces/CEButton/CEToggleState.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "session/ZQAI.h"

namespace ce {

using engine::Node;
using engine::Point;
using engine::Size;

// ---- CEToggleBtn

CEToggleBtn* CEToggleBtn::create(Node* offNode, Node* onNode, engine::Object* target, engine::MenuFn selector,
                                 CEButtonType type) {
    // With a missing node or an unknown type the toggle stays null and is handed to initWithTargte
    // like that.
    ENGINE_ASSERT(offNode && onNode, "create");
    engine::ToggleMenuItem* toggle = nullptr;
    if (offNode && onNode) {
        CEMenuItem* off = CEMenuItem::createWithType(type, offNode);
        CEMenuItem* on = CEMenuItem::createWithType(type, onNode);
        // The toggle gets no target, because the target and selector go to the button itself. The
        // order of the items makes index 0 the off look and 1 the on look.
        if (off && on) toggle = engine::ToggleMenuItem::createWithTarget(nullptr, nullptr, off, on, nullptr);
    }
    CEToggleBtn* button = new CEToggleBtn();
    return engine::autoreleased(button, button->initWithTargte(target, selector, toggle));
}

CEToggleBtn* CEToggleBtn::createWithFrameName(const std::string& offFrame, const std::string& onFrame,
                                              engine::Object* target, engine::MenuFn selector, CEButtonType type) {
    Node* off = engine::Sprite::createWithSpriteFrameName(offFrame);
    Node* on = engine::Sprite::createWithSpriteFrameName(onFrame);
    ENGINE_ASSERT(off && on, "createWithFrameName");
    return create(off, on, target, selector, type);
}

CEToggleBtn* CEToggleBtn::createWithFrameName(const std::string& offFrame, const std::string& onFrame) {
    return createWithFrameName(offFrame, onFrame, nullptr, nullptr, kCEButtonTypeNormal);
}

// Gives none when the item is not a toggle, the index is past its sub-items or the sub-item is of
// another class, so callers must check the result.
CEMenuItem* CEToggleBtn::getLook(unsigned index) const {
    engine::ToggleMenuItem* toggle = asToggle(getItem());
    if (!toggle || index >= toggle->getSubItems()->count()) return nullptr;
    return dynamic_cast<CEMenuItem*>(toggle->getSubItems()->objectAtIndex(index));
}

template <class Op>
void CEToggleBtn::forLooks(unsigned index, Op&& op) {
    // kBothLooks is 2, outside the real indices 0 and 1, so it can share the parameter with them.
    // An index above 2 matches no look and the operation is not called.
    for (unsigned look : {kOff, kOn}) {
        if (index != kBothLooks && index != look) continue;
        if (CEMenuItem* item = getLook(look)) op(item);
    }
}

// The mask applies within each look: 7 addresses three states in both looks, up to six titles.
void CEToggleBtn::setTitleForState(const std::string& text, unsigned states) {
    forLooks(kBothLooks, [&](CEMenuItem* item) { item->setTitleForState(text, states); });
}

void CEToggleBtn::setTitleColorForState(const engine::Rgb& color, unsigned states) {
    forLooks(kBothLooks, [&](CEMenuItem* item) { item->setTitleColorForState(color, states); });
}

void CEToggleBtn::setTitleFontForState(const std::string& fontName, unsigned states) {
    forLooks(kBothLooks, [&](CEMenuItem* item) { item->setTitleFontForState(fontName, states); });
}

void CEToggleBtn::setTitleSizeForState(float size, unsigned states) {
    forLooks(kBothLooks, [&](CEMenuItem* item) { item->setTitleSizeForState(size, states); });
}

void CEToggleBtn::alignTitleHorForState(engine::TextAlignment alignment, float margin, unsigned states) {
    forLooks(kBothLooks, [&](CEMenuItem* item) { item->alignTitleHorForState(alignment, margin, states); });
}

void CEToggleBtn::alignTitleVerForState(engine::VerticalTextAlignment alignment, float margin, unsigned states) {
    forLooks(kBothLooks, [&](CEMenuItem* item) { item->alignTitleVerForState(alignment, margin, states); });
}

void CEToggleBtn::setIconWithFrameNameForState(const std::string& frameName, unsigned states) {
    setIconWithFrameNameForState(frameName, kBothLooks, states);
}

void CEToggleBtn::alignIconHorForState(engine::TextAlignment alignment, float margin, unsigned states) {
    alignIconHorForState(alignment, margin, kBothLooks, states);
}

void CEToggleBtn::alignIconVerForState(engine::VerticalTextAlignment alignment, float margin, unsigned states) {
    alignIconVerForState(alignment, margin, kBothLooks, states);
}

// The index and the mask are both unsigned, so swapping them compiles: (frame, 1, 7) sets the on
// look in all states, while (frame, 7, 1) matches no look and does nothing.
void CEToggleBtn::setIconWithFrameNameForState(const std::string& frameName, unsigned index, unsigned states) {
    forLooks(index, [&](CEMenuItem* item) { item->setIconWithFrameNameForState(frameName, states); });
}

void CEToggleBtn::alignIconHorForState(engine::TextAlignment alignment, float margin, unsigned index,
                                       unsigned states) {
    forLooks(index, [&](CEMenuItem* item) { item->alignIconHorForState(alignment, margin, states); });
}

void CEToggleBtn::alignIconVerForState(engine::VerticalTextAlignment alignment, float margin, unsigned index,
                                       unsigned states) {
    forLooks(index, [&](CEMenuItem* item) { item->alignIconVerForState(alignment, margin, states); });
}

// Asks the toggle each time, so a flip caused by a tap shows here at once.
bool CEToggleBtn::isSelected() const { return isToggleOn(getItem()); }

void CEToggleBtn::setSelected(bool selected) { setToggleOn(getItem(), selected); }

// ---- CEToggleBtnWithItem

namespace {
// Where the toggles sit along the list's top edge: left of its right end.
constexpr float kToggle1FromRight = 113;
// The toggles are 43 points apart: on a list 300 wide they stand at x 187, 230 and 273.
constexpr float kToggle2FromRight = 70;
constexpr float kToggle3FromRight = 27;
}  // namespace

CEToggleBtnWithItem* CEToggleBtnWithItem::createWithToggleBtn(CEToggleBtn* toggle3, Node* list) {
    return createWithToggleBtn(nullptr, nullptr, toggle3, list);
}

CEToggleBtnWithItem* CEToggleBtnWithItem::createWithToggleBtn(CEToggleBtn* toggle1, CEToggleBtn* toggle2,
                                                              CEToggleBtn* toggle3, Node* list) {
    CEToggleBtnWithItem* panel = new CEToggleBtnWithItem();
    return engine::autoreleased(panel, panel->initWithToggleBtn(toggle1, toggle2, toggle3, list));
}

bool CEToggleBtnWithItem::initWithToggleBtn(CEToggleBtn* toggle1, CEToggleBtn* toggle2, CEToggleBtn* toggle3,
                                            Node* list) {
    ENGINE_ASSERT(toggle3, "initWithToggleBtn");
    if (!toggle3 || !Node::init()) return false;
    // The fields are plain pointers; being children of the panel keeps the nodes alive. Removing
    // one from the panel can leave its field dangling.
    togButton1_ = toggle1;
    togButton2_ = toggle2;
    togButton3_ = toggle3;
    listNode_ = list;
    for (CEToggleBtn* toggle : {toggle1, toggle2, toggle3}) {
        // A zero anchor is the lower left corner, the point that updataBtnWithItem places.
        if (toggle) toggle->setAnchorPoint(Point());
    }
    // Replaces the target the third toggle was created with; owners hook in through setTarget of
    // the panel instead. The first two toggles keep their own targets.
    toggle3->setTarget(this, MENU_FN(CEToggleBtnWithItem::clickToggle));
    Node* const children[] = {toggle1, toggle2, toggle3, list};
    for (Node* child : children) {
        if (child) addChild(child);
    }
    updataBtnWithItem();
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    setPosition(Point());
    return true;
}

// Without a list the panel is as large as the third toggle, and the other two are not moved. A
// closed panel keeps its x here; the new width takes effect at the next showList.
void CEToggleBtnWithItem::updataBtnWithItem() {
    if (!togButton3_) return;
    Size size = togButton3_->getContentSize();
    togButton3_->setPosition(Point());
    if (listNode_) {
        const Size& list = listNode_->getContentSize();
        if (togButton1_) togButton1_->setPosition(Point(list.width - kToggle1FromRight, list.height));
        if (togButton2_) togButton2_->setPosition(Point(list.width - kToggle2FromRight, list.height));
        togButton3_->setPosition(Point(list.width - kToggle3FromRight, list.height));
        listNode_->ignoreAnchorPointForPosition(false);
        listNode_->setAnchorPoint(Point());
        listNode_->setPosition(Point());
        // The toggles stand on top of the list, so the heights add up while the wider of the two
        // sets the width: a 60 by 50 toggle over a 300 by 400 list gives 300 by 450.
        size = Size(std::max(size.width, list.width), size.height + list.height);
    }
    setContentSize(size);
}

// Both are needed for a call; with either one null clickToggle skips the owner and still moves the
// panel.
void CEToggleBtnWithItem::setTarget(engine::Object* target, engine::MenuFn selector) {
    target_ = target;
    selector_ = selector;
}

// The toggle has flipped before this runs, so the owner's callback already sees the new state.
void CEToggleBtnWithItem::clickToggle(engine::Object*) {
    // The target may take the panel off the screen.
    retain();
    if (target_ && selector_) (target_->*selector_)(this);
    if (listNode_ && togButton3_) {
        // Read after the callback, so a callback that changes the toggle through doShowListView
        // decides how the panel ends up.
        const bool open = togButton3_->isSelected();
        showList(open);
        if (open) {
            ZQAI::getAI()->maskCall_GameMapLoad();
        } else {
            ZQAI::getAI()->maskCall_ShowTaskList();
        }
    }
    // Pairs with the retain above and may destroy the panel, so nothing may touch a member after
    // it.
    release();
}

void CEToggleBtnWithItem::doShowListView(bool show) {
    // No tap has flipped the toggle on this path, and showList leaves its look alone, so it is set
    // here. As this does not call the target, clickToggle is not entered.
    if (togButton3_) togButton3_->setSelected(show);
    showList(show);
}

void CEToggleBtnWithItem::showList(bool show) {
    // Hides the list alone; the first two toggles stay visible and move with the panel.
    if (listNode_) listNode_->setVisible(show);
    // A panel 300 wide goes to x 0 when open and to -270 when closed. Any x an owner has set is
    // overwritten, so an offset belongs on a parent node.
    setPositionX(show ? 0 : -(getContentSize().width - kClosedStrip));
}

}  // namespace ce
