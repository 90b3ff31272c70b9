/*
 * Moves a player's figure along logic points and keeps its picture, follower and map layer in step
 * with it. doCreateRole comes first, because it makes the children that most of the display
 * methods act on. setPlayerStatus gives the walk its start and setLogicPathVector its targets; a
 * per-frame tick then turns elapsed milliseconds into travel and settles position, cell, trail and
 * facing for each advance, while a second timer picks the walk picture from the group the tick has
 * chosen. The halo, the stealth period and the touches run beside the walk on state of their own.
 */
#include "scenes/map/MapRoleSprite.h"

#include <cmath>

#include "Models/model/ActorVO.h"
#include "Models/model/Country.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapPositionVO.h"
#include "Models/model/Title.h"
#include "Models/model/VIP.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/actions/Actions.h"
#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/event/Touch.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Animate.h"
#include "engine/sprite/Animation.h"
#include "engine/sprite/AnimationCache.h"
#include "engine/sprite/SpriteFrame.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "scenes/map/FigureFacing.h"
#include "scenes/map/FigurePictures.h"
#include "scenes/map/MapMercenarySprite.h"
#include "scenes/map/StaggeredGrid.h"
#include "session/ZQAI.h"
#include "utils/ZQUtils.h"

using engine::Point;
using engine::Rgb;
using engine::Size;
using engine::Sprite;

namespace {

constexpr const char* kFigure = "MapRoleSprite";
constexpr float kFrameInterval = 0.06f;
constexpr int kWalkFrames = 8;
// The standing picture and the eight walk pictures of one direction; direction 2 starts at frame
// 18.
constexpr int kGroupSize = 9;
constexpr float kCompactScale = 0.7f;
constexpr float kLabelSize = 11;
// The auto-play step of the treasure-dig tutorial, during which players cannot
// be selected.
constexpr int kTreasureTutorialStep = 25;
// Stealth: the one-second ticks before the figure shows again.
constexpr int kStealthTicks = 15;
constexpr float kVipRest = 3.0f;

const Rgb kWhite(255, 255, 255);
const Rgb kOwnName(0, 255, 0);
const Rgb kCompatriot(39, 208, 254);
const Rgb kForeigner(255, 102, 102);
const Rgb kSelectedTint(200, 0, 0);

// The title's colour by its level; none for a level without one.
const Rgb* titleColour(int level) {
    static const Rgb colours[] = {kWhite, kCompatriot, Rgb(255, 75, 255), Rgb(255, 133, 25), Rgb(255, 215, 0)};
    return level >= 1 && level <= 5 ? &colours[level - 1] : nullptr;
}

}  // namespace

MapRoleSprite* MapRoleSprite::create() {
    MapRoleSprite* sprite = new MapRoleSprite();
    return engine::autoreleased(sprite, sprite->init());
}

// Each missing link falls back on its own: without a leading actor the picture is "Xrole.png", the
// name empty and the id and VIP level 0; without a VIP record only the level is 0.
MapRoleSprite* MapRoleSprite::createLeadingRole(MapRoleSpriteDelegate* delegate, bool compact) {
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    ActorVIPRecordVO* record = actor ? actor->getVipRecord() : nullptr;
    VIP* vip = record ? record->getVip() : nullptr;
    MapRoleSprite* role = create();
    // Set after create, because init clears the delegate.
    role->setDelegate(delegate);
    role->doCreateRole(engine::formatString("Xrole%s.png", actor ? actor->getOriginalImage().c_str() : ""),
                       actor ? actor->getName() : std::string(), kOwnRole, actor ? actor->getId() : 0,
                       vip ? vip->getLevel() : 0, compact);
    return role;
}

bool MapRoleSprite::init() {
    if (!Sprite::init()) return false;
    setContentSize(Size(64, 80));
    stealthTicks_ = 0;
    walking_ = false;
    delegate_ = nullptr;
    titleLabel_ = nullptr;
    return true;
}

MapRoleSprite::~MapRoleSprite() {
    engine::safeRelease(actorData_);
    engine::safeRelease(animate_);
    engine::safeRelease(mercenary_);
}

void MapRoleSprite::setActorData(MapPositionVO* data) { engine::assignRetained(actorData_, data); }

void MapRoleSprite::setAnimate(engine::Animate* animate) { engine::assignRetained(animate_, animate); }

void MapRoleSprite::setMercenary(MapMercenarySprite* mercenary) { engine::assignRetained(mercenary_, mercenary); }

ActorVO* MapRoleSprite::actor() const { return actorData_ ? actorData_->getActor() : nullptr; }

