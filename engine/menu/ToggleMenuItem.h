#pragma once
// A menu item that cycles through sub-items: the current one is its only child,
// centred, and gives the item its size. Activation moves to the next sub-item
// (wrapping round), then calls the target.

#include "engine/menu/MenuItem.h"

namespace engine {

class ToggleMenuItem : public MenuItem {
public:
    ToggleMenuItem();
    ~ToggleMenuItem() override;

    ENGINE_CREATE_FUNC(ToggleMenuItem)
    // Sub-items up to a terminating none.
    static ToggleMenuItem* createWithTarget(Object* target, MenuFn fn, MenuItem* item, ...);
    static ToggleMenuItem* createWithTarget(Object* target, MenuFn fn, Array* items);

    bool init() override { return initWithTarget(nullptr, nullptr, nullptr); }
    virtual bool initWithTarget(Object* target, MenuFn fn, Array* items);

    // The sub-items in order (retained by the toggle).
    Array* getSubItems() const { return subItems_; }
    void addSubItem(MenuItem* item);
    // Shows sub-item `index`; out of range is a warning.
    void setSelectedIndex(unsigned index);
    unsigned getSelectedIndex() const { return selectedIndex_; }
    // None while there are no sub-items.
    MenuItem* selectedItem() const;

    void selected() override;
    void unselected() override;
    void activate() override;
    // Reaches every sub-item.
    void setEnabled(bool enabled) override;

    void describe(DumpFields& fields) const override;

private:
    using MenuItem::initWithTarget;
    // Makes the sub-item at selectedIndex_ the only child.
    void showSelected();

    Array* subItems_;
    unsigned selectedIndex_ = 0;
};

}  // namespace engine
