#include "game/view/AchievementNotificationItem.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/event/Touch.h"
#include "engine/scene/Director.h"
#include "game/view/control/GridTileItem.h"
#include "platform/EngineUtil.h"

using engine::Point;

namespace {
const engine::Size kSize(180, 48);
const engine::Rgb kPointsColour{221, 190, 6};
}  // namespace

bool AchievementNotificationItem::init() {
    if (!CEScreenNodeItem::init()) return false;
    setContentSize(kSize);
    achievementGTI_ = GridTileItem::create();
    if (!achievementGTI_) return false;
    achievementGTI_->setTouchEnabled(false);
    EngineUtil::addChildToParent(achievementGTI_, this, Point(6, 6));
    achievementName_ = ce::CELabelTTFStroke::create("", "Arial", 12, engine::colors::white);
    EngineUtil::addChildToParent(achievementName_, this, Point(48, 26));
    achievementPoint_ = ce::CELabelTTFStroke::create("", "Arial", 11, kPointsColour);
    EngineUtil::addChildToParent(achievementPoint_, this, Point(48, 8));
    return true;
}

void AchievementNotificationItem::setTouchTarget(engine::Object* target, engine::MenuFn callback) {
    touchTarget_ = target;
    touchCallback_ = callback;
}

void AchievementNotificationItem::onEnter() {
    CEScreenNodeItem::onEnter();
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void AchievementNotificationItem::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    CEScreenNodeItem::onExit();
}

bool AchievementNotificationItem::holds(const engine::Touch* touch) const {
    return engine::Rect(Point(), getContentSize()).containsPoint(convertTouchToNodeSpace(touch));
}

bool AchievementNotificationItem::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    return isVisible() && holds(touch);
}

void AchievementNotificationItem::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!holds(touch) || !touchTarget_ || !touchCallback_) return;
    // The callback may take the toast away.
    retain();
    (touchTarget_->*touchCallback_)(this);
    release();
}
