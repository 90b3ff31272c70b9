/*
 * Turns the touches of a layer into control events and passes these to the registered pairs. The
 * began handler decides whether the control takes the touch; pushed_ then marks the press until
 * the end or cancel handler clears it. highlighted_ doubles as the memory of whether the last move
 * was inside, from which the drag events are told apart. Handlers update both flags before
 * sending, so actions see the new state.
 */
#include "engine/control/Control.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/control/Visibility.h"
#include "engine/event/Touch.h"

namespace engine {

bool Control::init() {
    if (!Layer::init()) return false;
    setTouchMode(kTouchesOneByOne);
    setTouchEnabled(true);
    // The layer's anchor (0.5, 0.5) counts for the position.
    ignoreAnchorPointForPosition(false);
    return true;
}

bool Control::isTouchInside(Touch* touch) const {
    // The bounding box lies in the parent's space, so the touch is brought there first; without a
    // parent the location is compared as it is.
    Point location = touch->getLocation();
    if (Node* parent = getParent()) location = parent->convertToNodeSpace(location);
    return boundingBox().containsPoint(location);
}

bool Control::hasVisibleParents() const { return hasVisibleAncestors(this); }

void Control::addTargetWithActionForControlEvents(Object* target, ControlFn action, unsigned events) {
    // Nulls are kept out here because sending calls through the target and action without checking
    // them.
    if (!target || !action) {
        warn("Control::addTargetWithActionForControlEvents: no target or no action");
        return;
    }
    // Shifting the top bit out leaves 0 and ends the loop. A mask of 0x21 (touch down and up
    // inside) stores two pairs, so either event can be removed on its own later.
    for (unsigned bit = 1; bit; bit <<= 1) {
        if (!(events & bit)) continue;
        const TargetAction pair{bit, target, action};
        if (!isRegistered(pair)) actions_.push_back(pair);
    }
}

bool Control::isRegistered(const TargetAction& pair) const {
    return std::any_of(actions_.begin(), actions_.end(), [&](const TargetAction& known) {
        return known.event == pair.event && known.target == pair.target && known.action == pair.action;
    });
}

void Control::removeTargetWithActionForControlEvents(Object* target, ControlFn action, unsigned events) {
    actions_.erase(std::remove_if(actions_.begin(), actions_.end(),
                                  [&](const TargetAction& pair) {
                                      // Each stored pair has a single bit, so overlapping the mask
                                      // is enough to select it, and the other events of the same
                                      // target stay.
                                      return (pair.event & events) && pair.target == target &&
                                             (!action || pair.action == action);
                                  }),
                   actions_.end());
}

void Control::sendActionsForControlEvents(unsigned events) {
    // A handler may add or remove pairs, or drop the control: the pairs of a bit are
    // taken before any of them runs, a pair removed meanwhile is skipped, and the
    // control lives until all have run.
    retain();
    // The list is read anew for each bit, so a pair added by a handler still runs if its bit comes
    // later in this mask, but not if it is for the current one.
    for (unsigned bit = 1; bit; bit <<= 1) {
        if (!(events & bit)) continue;
        std::vector<TargetAction> pairs;
        for (const TargetAction& pair : actions_) {
            if (pair.event == bit) pairs.push_back(pair);
        }
        for (const TargetAction& pair : pairs) {
            // Looks the pair up in actions_ by value, since the copy may outlive the registration
            // and its target is not retained.
            if (isRegistered(pair)) (pair.target->*pair.action)(this, bit);
        }
    }
    release();
}

bool Control::ccTouchBegan(Touch* touch, Event*) {
    if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) return false;
    pushed_ = true;
    setHighlighted(true);
    sendActionsForControlEvents(kEventTouchDown);
    return true;
}

void Control::ccTouchMoved(Touch* touch, Event*) {
    // A control that is disabled or selected during a press loses its highlight and sends no drag
    // events.
    if (!isEnabled() || !isPushed() || isSelected()) {
        if (isHighlighted()) setHighlighted(false);
        return;
    }
    const bool inside = isTouchInside(touch);
    // Enter and exit are sent once per crossing. Moves that go inside, outside, outside, inside
    // after a touch down send drag inside, drag exit, drag outside, drag enter.
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(kEventTouchDragEnter);
    } else if (inside) {
        sendActionsForControlEvents(kEventTouchDragInside);
    } else if (isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(kEventTouchDragExit);
    } else {
        sendActionsForControlEvents(kEventTouchDragOutside);
    }
}

void Control::ccTouchEnded(Touch* touch, Event*) {
    pushed_ = false;
    setHighlighted(false);
    // Only the final position decides: a finger that left and came back still counts as up inside.
    sendActionsForControlEvents(isTouchInside(touch) ? kEventTouchUpInside : kEventTouchUpOutside);
}

void Control::ccTouchCancelled(Touch*, Event*) {
    pushed_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(kEventTouchCancel);
}

void Control::describe(DumpFields& fields) const {
    Layer::describe(fields);
    if (!enabled_) fields.addFlag("disabled");
    if (selected_) fields.addFlag("selected");
    if (highlighted_) fields.addFlag("highlighted");
}

}  // namespace engine
