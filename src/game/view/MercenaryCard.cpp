/*
 * Keeps two sprites in one place, of which _showCardFront leaves one visible. _reset turns the
 * card face down, on entering and at the start of playCardAnimate, so a replay begins from a known
 * state. A flip is two separate sequences, one on each side, joined only by their timing; the
 * back's sequence also calls playFlipMusic and callFunc at the middle. The card type is read at
 * both moments, so it must be set before them.
 */
#include "game/view/MercenaryCard.h"

#include "engine/actions/Actions.h"
#include "engine/sprite/Sprite.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "utils/ZQUtils.h"

namespace {

using control_parts::kCentre;
using engine::Point;

constexpr float kLabelSize = 11;
constexpr float kTileY = 60;
constexpr float kNameY = 30;
constexpr float kLevelY = 15;
// The orbit camera of a flip: radius 2, turned about the vertical axis only.
constexpr float kCameraRadius = 2;
constexpr float kQuarterTurn = -90;
constexpr const char* kFlipSound = "mercenarydraw";

// Turns 90 degrees on from the given angle: the back goes from 0 to -90, the front from -90 to
// -180, together one half turn.
engine::IntervalAction* quarterTurnFrom(float angle) {
    return engine::OrbitCamera::create(MercenaryCard::kHalfTurnSeconds, kCameraRadius, 0, angle, kQuarterTurn, 0, 0);
}

}  // namespace

bool MercenaryCard::init() {
    if (!Node::init()) return false;
    front_ = EngineUtil::spriteOrEmpty("bg_rect_009.png");
    back_ = EngineUtil::spriteOrEmpty("bg_rect_009_back.png");
    if (!front_ || !back_) return false;
    const engine::Size size = front_->getContentSize();
    setContentSize(size);
    setAnchorPoint(kCentre);
    const Point middle(size.width / 2, size.height / 2);
    EngineUtil::addChildToParent(front_, this, middle, kCentre);
    EngineUtil::addChildToParent(back_, this, middle, kCentre);
    // The tile and the labels are children of the front, so they are hidden, mirrored and turned
    // with it.
    mercenaryGTI_ = control_parts::addTile(front_, Point(middle.x, kTileY), kCentre);
    mercenaryName_ =
        control_parts::addLabel(front_, "", kLabelSize, control_parts::kWhite, Point(middle.x, kNameY), kCentre);
    mercenaryLevel_ =
        control_parts::addLabel(front_, "", kLabelSize, control_parts::kWhite, Point(middle.x, kLevelY), kCentre);
    _showCardFront(false);
    return mercenaryGTI_ && mercenaryName_ && mercenaryLevel_;
}

void MercenaryCard::onEnter() {
    Node::onEnter();
    _reset();
}

void MercenaryCard::onExit() {
    // A flip broken off by leaving is dropped together with its pending calls.
    front_->stopAllActions();
    back_->stopAllActions();
    Node::onExit();
}

void MercenaryCard::_reset() {
    _showCardFront(false);
    if (cardType_ != kMeryCardFlip) return;
    front_->setScaleX(-1);
    for (engine::Sprite* side : {front_, back_}) {
        // The back's camera ends a flip edge on; left so, the back would be invisible during the
        // next flip's delay.
        side->getCamera()->restore();
        side->stopAllActions();
    }
}

void MercenaryCard::_showCardFront(bool front) {
    front_->setVisible(front);
    back_->setVisible(!front);
}

void MercenaryCard::playCardAnimate(float delay) {
    _reset();
    if (cardType_ != kMeryCardFlip) {
        _showCardFront(true);
        return;
    }
    // With a delay of 0.3 the back turns from 0.3 to 0.8 seconds, then the sound plays and the
    // sides change over, and the front turns from 0.8 to 1.3. The back speeds up and the front
    // slows down, so the change falls where the turn is fastest.
    back_->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::EaseExponentialIn::create(quarterTurnFrom(0)),
        engine::CallFunc::create(this, CALL_FN(MercenaryCard::playFlipMusic)),
        engine::CallFunc::create(this, CALL_FN(MercenaryCard::callFunc))));
    front_->runAction(engine::Sequence::create(engine::DelayTime::create(delay + kHalfTurnSeconds),
                                               engine::EaseExponentialOut::create(quarterTurnFrom(kQuarterTurn))));
}

void MercenaryCard::playFlipMusic() { ZQUtils::doPlayEffectMusic(kFlipSound); }

void MercenaryCard::callFunc() { _showCardFront(true); }