Point MapRoleSprite::getLogicPosition() const { return Point(static_cast<float>(x_), static_cast<float>(y_)); }

// ---- building

void MapRoleSprite::makeVipHalo(FigurePictures& pictures) {
    // doCreateVipView may have made the halo before doCreateRole runs, so a second one is not
    // added.
    if (vipHalo_) return;
    vipHalo_ = pictures.sprite("v2-480-0.png");
    vipHalo_->setPosition(Point(32, 76));
    vipHalo_->setVisible(false);
    addChild(vipHalo_, 0);
}

void MapRoleSprite::doCreateVipView() {
    FigurePictures pictures(kFigure);
    makeVipHalo(pictures);
    pictures.report();
}

void MapRoleSprite::doCreateRole(const std::string& imageName, const std::string& name, int roleType, int roleId,
                                 int vipLevel, bool compact) {
    // body_ marks a built figure; a second build would add another set of children over the first.
    if (body_) {
        engine::warn("%s: the figure of %d is built already", kFigure, roleId);
        return;
    }
    // Stored before the children are made, since the name's colour below asks isOwnRole.
    roleType_ = roleType;
    roleId_ = roleId;
    vipLevel_ = vipLevel;
    imgName_ = imageName;
    roleName_ = name;

    FigurePictures pictures(kFigure);
    makeVipHalo(pictures);
    doShowVipAnimate(vipLevel);
    isRemove_ = false;
    compact_ = compact;

    teamFlag_ = pictures.sprite("teamld.png");
    addChild(teamFlag_, 0);
    teamFlag_->setPosition(Point(32, teamFlagHeight(108)));
    teamFlag_->setVisible(false);

    // The picture name is made from the player's record.
    bodyRefused_ = !FigurePictures::acceptName(kFigure, "picture", imageName);
    // A refused name still gets an empty body, so the code that tints and fades body_ needs no
    // special case; bodyRefused_ keeps showBodyFrame from giving it a picture later.
    body_ = bodyRefused_ ? Sprite::create() : pictures.sprite(imageName);
    FigurePictures::antiAlias(body_);
    body_->setAnchorPoint(Point(0.5f, 0));
    body_->setPosition(Point(32, -19));
    addChild(body_, 0);

    shadow_ = pictures.sprite("yy.png");
    FigurePictures::antiAlias(shadow_);
    shadow_->setPosition(Point(32, 40));
    addChild(shadow_, -1);

    nameLabel_ = GameUtil::createStrokeLabel(name, kLabelSize, isOwnRole() ? kOwnName : kWhite, "Arial");
    nameLabel_->setAnchorPoint(Point(0, 0));
    nameLabel_->setPosition(Point(0, -1));
    nameHolder_ = Sprite::create();
    nameHolder_->setContentSize(nameLabel_->getContentSize());
    nameHolder_->addChild(nameLabel_);
    nameHolder_->setPosition(Point(32, 110));
    addChild(nameHolder_, 1);

    fightMarker_ = pictures.sprite("fightsta1.png");
    fightMarker_->setPosition(Point(32, 132));
    fightMarker_->setVisible(false);
    addChild(fightMarker_, 0);

    titleLabel_ = GameUtil::createStrokeLabel("", kLabelSize, kWhite, "Arial");
    titleLabel_->setPosition(Point(32, 122));
    titleLabel_->setVisible(false);
    addChild(titleLabel_, 0);

    if (compact_) nameHolder_->setVisible(false);
    pictures.report();
}

// ---- walking

void MapRoleSprite::setPlayerStatus(int column, int row) {
    myPosition_ = Point(static_cast<float>(column), static_cast<float>(row));
    const Point logic = StaggeredGrid::getLogicPoint(column, row);
    x_ = logic.x;
    y_ = logic.y;
    speed_ = kSpeed;
    // Not the start cell: on any cell but (0, 0) the first advance then sees a change and runs
    // enterCell, which has the depth order and the opacity set for the place where the role
    // starts.
    lastCell_ = Point(0, 0);
}

// Replaces the path whether or not a walk is running. walking_ turns true only in the first tick
// that has travel to spend, so a call before that tick just starts the clock again.
void MapRoleSprite::setLogicPathVector(const std::vector<Point>& path) {
    if (path.empty() && !walking_) {
        engine::warn("%s: no path to walk for %d", kFigure, roleId_);
        return;
    }
    path_ = path;
    // A walking role keeps lastTick_ and both timers; resetting the clock here would lose the time
    // since the last tick.
    if (walking_) return;
    // The time counts from now and not from the last tick of an earlier walk, which would make the
    // role jump ahead.
    lastTick_ = ZQUtils::getCCTime();
    schedule(SCHEDULE_FN(MapRoleSprite::moveScheduleCall));
    schedule(SCHEDULE_FN(MapRoleSprite::doPlayRoleCCAnimation), kFrameInterval);
}

