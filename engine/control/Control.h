#pragma once
// A touchable layer with the usual control states and target-action pairs per
// control event.
//
// Touches: one by one at priority 0, swallowing; the anchor (0.5, 0.5) counts for
// the position. A touch begins on an enabled control that it lands on
// (`isTouchInside`) while the control and every ancestor are visible: the control
// is pushed and highlighted and sends touch down. Moves send drag enter, inside,
// exit or outside; the end sends touch up inside or outside; a cancel sends touch
// cancel. Subclasses replace these handlers as they need.
//
// `sendActionsForControlEvents(mask)` goes through the mask's bits from low to
// high; for each bit it calls the pairs registered for that event in registration
// order, as target->action(control, event bit). Targets are not retained.

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class Control : public Layer {
public:
    enum EventBit : unsigned {
        kEventTouchDown = 1u << 0,
        kEventTouchDragInside = 1u << 1,
        kEventTouchDragOutside = 1u << 2,
        kEventTouchDragEnter = 1u << 3,
        kEventTouchDragExit = 1u << 4,
        kEventTouchUpInside = 1u << 5,
        kEventTouchUpOutside = 1u << 6,
        kEventTouchCancel = 1u << 7,
    };

    ENGINE_CREATE_FUNC(Control)
    bool init() override;

    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    virtual void setSelected(bool selected) { selected_ = selected; }
    bool isSelected() const { return selected_; }
    virtual void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    bool isHighlighted() const { return highlighted_; }
    bool isPushed() const { return pushed_; }

    // The touch, in the parent's space, inside the control's bounding box.
    virtual bool isTouchInside(Touch* touch) const;
    // Whether every ancestor is visible (the control's own flag aside).
    bool hasVisibleParents() const;

    // One pair per event bit of the mask; a pair already there for a bit is kept once.
    void addTargetWithActionForControlEvents(Object* target, ControlFn action, unsigned events);
    // No action: every pair of the target for those bits.
    void removeTargetWithActionForControlEvents(Object* target, ControlFn action, unsigned events);
    virtual void sendActionsForControlEvents(unsigned events);

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

    void describe(DumpFields& fields) const override;

protected:
    void setPushed(bool pushed) { pushed_ = pushed; }

private:
    struct TargetAction {
        unsigned event;  // one bit
        Object* target;  // not retained
        ControlFn action;
    };

    bool isRegistered(const TargetAction& pair) const;

    std::vector<TargetAction> actions_;  // in registration order
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    bool pushed_ = false;
};

}  // namespace engine
