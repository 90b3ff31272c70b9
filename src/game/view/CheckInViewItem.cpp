/*
 * Makes one calendar day from a container for its content and a tick above it. With the content in
 * its own container, setChildNode can replace it without touching the tick, and isBlankItem need
 * only count the container's children. setChecked shows the tick at rest or drops it in, and the
 * drop ends by showing a tip.
 */
#include "game/view/CheckInViewItem.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/sprite/Sprite.h"
#include "platform/EngineUtil.h"
#include "session/ZQPublicCtrl.h"

namespace {

const engine::Point kMiddle(CheckInViewItem::kSize / 2, CheckInViewItem::kSize / 2);
constexpr float kDropScale = 4.0f;
constexpr float kDropSeconds = 0.5f;
// The tip shown once the day signed now has been ticked.
constexpr int kCheckInTip = 5;

}  // namespace

bool CheckInViewItem::init() {
    if (!engine::MenuItem::init()) return false;
    setContentSize(engine::Size(kSize, kSize));
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    container_ = engine::Node::create();
    // Added before the tick so that the day's content stays beneath it.
    addChild(container_);
    tick_ = EngineUtil::spriteOrEmpty("hud_suc.png");
    EngineUtil::addChildToParent(tick_, this, kMiddle, engine::Point(0.5f, 0.5f));
    tick_->setVisible(false);
    return true;
}

bool CheckInViewItem::isBlankItem() const { return container_->getChildrenCount() == 0; }

// Null just clears the content, which makes the day blank.
void CheckInViewItem::setChildNode(engine::Node* node) {
    container_->removeAllChildrenWithCleanup(true);
    if (node) EngineUtil::addChildToParent(node, container_, kMiddle, engine::Point(0.5f, 0.5f));
}

void CheckInViewItem::setChecked(bool tick, bool animate) {
    tick_->setVisible(tick);
    // A day filled again mid-drop shows its tick at rest.
    tick_->stopAllActions();
    // Undoes the scale and opacity an interrupted drop may have left.
    tick_->setScale(1.0f);
    tick_->setOpacity(255);
    if (!tick || !animate) return;
    tick_->setScale(kDropScale);
    tick_->setOpacity(0);
    // The tick shrinks from four times its size while fading in, both over half a second, and the
    // tip follows once both are done. Stopping the tick's actions before then cancels the tip as
    // well.
    tick_->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::EaseExponentialIn::create(engine::ScaleTo::create(kDropSeconds, 1.0f)),
                              engine::FadeIn::create(kDropSeconds)),
        engine::CallFunc::create(this, CALL_FN(CheckInViewItem::showCheckInTip))));
}

void CheckInViewItem::showCheckInTip() { ZQPublicCtrl::getInstance()->doShowTipsViewByType(kCheckInTip); }