// Clearing the path is also what ends the loop in moveScheduleCall when this runs from inside it.
// The delegate is not told here; moveScheduleCall does that when a path is used up.
void MapRoleSprite::doStopRoleMove() {
    path_.clear();
    walking_ = false;
    unschedule(SCHEDULE_FN(MapRoleSprite::moveScheduleCall));
    unschedule(SCHEDULE_FN(MapRoleSprite::doPlayRoleCCAnimation));
    showBodyFrame(group_);
}

// Makes one straight advance in logic units from a budget in screen terms. Toward (1, 1) the
// factor is 1, toward (1, -1) it is 2, so the second covers twice the logic distance for the same
// budget. From (0, 0) to (1, -1), 1.41 units away, a budget of 1 would reach 2 units: the target
// is passed at a cost of 0.71 and 0.29 is left.
MapRoleSprite::Advance MapRoleSprite::advanceToward(double x, double y, const Point& target, double budget) {
    const double dx = target.x - x;
    const double dy = target.y - y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    // On the screen a logic step along a row is half as long as one along a column.
    const double screenFactor =
        distance == 0 ? 1 : std::sqrt(0.5 * (dx + dy) * (dx + dy) + 2 * (dx - dy) * (dx - dy)) / distance;
    const double reach = budget * screenFactor;
    if (reach <= distance) return {x + reach * dx / distance, y + reach * dy / distance, false, 0};
    return {target.x, target.y, true, budget - distance / screenFactor};
}

void MapRoleSprite::enterCell(const Point& cell) {
    lastCell_ = cell;
    myPosition_ = cell;
    if (!delegate_) return;
    delegate_->roleDelegate_doMapReorderChild(this);
    const int type = delegate_->roleDelegate_mapPointType(static_cast<int>(cell.x), static_cast<int>(cell.y));
    if (body_) body_->setOpacity(FigurePictures::opacityOnCell(type));
    // Stopping here empties the path and clears walking_, so the tick that called this finishes
    // its current advance, leaves its loop and does not report doStopMoveCall.
    if (isOwnRole() && delegate_->roleDelegate_isStartBattle() == 1) doStopRoleMove();
}

void MapRoleSprite::moveScheduleCall(float) {
    // A clock that goes from 2147483640 to -2147483640 still gives 16 ms, which at 6 units a
    // second is a budget of 0.096.
    const int32_t now = ZQUtils::getCCTime();
    // The clock wraps: only the difference of two readings counts.
    const int32_t elapsed = static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(lastTick_));
    lastTick_ = now;
    double budget = elapsed / 1000.0 * speed_;
    // One tick may pass several points, each advance spending part of the budget. The test for a
    // budget above 0 also keeps advanceToward from dividing 0 by 0 when the role already stands on
    // its target.
    while (budget > 0 && !path_.empty()) {
        walking_ = true;
        const Advance step = advanceToward(x_, y_, path_.front(), budget);
        x_ = step.x;
        y_ = step.y;
        budget = step.budgetLeft;
        // Dropped before the facing is worked out, so that updatePlayerDir looks toward the next
        // point and not the one just reached.
        if (step.passed) path_.erase(path_.begin());
        const Point pixel = StaggeredGrid::getWalkPixelPoint(titWidth_, titHeight_, mapHeight_, x_, y_);
        const Point cell = StaggeredGrid::getCellByLogic(x_, y_);
        if (isOwnRole() && delegate_) {
            delegate_->roleDelegate_doSetRoleStartPoint(getLogicPosition(), cell);
            delegate_->roleDelegate_doSetMapPosition(pixel.x, pixel.y);
        }
        if (cell != lastCell_) enterCell(cell);
        // One trail entry for each advance: a tick that passes a corner appends the corner itself
        // and then the point beyond it, so the follower's trail holds the turn.
        if (mercenary_) mercenary_->doSetPath(getLogicPosition());
        setPosition(pixel);
        updatePlayerDir();
    }
    // An empty path given to setLogicPathVector during a walk also ends here, without an advance.
    if (walking_ && path_.empty()) {
        walking_ = false;
        doStopRoleMove();
        if (isOwnRole() && delegate_) delegate_->roleDelegate_doStopMoveCall();
    }
}

