/*
 * Lays the toast out once at fixed coordinates and turns touches on it into one callback. init
 * leaves the name and points texts empty, to be filled through the getters. onEnter and onExit
 * pair the toast's registration with the touch dispatcher; in between, ccTouchBegan decides
 * whether a touch is claimed and ccTouchEnded runs what setTouchTarget stored.
 */
#include "game/view/AchievementNotificationItem.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEParticle/CEParticleSystemQuad.h"
#include "engine/base/Log.h"
#include "engine/event/Touch.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "game/util/GameUtil.h"
#include "game/view/control/GridTileItem.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using engine::Point;

namespace {
constexpr const char* kBackgroundFrame = "bg_rect_007_hl.png";
// The blank after the underscore belongs to the frame name; AchievementViewCell asks for the same
// one.
constexpr const char* kBadgeFrame = "icon_ achievement.png";
constexpr const char* kParticlePlist = "particleplist/star_effect.plist";
constexpr const char* kFont = "Arial";
const engine::Rgb kCaptionColour{210, 180, 140};
const Point kCentre(0.5f, 0.5f);
const Point kLeftMiddle(0, 0.5f);

// Falls back to an empty sprite, so a missing frame costs a warning and a picture, and init can
// use the result without a null test.
engine::Sprite* frameOrEmpty(const char* name) {
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name)) return sprite;
    engine::warn("AchievementNotificationItem: no frame \"%s\"", name);
    return engine::Sprite::create();
}
}  // namespace

bool AchievementNotificationItem::init() {
    if (!CEScreenNodeItem::init()) return false;
    engine::Sprite* background = frameOrEmpty(kBackgroundFrame);
    EngineUtil::addChildToParent(background, this, Point());
    // The background sets the toast's own size, and through it the touch area and the spread of
    // the particles.
    const engine::Size size = background->getContentSize();
    EngineUtil::addChildToParent(frameOrEmpty(kBadgeFrame), this, Point(193, 32), kCentre);
    achievementPoint_ = GameUtil::createStrokeLabel("", 11, engine::colors::white, kFont);
    EngineUtil::addChildToParent(achievementPoint_, this, Point(193, 32), kCentre);
    achievementGTI_ = GridTileItem::create();
    if (!achievementGTI_) return false;
    // The tile takes no touches itself, which leaves a touch on the picture to the toast.
    achievementGTI_->setTouchEnabled(false);
    EngineUtil::addChildToParent(achievementGTI_, this, Point(28, 30), kCentre);
    achievementName_ = GameUtil::createStrokeLabel("", 11, engine::colors::white, kFont);
    EngineUtil::addChildToParent(achievementName_, this, Point(52, 39), kLeftMiddle);
    EngineUtil::addChildToParent(GameUtil::createStrokeLabel(LOC_TEXT("V_SCREENMSG_001"), 10, kCaptionColour, kFont),
                                 this, Point(52, 21), kLeftMiddle);
    particleEffect_ = ce::CEParticleSystemQuad::create(kParticlePlist);
    if (particleEffect_) {
        // The emitter sits at the centre and varies by half the size either way: on a background
        // 200 wide, particles start at x from 0 to 200.
        particleEffect_->setPosVar(Point(size.width / 2, size.height / 2));
        particleEffect_->setPositionType(engine::ParticleSystem::kPositionTypeGrouped);
        particleEffect_->stopSystem();
        EngineUtil::addChildToParent(particleEffect_, this, Point(size.width / 2, size.height / 2));
    }
    setAnchorPoint(kCentre);
    setContentSize(size);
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
    // Without this the dispatcher would go on offering touches to a toast that has left the scene.
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    CEScreenNodeItem::onExit();
}

bool AchievementNotificationItem::_isTouched(const engine::Touch* touch) const {
    // The touch is brought into the toast's own space, so the rectangle starts at the origin
    // wherever the toast stands.
    return engine::Rect(Point(), getContentSize()).containsPoint(convertTouchToNodeSpace(touch));
}

bool AchievementNotificationItem::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // A hidden toast is still registered, so it has to refuse touches here.
    return isVisible() && _isTouched(touch);
}

void AchievementNotificationItem::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!_isTouched(touch) || !touchTarget_ || !touchCallback_) return;
    // The callback may take the toast away.
    retain();
    (touchTarget_->*touchCallback_)(this);
    release();
}
