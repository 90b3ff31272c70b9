#pragma once
// One tappable entry of a menu: a node with an enabled and a selected state that
// calls its target when activated.
//
// The target is not retained: whoever sets it keeps it alive while the item can be
// tapped. Items are anchored at their centre; the menu hit-tests them in their own
// space, inside (0, 0, content size).

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {

class MenuItem : public Node {
public:
    ENGINE_CREATE_FUNC(MenuItem)
    static MenuItem* create(Object* target, MenuFn fn);

    bool init() override { return initWithTarget(nullptr, nullptr); }
    virtual bool initWithTarget(Object* target, MenuFn fn);

    void setTarget(Object* target, MenuFn fn);
    Object* getTarget() const { return target_; }

    // The menu's tracking: pressed, released, and a release over the item.
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    // Calls the target's fn with the item, when enabled and a target is set.
    virtual void activate();
    bool isSelected() const { return selected_; }

    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // The unscaled rectangle of the item in its parent's space.
    Rect rect() const;

    void describe(DumpFields& fields) const override;

protected:
    // Puts `node` into `slot` as a child at (0, 0) with anchor (0, 0) in place of the
    // slot's old node (removed with clean-up); a node with another parent moves over.
    // False when nothing changed.
    bool replaceChildAtOrigin(Node*& slot, Node* node);

private:
    Object* target_ = nullptr;  // not retained
    MenuFn fn_ = nullptr;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace engine
