/*
 * Builds a table row from a text label and an icon, and keeps the icon in step with the touched
 * flag of the base cell. init makes both children; setTouched passes a change of the flag on to
 * showLock, while playLabel and onExit bring the label back to a known opacity.
 */
#include "game/view/RefineViewCell.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"

namespace {

constexpr const char* kLocked = "icon_lock.png";
constexpr const char* kUnlocked = "icon_unlock.png";
constexpr float kFade = 0.15f;
constexpr float kHold = 0.25f;
constexpr uint8_t kOpaque = 255;

}  // namespace

bool RefineViewCell::init() {
    if (!CETableViewCell::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    label_ = control_parts::addLabel(this, "", 11, control_parts::kWhite, engine::Point(26, kHeight / 2),
                                     control_parts::kLeftMiddle);
    lockIcon_ = engine::Sprite::createWithSpriteFrameName(kUnlocked);
    // An empty sprite stands in when the frame is absent, so the row still builds and showLock can
    // give it a frame later.
    if (!lockIcon_) lockIcon_ = engine::Sprite::create();
    if (!label_ || !lockIcon_) return false;
    EngineUtil::addChildToParent(lockIcon_, this, engine::Point(2, kHeight / 2), control_parts::kLeftMiddle);
    return true;
}

void RefineViewCell::setTouched(bool touched) {
    // Compared before the base call, after which isTouched may already give the new value.
    const bool changed = touched != isTouched();
    CETableViewCell::setTouched(touched);
    if (changed) showLock(touched);
}

void RefineViewCell::showLock(bool locked) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(locked ? kLocked : kUnlocked);
    if (frame && lockIcon_) lockIcon_->setDisplayFrame(frame);
}

void RefineViewCell::playLabel() {
    if (!label_) return;
    // Ends a blink still under way, so two sequences never drive the opacity at once. One round
    // lasts 0.15 + 0.25 + 0.15 + 0.25 = 0.8 s, five rounds 4 s.
    label_->stopAllActions();
    label_->setOpacity(kOpaque);
    label_->runAction(engine::Repeat::create(
        engine::Sequence::create(engine::FadeOut::create(kFade), engine::DelayTime::create(kHold),
                                 engine::FadeIn::create(kFade), engine::DelayTime::create(kHold)),
        kBlinks));
}

void RefineViewCell::onExit() {
    if (label_) {
        label_->stopAllActions();
        label_->setOpacity(kOpaque);
    }
    CETableViewCell::onExit();
}
