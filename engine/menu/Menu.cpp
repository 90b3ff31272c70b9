/*
 * Builds a menu layer, lays its children out around its origin and turns one touch at a time into
 * the selection and activation of an item. A touch that begins on an item switches the state from
 * waiting to tracking. Moves shift the selection, the end activates the selected item, and a
 * cancel or an exit only clears it. The selected item is held without a retain, so removing
 * children has to clear it too.
 */
#include "engine/menu/Menu.h"

#include <cstdarg>

#include "engine/base/Log.h"
#include "engine/control/Visibility.h"
#include "engine/event/Touch.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Director.h"

namespace engine {

Menu* Menu::create() { return createWithArray(nullptr); }

Menu* Menu::create(MenuItem* item, ...) {
    Array* items = Array::create();
    va_list args;
    va_start(args, item);
    // The walk stops at the first null, so the caller must end the list with one.
    for (MenuItem* next = item; next; next = va_arg(args, MenuItem*)) items->addObject(next);
    va_end(args);
    return createWithArray(items);
}

Menu* Menu::createWithItem(MenuItem* item) { return create(item, nullptr); }

Menu* Menu::createWithArray(Array* items) {
    Menu* menu = new Menu();
    return autoreleased(menu, menu->initWithArray(items));
}

bool Menu::initWithArray(Array* items) {
    if (!Layer::init()) return false;
    setTouchPriority(kDefaultTouchPriority);
    setTouchMode(kTouchesOneByOne);
    setTouchEnabled(true);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    const Size window = Director::getInstance()->getWinSize();
    setPosition(Point(window.width / 2, window.height / 2));
    if (items) {
        for (Object* object : *items) {
            if (Node* node = dynamic_cast<Node*>(object)) addChild(node);
            else warn("Menu: an entry that is not a node is left out");
        }
    }
    return true;
}

void Menu::addChild(Node* child, int zOrder, int tag) {
    if (child && !dynamic_cast<MenuItem*>(child)) {
        warn("Menu: a %s child is not a menu item; touches never reach it", child->className().c_str());
    }
    Layer::addChild(child, zOrder, tag);
}

void Menu::removeChild(Node* child, bool cleanup) {
    // Cleared before the child can be freed. The state stays tracking: the touch goes on with
    // nothing selected and may still pick another item.
    if (child && child == selectedItem_) selectedItem_ = nullptr;
    Layer::removeChild(child, cleanup);
}

void Menu::removeAllChildrenWithCleanup(bool cleanup) {
    selectedItem_ = nullptr;
    Layer::removeAllChildrenWithCleanup(cleanup);
}

namespace {

// The size a child takes up in the menu's space.
Size scaledSize(const Node* node) {
    const Size& size = node->getContentSize();
    return Size(size.width * node->getScaleX(), size.height * node->getScaleY());
}

}  // namespace

void Menu::alignItemsVerticallyWithPadding(float padding) {
    Array* children = getChildren();
    // There is one gap fewer than children, hence the negative start. Heights 40 and 20 with
    // padding 10 sum to 70, so top starts at 35 and the children land at y 15 and -25.
    float height = -padding;
    for (Object* object : *children) height += scaledSize(static_cast<Node*>(object)).height + padding;
    float top = height / 2;
    for (Object* object : *children) {
        Node* child = static_cast<Node*>(object);
        const float childHeight = scaledSize(child).height;
        child->setPosition(Point(0, top - childHeight / 2));
        top -= childHeight + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    Array* children = getChildren();
    float width = -padding;
    for (Object* object : *children) width += scaledSize(static_cast<Node*>(object)).width + padding;
    // Mirrors the vertical layout but runs upwards from the left edge: widths 40 and 20 with
    // padding 10 give x -15 and 25.
    float left = -width / 2;
    for (Object* object : *children) {
        Node* child = static_cast<Node*>(object);
        const float childWidth = scaledSize(child).width;
        child->setPosition(Point(left + childWidth / 2, 0));
        left += childWidth + padding;
    }
}

MenuItem* Menu::itemAtTouch(Touch* touch) {
    const Point location = touch->getLocation();
    Array* children = getChildren();
    // Goes from the last child to the first, so where items overlap the later one gets the touch.
    // Hidden and disabled items are passed over and let the touch through to those beneath.
    for (auto it = children->rbegin(); it != children->rend(); ++it) {
        MenuItem* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        const Size& size = item->getContentSize();
        // The location is converted into the item's own space, so its unscaled content size is the
        // right box to compare with.
        if (Rect(Point(), size).containsPoint(item->convertToNodeSpace(location))) return item;
    }
    return nullptr;
}

bool Menu::ccTouchBegan(Touch* touch, Event*) {
    // A second finger is refused while the first is tracked, because there is only one selection
    // to follow.
    if (state_ != kStateWaiting || !enabled_ || !isVisibleWithAncestors(this)) return false;
    MenuItem* item = itemAtTouch(touch);
    if (!item) return false;
    selectedItem_ = item;
    state_ = kStateTrackingTouch;
    item->selected();
    return true;
}

void Menu::ccTouchMoved(Touch* touch, Event*) {
    if (!expectTracking("moved")) return;
    MenuItem* item = itemAtTouch(touch);
    // Both may be null, when the finger keeps moving outside the items. Sliding off deselects
    // without ending the tracking, so sliding back on selects again.
    if (item == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (item) item->selected();
}

void Menu::ccTouchEnded(Touch*, Event*) {
    if (!expectTracking("ended")) return;
    MenuItem* item = selectedItem_;
    // The selection and state are reset before the callback runs, so a menu that is exited or
    // touched again from inside it is already waiting. After the activation only the local pointer
    // is used.
    selectedItem_ = nullptr;
    state_ = kStateWaiting;
    if (!item) return;
    // The target may remove the item (or the whole menu) while it runs.
    item->retain();
    item->unselected();
    item->activate();
    item->release();
}

void Menu::ccTouchCancelled(Touch*, Event*) {
    if (!expectTracking("was cancelled")) return;
    stopTracking();
}

bool Menu::expectTracking(const char* phase) const {
    if (state_ == kStateTrackingTouch) return true;
    warn("Menu: a touch %s while the menu tracks none", phase);
    return false;
}

void Menu::stopTracking() {
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = nullptr;
    state_ = kStateWaiting;
}

void Menu::onExit() {
    // Without this a menu taken off the stage in mid-touch would stay in the tracking state and
    // refuse every touch after it returns.
    if (state_ == kStateTrackingTouch) stopTracking();
    Layer::onExit();
}

void Menu::describe(DumpFields& fields) const {
    Layer::describe(fields);
    if (!enabled_) fields.addFlag("disabled");
    if (state_ == kStateTrackingTouch) fields.addFlag("tracking");
}

}  // namespace engine
