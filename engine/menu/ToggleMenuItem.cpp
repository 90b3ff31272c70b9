/*
 * Cycles through a retained list of menu items while keeping the current one as a child.
 * selectedIndex_ picks that item, and showSelected brings the child, the content size and the
 * position into line with it. Press and release are passed on to the current sub-item, while
 * activation steps the index and then calls the toggle's own target.
 */
#include "engine/menu/ToggleMenuItem.h"

#include <cstdarg>

#include "engine/base/Log.h"

namespace engine {

ToggleMenuItem::ToggleMenuItem() : subItems_(new Array()) {}

ToggleMenuItem::~ToggleMenuItem() { subItems_->release(); }

ToggleMenuItem* ToggleMenuItem::createWithTarget(Object* target, MenuFn fn, MenuItem* item, ...) {
    Array* items = Array::create();
    va_list args;
    va_start(args, item);
    // The test comes before any argument is read, so a null first item gives an empty toggle.
    for (MenuItem* next = item; next; next = va_arg(args, MenuItem*)) items->addObject(next);
    va_end(args);
    return createWithTarget(target, fn, items);
}

ToggleMenuItem* ToggleMenuItem::createWithTarget(Object* target, MenuFn fn, Array* items) {
    ToggleMenuItem* toggle = new ToggleMenuItem();
    return autoreleased(toggle, toggle->initWithTarget(target, fn, items));
}

bool ToggleMenuItem::initWithTarget(Object* target, MenuFn fn, Array* items) {
    if (!MenuItem::initWithTarget(target, fn)) return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    if (items) {
        for (Object* object : *items) {
            if (MenuItem* item = dynamic_cast<MenuItem*>(object)) subItems_->addObject(item);
            else warn("ToggleMenuItem: a sub-item that is not a menu item is left out");
        }
    }
    // With an empty list nothing is shown and the index stays 0, ready for the first addSubItem.
    showSelected();
    return true;
}

void ToggleMenuItem::addSubItem(MenuItem* item) {
    if (!item) {
        warn("ToggleMenuItem::addSubItem: no item");
        return;
    }
    subItems_->addObject(item);
    // Only the first item needs showing, as the index is still 0 then; later ones wait for their
    // turn.
    if (subItems_->count() == 1) showSelected();
}

MenuItem* ToggleMenuItem::selectedItem() const {
    return selectedIndex_ < subItems_->count() ? static_cast<MenuItem*>(subItems_->objectAtIndex(selectedIndex_))
                                               : nullptr;
}

void ToggleMenuItem::setSelectedIndex(unsigned index) {
    if (index >= subItems_->count()) {
        warn("ToggleMenuItem::setSelectedIndex: index %u out of range (%u sub-items)", index, subItems_->count());
        return;
    }
    // The parent test lets a current sub-item that has moved to another parent be brought back
    // under the same index. selectedItem() is not none here, as the index has passed the range
    // check.
    if (index == selectedIndex_ && selectedItem()->getParent() == this) return;
    selectedIndex_ = index;
    showSelected();
}

void ToggleMenuItem::showSelected() {
    MenuItem* current = selectedItem();
    // The sub-items outlive their turn on screen: they leave without clean-up.
    for (Object* object : *subItems_) {
        MenuItem* item = static_cast<MenuItem*>(object);
        if (item != current && item->getParent() == this) removeChild(item, false);
    }
    if (!current) return;
    if (current->getParent() != this) {
        if (current->getParent()) current->removeFromParentAndCleanup(false);
        addChild(current);
    }
    const Size& size = current->getContentSize();
    setContentSize(size);
    // Sub-items are anchored at their centre: one of 80 x 40 goes to (40, 20) and so covers the
    // toggle exactly.
    current->setPosition(Point(size.width / 2, size.height / 2));
}

void ToggleMenuItem::selected() {
    MenuItem::selected();
    if (MenuItem* item = selectedItem()) item->selected();
}

void ToggleMenuItem::unselected() {
    MenuItem::unselected();
    // The menu unselects before it activates, so this still reaches the sub-item that was pressed,
    // not the one that activation moves to.
    if (MenuItem* item = selectedItem()) item->unselected();
}

void ToggleMenuItem::activate() {
    // Steps before the target is called, so the target reads the new index. With three sub-items,
    // index 2 goes to (2 + 1) % 3 = 0; the count test keeps the remainder from dividing by zero.
    if (isEnabled() && subItems_->count() > 0) setSelectedIndex((selectedIndex_ + 1) % subItems_->count());
    MenuItem::activate();
}

void ToggleMenuItem::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (Object* object : *subItems_) static_cast<MenuItem*>(object)->setEnabled(enabled);
}

void ToggleMenuItem::describe(DumpFields& fields) const {
    MenuItem::describe(fields);
    fields.addInt("index", selectedIndex_);
}

}  // namespace engine
