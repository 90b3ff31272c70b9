/*
 * Shows an exit on the map and passes touches on it to a delegate. ZQcreate makes the sprite, the
 * owner then sets record, delegate and position, and doInitMapLinkStyle derives caption, colour
 * and portal animation from the record and the current map. Touches arrive only between onEnter
 * and onExit, while the sprite is registered with the touch dispatcher. The record is retained
 * until it is replaced or the sprite dies; the delegate is a bare pointer.
 */
#include "scenes/map/MapLinkSprite.h"

#include "Models/model/MapInfoVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/event/Touch.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Animate.h"
#include "engine/sprite/AnimationCache.h"
#include "game/util/GameUtil.h"
#include "platform/GameLocalize.h"
#include "scenes/map/FigurePictures.h"
#include "session/ZQPublicCtrl.h"

using engine::Point;
using engine::Rgb;

namespace {

constexpr const char* kFigure = "MapLinkSprite";
constexpr float kCaptionSize = 11;

// Exit types.
constexpr int kInstanceExit = 2;
constexpr int kSeriesExit = 3;
constexpr int kBuildingExit = 4;
constexpr int kHallExit = 5;

std::string withNote(const std::string& caption, const std::string& noteKey) {
    return caption + "\n[ " + LOC_TEXT(noteKey) + " ]";
}

const char* portalAnimation(int type) {
    switch (type) {
        case kSeriesExit: return "jyfbcs";
        case kInstanceExit:
        case kHallExit: return "fbcs";
        case kBuildingExit: return "jzcs";
        default: return "cs";
    }
}

}  // namespace

MapLinkSprite* MapLinkSprite::ZQcreate(const std::string& frameName) {
    MapLinkSprite* sprite = new MapLinkSprite();
    return engine::autoreleased(sprite, sprite->initWithFrameName(frameName));
}

bool MapLinkSprite::initWithFrameName(const std::string& frameName) {
    FigurePictures pictures(kFigure);
    engine::SpriteFrame* frame = pictures.frame(frameName);
    const bool made = frame ? initWithSpriteFrame(frame) : init();
    pictures.report();
    return made;
}

MapLinkSprite::~MapLinkSprite() { engine::safeRelease(mapLinkData_); }

void MapLinkSprite::setMapLinkData(MapLinkVO* link) { engine::assignRetained(mapLinkData_, link); }

// Needs the record; doInitMapLinkStyle tests for it before calling. The world name replaces the
// exit's own first and notes are then appended, so a caption can carry two of them, one below the
// other.
std::string MapLinkSprite::captionText() const {
    const MapInfoVO* target = mapLinkData_->getTargetMapInfo();
    const MapInfoVO* current = ZQPublicCtrl::getInstance()->getMapInfo();
    std::string caption = mapLinkData_->getName();
    if (target && target->getBaseMapId() == "world") caption = LOC_TEXT("M_MAPLINKSPRITE_001");
    // The first map of an instance series, entered from elsewhere.
    const std::string currentSeries = current ? current->getSerialCode() : std::string();
    // Without a current map the series counts as empty, so a target whose own code is empty is
    // taken as the same series and gets no note.
    if (target && target->getSerialCode() != currentSeries && !target->getShared() && target->getSerialFirst()) {
        caption = withNote(caption, mapLinkData_->getType() == kSeriesExit ? "M_MAPLINKSPRITE_002"
                                                                           : "M_MAPLINKSPRITE_003");
    }
    if (mapLinkData_->getType() == kHallExit) caption = withNote(caption, "M_MAPLINKSPRITE_004");
    return caption;
}

void MapLinkSprite::doInitMapLinkStyle() {
    if (!mapLinkData_) {
        engine::warn("%s: an exit without its record has no caption", kFigure);
        return;
    }
    const MapInfoVO* target = mapLinkData_->getTargetMapInfo();
    const Rgb colour = target && target->getShared() ? Rgb(255, 255, 255) : Rgb(255, 255, 0);
    // A second call first drops the old caption, otherwise both texts would be drawn over each
    // other.
    if (caption_) caption_->removeFromParent();
    caption_ = GameUtil::createStrokeLabel(captionText(), kCaptionSize, colour, "Arial");
    caption_->setPosition(Point(getContentSize().width / 2, 0));
    addChild(caption_);

    // Ends the loop of an earlier call, which would fight the new one over the displayed frame; it
    // also stops any other action running on the sprite.
    stopAllActions();
    const char* name = portalAnimation(mapLinkData_->getType());
    if (engine::Animation* animation = engine::AnimationCache::getInstance()->animationByName(name)) {
        runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    } else {
        engine::warn("%s: no animation \"%s\"; the exit stands still", kFigure, name);
    }
}

bool MapLinkSprite::containsTouchLocation(const engine::Touch* touch) const {
    // The touch is converted relative to the anchor point, the origin touchArea is measured from.
    return touchArea().containsPoint(convertTouchToNodeSpaceAR(touch));
}

bool MapLinkSprite::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // A false result leaves the touch to other receivers. A true one claims it even when no
    // delegate is set.
    if (!isVisible() || !containsTouchLocation(touch)) return false;
    if (delegate_) delegate_->onTouchMapLink(mapLinkData_);
    return true;
}

// The exit is reported when the touch begins, so the rest of a claimed touch needs no work.
void MapLinkSprite::ccTouchMoved(engine::Touch*, engine::Event*) {}

void MapLinkSprite::ccTouchEnded(engine::Touch*, engine::Event*) {}

void MapLinkSprite::onEnter() {
    Sprite::onEnter();
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
}

void MapLinkSprite::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    Sprite::onExit();
}
