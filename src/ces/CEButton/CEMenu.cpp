/*
 * Filters touches before the engine's menu handles them, and routes the single item's activation
 * through clickItem to the stored target. dragged_ lasts for one touch: its beginning clears it,
 * and passing the distance limit sets it, after which further moves are ignored.
 */
#include "ces/CEButton/CEMenu.h"

#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/event/Touch.h"
#include "engine/menu/MenuItem.h"

namespace ce {

using engine::Point;

// ---- CEBaseMenu

bool CEBaseMenu::initWithArray(engine::Array* items) {
    if (!Menu::initWithArray(items)) return false;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    return true;
}

bool CEBaseMenu::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    dragged_ = false;
    if (enableJudgeTouchInScrollView_ && !touchInScrollView(touch, this)) return false;
    return Menu::ccTouchBegan(touch, event);
}

void CEBaseMenu::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (dragged_) return;
    Menu::ccTouchMoved(touch, event);
    if (enableMoveDistance_ < 0) return;
    // Measures the straight line from the start, not the path. With a limit of 10, a travel of
    // exactly 10 still activates.
    if (touch->getStartLocation().distance(touch->getLocation()) <= enableMoveDistance_) return;
    if (engine::MenuItem* item = getSelectedItem()) item->unselected();
    // With no selected item left, the end of the touch has nothing to activate.
    setSelectedItem(nullptr);
    dragged_ = true;
}

// ---- CEMenu

bool CEMenu::playSoundEffect = true;

bool CEMenu::initWithItem(engine::MenuItem* item) { return initWithTargte(nullptr, nullptr, item); }

bool CEMenu::initWithTargte(engine::Object* target, engine::MenuFn selector, engine::MenuItem* item) {
    if (!CEBaseMenu::init()) return false;
    ENGINE_ASSERT(item, "initWithTargte");
    if (!item) item = engine::MenuItem::create();
    item_ = item;
    target_ = target;
    selector_ = selector;
    // The item calls the menu, not the target, so setTarget can swap the target without touching
    // the item.
    item->setTarget(this, MENU_FN(CEMenu::clickItem));
    addChild(item);
    const engine::Size& size = item->getContentSize();
    item->setPosition(Point(size.width / 2, size.height / 2));
    setPosition(Point());
    setContentSize(size);
    return true;
}

void CEMenu::setTarget(engine::Object* target, engine::MenuFn selector) {
    target_ = target;
    selector_ = selector;
}

void CEMenu::setEnabled(bool enabled) {
    CEBaseMenu::setEnabled(enabled);
    if (item_) item_->setEnabled(enabled);
}

void CEMenu::clickItem(engine::Object*) {
    // Without a target or selector the click still sounds.
    if (target_ && selector_) (target_->*selector_)(this);
    if (playSoundEffect) playClickSound();
}

}  // namespace ce
