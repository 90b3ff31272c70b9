/*
 * Draws a follower that walks along the points it is handed. doSetPath queues points; a tick
 * started by doCreateMercenary takes one off the front per call, but only while more than lag()
 * are waiting, so the follower trails by that many points. A step sets position and facing and, on
 * a new cell, draw order and opacity, while a separate timer changes the walk pictures. The sheet
 * of the current resource is counted through ZQPublicCtrl, and holdsSheet_ records whether that
 * count is still to be given back.
 */
#include "scenes/map/MapMercenarySprite.h"

#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "engine/sprite/Animate.h"
#include "engine/sprite/AnimationCache.h"
#include "engine/sprite/SpriteFrame.h"
#include "scenes/map/FigureFacing.h"
#include "scenes/map/FigurePictures.h"
#include "scenes/map/StaggeredGrid.h"
#include "session/ZQPublicCtrl.h"
#include "utils/ZQUtils.h"

using engine::Point;
using engine::Size;
using engine::Sprite;

namespace {

constexpr const char* kFigure = "MapMercenarySprite";
constexpr float kWalkInterval = 0.08f;
constexpr int kStandingRow = 5;
constexpr int kWalkColumns = 4;

}  // namespace

MapMercenarySprite* MapMercenarySprite::create() {
    MapMercenarySprite* sprite = new MapMercenarySprite();
    return engine::autoreleased(sprite, sprite->init());
}

bool MapMercenarySprite::init() {
    if (!Sprite::init()) return false;
    isFollow_ = false;
    walking_ = false;
    column_ = 1;
    setContentSize(Size(64, 80));
    return true;
}

MapMercenarySprite::~MapMercenarySprite() { giveSheetBack(); }

std::string MapMercenarySprite::pictureName(int row, int column) const {
    return resource_ + "_r" + std::to_string(row) + "_c" + std::to_string(column) + ".png";
}

void MapMercenarySprite::showPicture(const std::string& name) {
    if (engine::SpriteFrame* frame = ZQUtils::getDisplayFrameByName(name)) body_->setDisplayFrame(frame);
}

void MapMercenarySprite::takeSheet(const std::string& resource) {
    if (resource.empty()) return;
    ZQPublicCtrl::getInstance()->addPvrCount(sheetOf(resource));
    holdsSheet_ = true;
}

// The flag goes down first, so doRemovMercenary followed by the destructor lowers the count once.
// resource_ must still name the counted sheet at this point.
void MapMercenarySprite::giveSheetBack() {
    if (!holdsSheet_) return;
    holdsSheet_ = false;
    if (!resource_.empty()) ZQPublicCtrl::getInstance()->removePvrCount(sheetOf(resource_));
}

unsigned MapMercenarySprite::lag() const {
    const engine::Application* application = engine::Application::getInstance();
    return application && application->getTargetPlatform() == engine::kTargetIpad ? kTabletLag : kLag;
}

void MapMercenarySprite::doCreateMercenary(const std::string& resource, int grade) {
    if (body_) {
        engine::warn("%s: the follower is made already", kFigure);
        return;
    }
    lastCell_ = Point(0, 0);
    // A refused name becomes empty: no sheet is counted and the body is a sprite without a
    // picture, yet the follower still moves.
    resource_ = FigurePictures::acceptName(kFigure, "mercenary resource", resource) ? resource : std::string();
    takeSheet(resource_);

    FigurePictures pictures(kFigure);
    body_ = resource_.empty() ? Sprite::create() : pictures.sprite(pictureName(kStandingRow, 0));
    body_->setAnchorPoint(Point(0.5f, 0));
    body_->setPosition(Point(32, -19));
    FigurePictures::antiAlias(body_);
    addChild(body_, 0);

    shadow_ = pictures.sprite("yy.png");
    shadow_->setPosition(Point(32, 40));
    FigurePictures::antiAlias(shadow_);
    addChild(shadow_, -1);

    halo_ = pictures.sprite("follow_0.png");
    halo_->setPosition(Point(32, 40));
    halo_->setVisible(false);
    addChild(halo_, -1);
    pictures.report();

    row_ = kStandingRow;
    doSetHalo(grade);
    schedule(SCHEDULE_FN(MapMercenarySprite::moveScheduleCall));
}

