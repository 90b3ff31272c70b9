/*
 * Runs a map item's looping standby pictures and its status icon. Creation decides once between a
 * looping sheet and a still picture, and from then on a non-empty standbyName_ means that this
 * item loaded a sheet, which the destructor relies on. A timer swaps the frame on the inherited
 * role sprite, while the icon is made on the first request and afterwards only changes picture,
 * visibility and bobbing.
 */
#include "scenes/map/MapNpcSprite.h"

#include "engine/base/Create.h"
#include "engine/sprite/SpriteFrame.h"
#include "scenes/map/FigurePictures.h"
#include "utils/ZQUtils.h"

using engine::Point;
using engine::Size;

namespace {

constexpr const char* kFigure = "MapNpcSprite";
constexpr float kStandbyInterval = 0.1f;
constexpr float kStatusAbove = 30;

std::string standbyFrame(const std::string& standby, int index) {
    return standby + "_" + std::to_string(index) + ".png";
}

}  // namespace

MapNpcSprite* MapNpcSprite::create(const std::string& frameName, int itemType, const std::string& standbyName) {
    MapNpcSprite* sprite = new MapNpcSprite();
    return engine::autoreleased(sprite, sprite->ZQinit(frameName, itemType, standbyName));
}

// The name outlives doClear, so a stopped animation still has its sheet removed here.
MapNpcSprite::~MapNpcSprite() {
    if (!standbyName_.empty()) ZQUtils::removeSpriteFramesByPlist(standbyName_, false);
}

bool MapNpcSprite::ZQinit(const std::string& frameName, int itemType, const std::string& standbyName) {
    standbyName_ = standbyName;
    // The standby name is a sheet file name taken from the NPC's record.
    if (!standbyName_.empty() && !FigurePictures::acceptName(kFigure, "standby", standbyName_)) standbyName_.clear();
    if (!standbyName_.empty() && standbyName_.find(".png") == std::string::npos) {
        ZQUtils::addSpriteFramesByPlist(standbyName_);
        if (!ccz_init(standbyFrame(standbyName_, 0), itemType)) return false;
        standbyFrame_ = 0;
        schedule(SCHEDULE_FN(MapNpcSprite::onPlayStandbyAction), kStandbyInterval);
        return true;
    }
    // Without a loaded sheet the name must be empty, or the destructor would remove frames this
    // item never added.
    standbyName_.clear();
    return FDPixelSprite::ZQinit(frameName, itemType);
}

void MapNpcSprite::onPlayStandbyAction(float) {
    engine::SpriteFrame* frame = ZQUtils::getDisplayFrameByName(standbyFrame(standbyName_, standbyFrame_));
    // The first missing number marks the end: with frames 0 to 2, the fourth tick finds no _3,
    // shows _0 in the same tick and goes on with _1.
    if (!frame && standbyFrame_ > 0) {
        standbyFrame_ = 0;
        frame = ZQUtils::getDisplayFrameByName(standbyFrame(standbyName_, 0));
    }
    if (!frame) {
        doClear();
        return;
    }
    getRoleSprite()->setDisplayFrame(frame);
    ++standbyFrame_;
}

void MapNpcSprite::doClear() { unschedule(SCHEDULE_FN(MapNpcSprite::onPlayStandbyAction)); }

void MapNpcSprite::doSetStatusSprite(const std::string& name) {
    if (!statusSprite_) {
        statusSprite_ = engine::Sprite::create();
        addChild(statusSprite_);
    }
    // Kept as the fallback for later calls of doChangeStatusSprite with an empty name.
    statusName_ = name;
    const Size& size = getContentSize();
    statusSprite_->setPosition(Point(size.width / 2, size.height + kStatusAbove));
    doChangeStatusSprite(name, true);
}

void MapNpcSprite::doChangeStatusSprite(const std::string& name, bool visible) {
    if (!statusSprite_) return;
    const std::string& shown = name.empty() ? statusName_ : name;
    // A name without a loaded frame leaves the icon's picture as it was.
    if (engine::SpriteFrame* frame = ZQUtils::getDisplayFrameByName(shown)) statusSprite_->setDisplayFrame(frame);
    statusSprite_->setVisible(visible);
    statusSprite_->stopAllActions();
    if (shown.empty()) return;
    // From its own place, so that a change in mid-bob does not lift the icon.
    const Size& size = getContentSize();
    statusSprite_->setPosition(Point(size.width / 2, size.height + kStatusAbove));
    FigurePictures::bob(statusSprite_);
}

bool MapNpcSprite::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!isVisible()) return false;
    return FDPixelSprite::ccTouchBegan(touch, event);
}
