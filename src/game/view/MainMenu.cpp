/*
 * Runs a menu of a centre button, a row that slides out to its left and a standing column. A touch
 * on any of these buttons arrives in clickBtn, which toggles the row when it was the centre one
 * and then passes the touch on to the target. A button's z-order is its slot number counted from
 * the centre and its tag is its type: rebuild sets both, setIsOpened works out places from the
 * first, and getMainUIBtnByTag searches by the second.
 */
#include "game/view/MainMenu.h"

#include "ces/CEButton/CEButton.h"
#include "engine/actions/Actions.h"
#include "engine/base/Array.h"
#include "engine/sprite/Sprite.h"
#include "game/view/MainUIBtn.h"
#include "platform/EngineUtil.h"

using engine::Point;

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kOpenedAngle = -180;
constexpr float kGap = 5;
// Above the row and the column, which are added at the default order, so the row's buttons slide
// out from behind the centre button.
constexpr int kCentreZ = 10;

// Each MainUIBtn among the node's children, first to last.
template <class Each>
void forButtons(engine::Node* row, Each&& each) {
    // The children are walked in place, so `each` must not add or remove any. A null node is
    // passed over.
    engine::Array* children = row ? row->getChildren() : nullptr;
    if (!children) return;
    for (engine::Object* child : *children) {
        if (auto* button = dynamic_cast<MainUIBtn*>(child)) each(button);
    }
}

}  // namespace

bool MainMenu::init() {
    if (!Node::init()) return false;
    centreBtn_ = ce::CEButton::create(EngineUtil::spriteOrEmpty("icon_m_tj.png"), this, MENU_FN(MainMenu::clickBtn),
                                      ce::kCEButtonTypeNormal);
    if (!centreBtn_) return false;
    // The menu takes over the button's initial priority as its own, then puts the button one ahead
    // of it.
    touchPriority_ = centreBtn_->getTouchPriority();
    centreBtn_->setTouchPriority(touchPriority_ - 1);
    addChild(centreBtn_, kCentreZ, kMainMenuCentre);
    horRow_ = engine::Node::create();
    verColumn_ = engine::Node::create();
    addChild(horRow_);
    addChild(verColumn_);
    return true;
}

void MainMenu::setTarget(engine::Object* target, engine::MenuFn callback) {
    target_ = target;
    callback_ = callback;
}

void MainMenu::clickBtn(engine::Object* sender) {
    auto* button = dynamic_cast<ce::CEButton*>(sender);
    // Toggled before the target is told, so the target already sees the new state in isOpened().
    if (button && button->getTag() == kMainMenuCentre) setIsOpened(!opened_);
    if (target_ && callback_) (target_->*callback_)(sender);
}

// The step between neighbouring slots, taken from the centre button's size: at a width of 50 it is
// 55.
float MainMenu::spacing(bool vertical) const {
    const engine::Size& size = centreBtn_->getContentSize();
    return (vertical ? size.height : size.width) + kGap;
}

void MainMenu::setIsOpened(bool opened) {
    if (opened == opened_) return;
    const float gap = spacing(false);
    // Stopping the running turn, and below the running slides, lets a reversal half way start from
    // where things stand. It also drops the hiding step of a close that has not finished.
    centreBtn_->stopAllActions();
    if (opened_) {
        centreBtn_->runAction(engine::EaseBackIn::create(engine::RotateTo::create(kSlideSeconds, 0)));
    } else {
        centreBtn_->runAction(engine::EaseBackOut::create(engine::RotateTo::create(kSlideSeconds, kOpenedAngle)));
    }
    const bool closing = opened_;
    forButtons(horRow_, [&](MainUIBtn* button) {
        button->stopAllActions();
        // Opening puts this step first, so a button is shown before it moves; closing puts it
        // last, so a button is hidden once it is back at the centre.
        engine::CallFuncN* step = engine::CallFuncN::create(this, CALLN_FN(MainMenu::actionCallback));
        if (closing) {
            button->runAction(engine::Sequence::create(
                engine::EaseBackIn::create(engine::MoveTo::create(kSlideSeconds, Point(0, 0))), step));
        } else {
            // The same place rebuild gives an open row: slot 3 with a gap of 55 lies at x -165.
            const Point place(-button->getZOrder() * gap, 0);
            button->runAction(engine::Sequence::create(
                step, engine::EaseBackOut::create(engine::MoveTo::create(kSlideSeconds, place))));
        }
    });
    // actionCallback reads this when the step runs, not when it was created, so it must hold the
    // new state by then.
    opened_ = opened;
}

void MainMenu::actionCallback(engine::Node* node) {
    if (node) node->setVisible(opened_);
}

// Drops the old node with its buttons and returns the new one, which the caller must store because
// the old pointer is no longer usable. The list is walked backwards, so its last type gets slot 1,
// next to the centre: {0, 1, 2} puts type 2 in slot 1 and type 0 in slot 3, in the row and in the
// column alike.
engine::Node* MainMenu::rebuild(engine::Node* old, const std::vector<int>& types, bool vertical) {
    if (old) old->removeFromParentAndCleanup(true);
    engine::Node* row = engine::Node::create();
    addChild(row);
    const float gap = spacing(vertical);
    int k = 0;
    for (auto type = types.rbegin(); type != types.rend(); ++type) {
        MainUIBtn* button = _createMenuBtnWithType(*type);
        if (!button) continue;
        // Counted after the check, so a type without a button leaves no empty slot.
        ++k;
        button->setTouchPriority(touchPriority_);
        if (vertical) {
            button->setPosition(Point(0, k * gap));
        } else if (opened_) {
            button->setPosition(Point(-k * gap, 0));
            button->setVisible(true);
        } else {
            button->setPosition(Point(0, 0));
            button->setVisible(false);
        }
        button->setTarget(this, MENU_FN(MainMenu::clickBtn));
        row->addChild(button, k, *type);
    }
    return row;
}

void MainMenu::setHorBtns(const std::vector<int>& types) {
    // An equal list in the same order keeps the present buttons. Any other list replaces them all,
    // and with them state such as a rotating particle.
    if (types == horTypes_) return;
    horTypes_ = types;
    horRow_ = rebuild(horRow_, types, false);
}

void MainMenu::setVerBtns(const std::vector<int>& types) {
    if (types == verTypes_) return;
    verTypes_ = types;
    verColumn_ = rebuild(verColumn_, types, true);
}

void MainMenu::setTouchPriority(int priority) {
    if (priority == touchPriority_) return;
    touchPriority_ = priority;
    centreBtn_->setTouchPriority(priority - 1);
    forButtons(horRow_, [&](MainUIBtn* button) { button->setTouchPriority(priority); });
    forButtons(verColumn_, [&](MainUIBtn* button) { button->setTouchPriority(priority); });
}

MainUIBtn* MainMenu::getMainUIBtnByTag(int type) const {
    if (auto* button = dynamic_cast<MainUIBtn*>(horRow_ ? horRow_->getChildByTag(type) : nullptr)) return button;
    return dynamic_cast<MainUIBtn*>(verColumn_ ? verColumn_->getChildByTag(type) : nullptr);
}