void MapRoleSprite::updatePlayerDir() {
    // With no point left the last group stays, and doStopRoleMove takes its standing picture from
    // it.
    if (path_.empty()) return;
    const double dx = path_.front().x - x_;
    const double dy = path_.front().y - y_;
    if (dx == 0 && dy == 0) return;
    const FigureFacing facing = FigureFacing::toward(dx, dy);
    doSetObjectScaleX(static_cast<float>(facing.mirror));
    group_ = facing.direction * kGroupSize;
}

void MapRoleSprite::doPlayRoleCCAnimation(float) {
    // Runs from 1 to 8 and never gives 0, the standing picture: in group 18 the frames are 19 to
    // 26.
    frameCounter_ = frameCounter_ >= kWalkFrames ? 1 : frameCounter_ + 1;
    showBodyFrame(group_ + frameCounter_);
}

void MapRoleSprite::showBodyFrame(int index) {
    if (!body_ || bodyRefused_) return;
    const engine::Animation* animation = engine::AnimationCache::getInstance()->animationByName(imgName_);
    if (animation && static_cast<unsigned>(index) < animation->getFrames()->count()) {
        auto* frame = static_cast<engine::AnimationFrame*>(animation->getFrames()->objectAtIndex(index));
        body_->setDisplayFrame(frame->getSpriteFrame());
    } else if (!missingFrameLogged_) {
        missingFrameLogged_ = true;
        engine::warn("%s: no frame %d in the animation \"%s\"; the body keeps its picture", kFigure, index,
                     imgName_.c_str());
    }
}

void MapRoleSprite::doSetObjectScaleX(float scale) {
    const float scaleX = compact_ ? scale * kCompactScale : scale;
    for (engine::Node* text : {static_cast<engine::Node*>(teamFlag_), static_cast<engine::Node*>(nameHolder_),
                               static_cast<engine::Node*>(titleLabel_)}) {
        if (text) text->setScaleX(scaleX);
    }
    setScaleX(scaleX);
}

// ---- title, name, team, fight

void MapRoleSprite::doSetRoleTitle(Title* title) {
    if (!titleLabel_) return;
    if (!title) {
        titleLabel_->setVisible(false);
    } else {
        titleLabel_->setString(title->getName());
        // A level outside 1 to 5 leaves the label in the colour it had.
        if (const Rgb* colour = titleColour(title->getLevel())) titleLabel_->setColor(*colour);
        titleLabel_->setVisible(true);
    }
    colourName();
    // Comes after the visibility is set above, which decides whether the flag's base height is 120
    // or 108.
    doSetTeamFlagPosition();
}

void MapRoleSprite::colourName() {
    const ActorVO* player = actor();
    // Without a position record the name keeps its colour, as the own role's green does.
    if (!player || !nameLabel_) return;
    const LeadingActorVO* leading = GameData::getInstance()->getLeadingActor();
    const Country* ours = leading ? leading->getCountry() : nullptr;
    const int ourCountry = ours ? ours->getId() : 0;
    const int theirCountry = player->getCountryId();
    // A country id of 0 or less is no country.
    if (ourCountry <= 0 || theirCountry < 1) {
        nameLabel_->setColor(kWhite);
    } else {
        nameLabel_->setColor(theirCountry == ourCountry ? kCompatriot : kForeigner);
    }
}

float MapRoleSprite::teamFlagHeight(float base) const {
    return teamFlag_->getContentSize().width / 2 + base;
}

void MapRoleSprite::doSetTeamFlagPosition() {
    if (!teamFlag_) return;
    const bool titled = titleLabel_ && titleLabel_->isVisible();
    teamFlag_->setPosition(Point(32, teamFlagHeight(titled ? 120 : 108)));
}

void MapRoleSprite::doShowTeamInfo(int state) {
    if (!teamFlag_) return;
    if (state == 0) {
        teamFlag_->setVisible(false);
    } else if (state == 1) {
        doSetTeamFlagPosition();
        teamFlag_->setVisible(true);
    }
}

void MapRoleSprite::doSetFightState(bool on) {
    if (!fightMarker_) return;
    // The label is built in the same doCreateRole call as the marker, so a marker here means there
    // is a label. A titled role gets the marker 10 higher, clear of the title at 122, and the
    // place is set before the bob starts from it.
    if (on) fightMarker_->setPosition(Point(32, titleLabel_->isVisible() ? 132 : 122));
    fightMarker_->setVisible(on);
    // A repeated call must not run a second bob on top of the first.
    fightMarker_->stopAllActions();
    if (on) FigurePictures::bob(fightMarker_);
}

void MapRoleSprite::doChangeName(const std::string& text) {
    if (nameLabel_) nameLabel_->setString(text);
}