// Grade 4 and grades from 5 up have their own animations; grade 3 or lower gives no name, so the
// halo is hidden.
void MapMercenarySprite::doSetHalo(int grade) {
    if (!halo_) return;
    halo_->stopAllActions();
    const char* name = grade == 4 ? "follow4" : grade >= 5 ? "follow" : nullptr;
    engine::Animation* animation = name ? engine::AnimationCache::getInstance()->animationByName(name) : nullptr;
    if (name && !animation) engine::warn("%s: no animation \"%s\"; the follower has no halo", kFigure, name);
    halo_->setVisible(animation != nullptr);
    if (animation) halo_->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

void MapMercenarySprite::doChaneMercenary(const std::string& resource, int grade) {
    if (!FigurePictures::acceptName(kFigure, "mercenary resource", resource)) return;
    doSetHalo(grade);
    // The new sheet is counted before the old one is given back. If both names share a sheet, a
    // count of 1 goes to 2 and back instead of touching 0 in between.
    const bool heldOld = holdsSheet_;
    holdsSheet_ = false;
    takeSheet(resource);
    previousResource_ = resource_;
    resource_ = resource;
    if (body_) showPicture(pictureName(kStandingRow, 0));
    // A standing follower turns back to its row at the next tick.
    standingShown_ = false;
    if (heldOld && !previousResource_.empty()) {
        ZQPublicCtrl::getInstance()->removePvrCount(sheetOf(previousResource_));
    }
}

void MapMercenarySprite::doRemovMercenary() {
    if (halo_) halo_->setVisible(false);
    giveSheetBack();
}

void MapMercenarySprite::doSetPath(const Point& point) { trail_.push_back(point); }

// row_ is kept, so the follower stands facing the way it last walked, and standingShown_ keeps the
// tick from repeating this each time. Queued points stay for the next walk.
void MapMercenarySprite::doStopRoleMove() {
    walking_ = false;
    unschedule(SCHEDULE_FN(MapMercenarySprite::doPlayWalkAction));
    if (body_) showPicture(pictureName(row_, 0));
    standingShown_ = true;
    isFollow_ = false;
}

void MapMercenarySprite::moveScheduleCall(float) {
    // If the lag were 10, the eleventh queued point would start the walk, and ten would remain
    // when it stops.
    if (trail_.size() <= lag()) {
        if (!standingShown_) doStopRoleMove();
        return;
    }
    if (!walking_) {
        walking_ = true;
        standingShown_ = false;
        schedule(SCHEDULE_FN(MapMercenarySprite::doPlayWalkAction), kWalkInterval);
    }
    const Point next = trail_.front();
    trail_.pop_front();
    x_ = next.x;
    y_ = next.y;

    const Point pixel = StaggeredGrid::getWalkPixelPoint(titWidth_, titHeight_, mapHeight_, x_, y_);
    const Point cell = StaggeredGrid::getCellByLogic(x_, y_);
    // The draw order and the cell type are asked for once per cell, so further points within the
    // same cell only move the sprite.
    if (cell != lastCell_) {
        lastCell_ = cell;
        myPosition_ = cell;
        if (delegate_) {
            delegate_->mercDelegate_doMapReorderChild(this);
            const int type = delegate_->roleDelegate_mapPointType(static_cast<int>(cell.x), static_cast<int>(cell.y));
            if (body_) body_->setOpacity(FigurePictures::opacityOnCell(type));
        }
    }
    setPosition(pixel);
    updatePlayerDir();
}

// The point just taken is already off the queue, so its front is the next target. An empty queue
// or a repeated point keeps the old facing.
void MapMercenarySprite::updatePlayerDir() {
    if (trail_.empty()) return;
    const double dx = trail_.front().x - x_;
    const double dy = trail_.front().y - y_;
    if (dx == 0 && dy == 0) return;
    const FigureFacing facing = FigureFacing::toward(dx, dy);
    setScaleX(static_cast<float>(facing.mirror));
    // Picture rows count from 1: direction 4 gives row 5, the standing row.
    row_ = facing.direction + 1;
}

// Cycles through columns 1 to 4: after 4 the counter is 5 and wraps at the next call. Column 0 is
// the standing picture. The counter is not reset on a stop, so a new walk goes on from the next
// column.
void MapMercenarySprite::doPlayWalkAction(float) {
    if (column_ > kWalkColumns) column_ = 1;
    if (body_) showPicture(pictureName(row_, column_));
    ++column_;
}
