#pragma once
// The menus every button of the game stands on.
//
// CEBaseMenu is the engine's menu, positioned by its centre, with two touch
// filters: a drag threshold (a touch that moves farther than it from where it
// began activates nothing) and, when asked, a test that the touch lies inside the
// enclosing scroll view's visible rectangle.
//
// CEMenu holds exactly one menu item as its only child, is as large as that item,
// forwards the item's activation to a target and selector (with the menu as the
// sender), then plays the click sound. The target is not retained: its owner
// keeps it alive while the menu can be tapped, or clears it with setTarget(none)
// when it goes.

#include "engine/menu/Menu.h"

namespace engine {
class MenuItem;
}

namespace ce {

class CEBaseMenu : public engine::Menu {
public:
    ENGINE_CREATE_FUNC(CEBaseMenu)

    // The engine menu's, then anchored at its centre, the anchor counting for the position.
    bool initWithArray(engine::Array* items) override;

    // Points of travel after which a touch no longer activates; negative: no limit.
    virtual float getEnableMoveDistance() const { return enableMoveDistance_; }
    virtual void setEnableMoveDistance(float distance) { enableMoveDistance_ = distance; }
    // When set, a touch outside the enclosing scroll view (or without one) is refused.
    virtual bool getEnableJudgeTouchInScrollView() const { return enableJudgeTouchInScrollView_; }
    virtual void setEnableJudgeTouchInScrollView(bool judge) { enableJudgeTouchInScrollView_ = judge; }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;

protected:
    // Whether the current touch moved beyond the threshold.
    bool isDragged() const { return dragged_; }

private:
    float enableMoveDistance_ = -1;
    bool enableJudgeTouchInScrollView_ = false;
    bool dragged_ = false;
};

class CEMenu : public CEBaseMenu {
public:
    // The click sound of buttons, check boxes and toggles (see setCEcomponentSoundEffect).
    static bool playSoundEffect;

    // No target.
    bool initWithItem(engine::MenuItem* item);
    // A missing item is reported and replaced by an empty one, so the menu still works.
    virtual bool initWithTargte(engine::Object* target, engine::MenuFn selector, engine::MenuItem* item);

    // Replaces target and selector; none for both forgets them.
    void setTarget(engine::Object* target, engine::MenuFn selector);
    engine::Object* getTarget() const { return target_; }
    engine::MenuItem* getItem() const { return item_; }

    // The menu's enabled flag and the item's enabled state (its disabled look).
    void setEnabled(bool enabled) override;

    // The item's activation: the target's selector with the menu as sender, then the
    // click sound when the switch is on.
    void clickItem(engine::Object* sender);

private:
    engine::MenuItem* item_ = nullptr;  // the only child
    engine::Object* target_ = nullptr;  // not retained
    engine::MenuFn selector_ = nullptr;
};

}  // namespace ce