// ---- VIP halo

void MapRoleSprite::doShowVipAnimate(int level) {
    if (!vipHalo_) return;
    vipHalo_->stopAllActions();
    // A halo resting between two plays does not start again over the new one.
    unschedule(SCHEDULE_FN(MapRoleSprite::onRunVipAnimate));
    const char* name = nullptr;
    const char* firstFrame = nullptr;
    if (level >= 11) {
        name = "v4gf";
        firstFrame = "v4-480-0.png";
    } else if (level >= 9) {
        name = "v3gf";
        firstFrame = "v3-480-0.png";
    } else if (level >= 6) {
        name = "v2gf";
    }
    if (!name) {
        vipHalo_->setVisible(false);
        return;
    }
    if (firstFrame) {
        if (engine::SpriteFrame* frame = ZQUtils::getDisplayFrameByName(firstFrame)) vipHalo_->setDisplayFrame(frame);
    }
    engine::Animation* animation = engine::AnimationCache::getInstance()->animationByName(name);
    if (!animation) {
        engine::warn("%s: no animation \"%s\"; the figure has no halo", kFigure, name);
        setAnimate(nullptr);
        vipHalo_->setVisible(false);
        return;
    }
    // The setter retains it, because the same Animate is run again after every rest, while
    // stopAllActions drops the sequence that was playing it.
    setAnimate(engine::Animate::create(animation));
    vipHalo_->setVisible(true);
    onRunVipAnimate();
}

void MapRoleSprite::onRunVipAnimate(float) {
    if (!animate_ || !vipHalo_) return;
    // Does not loop by itself: the callback at the end of the sequence stops the whole action, and
    // a one-shot timer starts a new one 3 s later.
    vipHalo_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        animate_, engine::CallFunc::create(this, CALL_FN(MapRoleSprite::onVipActionFinishCallBack)))));
}

void MapRoleSprite::onVipActionFinishCallBack() {
    vipHalo_->stopAllActions();
    scheduleOnce(SCHEDULE_FN(MapRoleSprite::onRunVipAnimate), kVipRest);
}

// ---- stealth

void MapRoleSprite::doSetStealthMode(int) {
    // A second call during a stealth period starts the count again. The argument has no effect on
    // the length, which kStealthTicks sets.
    stealthTicks_ = 0;
    schedule(SCHEDULE_FN(MapRoleSprite::dtsScheduleCall), 1.0f);
    setVisible(false);
    if (mercenary_) mercenary_->setVisible(false);
}

void MapRoleSprite::dtsScheduleCall(float) {
    // Ticks 1 to 15 only count; the sixteenth goes on and ends the period.
    if (stealthTicks_ < kStealthTicks) {
        ++stealthTicks_;
        return;
    }
    if (!ZQAI::getAI()->getIsBattleView_Open()) {
        setVisible(true);
        if (mercenary_) mercenary_->setVisible(true);
    }
    unschedule(SCHEDULE_FN(MapRoleSprite::dtsScheduleCall));
}

// ---- removal and touches

void MapRoleSprite::doDeleteRole() {
    if (mercenary_) mercenary_->doStopRoleMove();
    unscheduleAllSelectors();
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
}

bool MapRoleSprite::isContainTouchLocation(const engine::Touch* touch) const {
    return touchArea().containsPoint(convertTouchToNodeSpaceAR(touch));
}

bool MapRoleSprite::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (ZQAI::getAI()->ai_CurrentStepType() == kTreasureTutorialStep) return false;
    const bool claimed = isVisible() && !isOwnRole() && isContainTouchLocation(touch);
    // Also clears the tint: a release leaves it on, and the next touch that gets this far and is
    // not claimed turns the body white again.
    if (body_) body_->setColor(claimed ? kSelectedTint : kWhite);
    if (claimed && delegate_) delegate_->roleDelegate_doSelectOtherRole(roleId_, actor());
    return claimed;
}

void MapRoleSprite::ccTouchMoved(engine::Touch*, engine::Event*) {}

void MapRoleSprite::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!isOwnRole() && isContainTouchLocation(touch) && delegate_) {
        delegate_->roleDelegate_doSelectOtherRole(kReleased, actor());
    }
}

void MapRoleSprite::onEnterTransitionDidFinish() {
    Sprite::onEnterTransitionDidFinish();
    engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    // Removed first, so that entering again does not leave two registrations.
    dispatcher->removeDelegate(this);
    dispatcher->addTargetedDelegate(this, 0, true);
}

void MapRoleSprite::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    Sprite::onExit();
}
