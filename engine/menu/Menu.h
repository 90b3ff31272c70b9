#pragma once
// A layer of menu items, one touch at a time.
//
// Touches: one by one at priority −128, swallowing. Window-sized with the anchor
// ignored and placed at the window centre, so items at (0, 0) sit in the middle of
// the screen. A touch begins only while the menu waits, is visible and enabled and
// every ancestor is visible; it is claimed when it lands on an item (children from
// last to first, visible and enabled items only, the touch inside (0, 0, size) in
// the item's space), which becomes selected. The selection follows the finger; at
// the end the item is unselected, then activated. A cancelled touch, or the menu
// leaving the scene while tracking, only unselects.
//
// Children that are not menu items are allowed (with a warning) and never hit.

#include "engine/scene/Layer.h"

namespace engine {

class MenuItem;

class Menu : public Layer {
public:
    static constexpr int kDefaultTouchPriority = -128;
    enum State { kStateWaiting = 0, kStateTrackingTouch = 1 };

    static Menu* create();
    // Items up to a terminating none.
    static Menu* create(MenuItem* item, ...);
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithArray(Array* items);

    bool init() override { return initWithArray(nullptr); }
    virtual bool initWithArray(Array* items);

    using Layer::addChild;
    void addChild(Node* child, int zOrder, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Lines the children up, centred on the menu's origin, `padding` apart.
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontallyWithPadding(float padding);

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

    void onExit() override;

    void describe(DumpFields& fields) const override;

protected:
    // The enabled, visible item under the touch, or none.
    virtual MenuItem* itemAtTouch(Touch* touch);

    State getState() const { return state_; }
    void setState(State state) { state_ = state; }
    MenuItem* getSelectedItem() const { return selectedItem_; }
    // Tracking follows the selection: a subclass that forgets the pressed item
    // (a drag filter) sets none.
    void setSelectedItem(MenuItem* item) { selectedItem_ = item; }

private:
    // True while tracking; else a warning about the touch phase that came.
    bool expectTracking(const char* phase) const;
    // Unselects the tracked item and goes back to waiting.
    void stopTracking();

    bool enabled_ = true;
    State state_ = kStateWaiting;
    MenuItem* selectedItem_ = nullptr;  // a child; forgotten when it is removed
};

}  // namespace engine
