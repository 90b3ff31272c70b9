/*
 * Holds the enabled and pressed state of a menu entry and calls its target on activation. Set-up
 * goes through initWithTarget, which runs the node's own init first. SpriteMenuItem swaps its
 * images through replaceChildAtOrigin, which keeps a slot and the child list in step.
 */
#include "engine/menu/MenuItem.h"

#include "engine/base/Log.h"

namespace engine {

MenuItem* MenuItem::create(Object* target, MenuFn fn) {
    MenuItem* item = new MenuItem();
    return autoreleased(item, item->initWithTarget(target, fn));
}

bool MenuItem::initWithTarget(Object* target, MenuFn fn) {
    if (!Node::init()) return false;
    setDefaultAnchorPoint(Point(0.5f, 0.5f));
    setTarget(target, fn);
    return true;
}

void MenuItem::setTarget(Object* target, MenuFn fn) {
    target_ = target;
    fn_ = fn;
}

void MenuItem::activate() {
    if (enabled_ && target_ && fn_) (target_->*fn_)(this);
}

// The anchor's share of the size is taken off the position: a 100 x 40 item at (200, 100) with
// anchor (0.5, 0.5) gives the origin (150, 80).
Rect MenuItem::rect() const {
    const Size& size = getContentSize();
    const Point& anchor = getAnchorPoint();
    const Point& position = getPosition();
    return Rect(position.x - size.width * anchor.x, position.y - size.height * anchor.y, size.width, size.height);
}

bool MenuItem::replaceChildAtOrigin(Node*& slot, Node* node) {
    if (slot == node) return false;
    // One node cannot fill two slots: clearing one would remove the child that the other still
    // points to.
    if (node && node->getParent() == this) {
        warn("%s: the node already shows another part of the item", className().c_str());
        return false;
    }
    if (node) {
        if (node->getParent()) {
            warn("%s: the node already has a parent; it moves to the item", className().c_str());
            node->removeFromParentAndCleanup(false);
        }
        node->setAnchorPoint(Point());
        node->setPosition(Point());
        addChild(node);
    }
    if (slot) removeChild(slot, true);
    slot = node;
    return true;
}

void MenuItem::describe(DumpFields& fields) const {
    Node::describe(fields);
    if (!enabled_) fields.addFlag("disabled");
    if (selected_) fields.addFlag("selected");
}

}  // namespace engine
