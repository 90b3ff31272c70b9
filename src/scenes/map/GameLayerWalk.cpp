// How the leading actor and the other players walk: ground touches, the path
// searches and the click marker, the end of a walk with its report to the game
// server and its arrival checks, other players' walks from pushes, the camera
// that follows the leading actor, depth sorting as figures enter new cells, and
// the long press on another player.

#include <cmath>

#include "Models/model/ActorVO.h"
#include "Models/model/MapPositionVO.h"
#include "engine/base/Log.h"
#include "engine/event/Touch.h"
#include "engine/sprite/Sprite.h"
#include "game/controller/NearbyNPCController.h"
#include "game/util/ActorOptionUtil.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "platform/ScreenResolutionStrategy.h"
#include "scenes/map/AStarPath.h"
#include "scenes/map/GameLayer.h"
#include "scenes/map/MapDescriptionFile.h"
#include "scenes/map/MapNpcSprite.h"
#include "scenes/map/MultiLayerScene.h"
#include "scenes/map/StaggeredGrid.h"
#include "services/GameService.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"

using engine::Point;
using engine::Rect;
using engine::Size;

namespace {

// How long another player is pressed before his options open.
constexpr float kLongPressSeconds = 1.0f;
// A press on another player on the timed event map starts a player fight.
constexpr int kPlayerBattle = 2;
constexpr int kTimedEventPvp = 3;

Point wholeCell(const Point& cell) {
    return Point(static_cast<float>(StaggeredGrid::integerPart(cell.x)),
                 static_cast<float>(StaggeredGrid::integerPart(cell.y)));
}

}  // namespace

// ---- the leading actor's walks

std::vector<Point> GameLayer::doNewSearchPath(const Point& cell, bool trim, bool flag) {
    const Point start(static_cast<float>(StaggeredGrid::roundHalfUp(logicPosition_.x)),
                      static_cast<float>(StaggeredGrid::roundHalfUp(logicPosition_.y)));
    const Point target = getLogicPoint(StaggeredGrid::integerPart(cell.x), StaggeredGrid::integerPart(cell.y));
    if (start == target) return {};
    std::vector<Point> path = asPath_->doSearchPath(start, target, trim, flag);
    if (path.empty()) return path;
    // The walk starts where the figure stands, between two points or not.
    if (path.front() != logicPosition_) path.insert(path.begin(), logicPosition_);

    const Point markerCell = trim ? wholeCell(cell) : StaggeredGrid::getCellByLogic(path.back().x, path.back().y);
    clickMarker_->setPosition(getPixelPoint(static_cast<int>(markerCell.x), static_cast<int>(markerCell.y)));
    clickMarker_->setVisible(true);
    leadingRole_->setLogicPathVector(asPath_->straightenPath(path));
    return path;
}

void GameLayer::doFindPathToPoint(int, int, const Point& cell, int flag) {
    if (doNewSearchPath(cell, false, false).empty()) {
        ZQAI::getAI()->aiCallBack_RoleMoveEnd();
        return;
    }
    checkItemOnArrival_ = false;
    checkLinkOnArrival_ = flag == 1;
}

void GameLayer::roleDelegate_doStopMoveCall() {
    clickMarker_->setVisible(false);
    doSendPlayerPosition(static_cast<int>(startCell_.x), static_cast<int>(startCell_.y));
    ZQAI* ai = ZQAI::getAI();
    if (ai->aiCallBack_RoleMoveEnd() || ai->getIsBattleView_Open()) return;
    // The flags stay as they are until the next walk sets them.
    if (checkLinkOnArrival_) doVerificationMapLink();
    if (checkItemOnArrival_) doCheckCurrentSelectItem();
}

void GameLayer::doSendPlayerPosition(int column, int row) {
    const bool taskCheck = isCellInside(column, row) && cellValue(column, row) == MapDescriptionFile::kTaskCheck;
    // Nobody listens for the reply: a lost report is not repeated.
    GameService::getInstance()->mapPositionMoveToMapId(ZQPublicCtrl::getInstance()->getCurrentMapID(), column, row,
                                                       taskCheck);
}

void GameLayer::ai_doStopMove() {
    leadingRole_->doStopRoleMove();
    if (MapMercenarySprite* follower = leadingRole_->getMercenary()) follower->doStopRoleMove();
    clickMarker_->setVisible(false);
}

// ---- ground touches

bool GameLayer::ccTouchBegan(engine::Touch*, engine::Event*) {
    ZQAI::getAI()->ai_StopAIQueue();
    return true;
}

void GameLayer::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    unschedule(SCHEDULE_FN(GameLayer::selectRoleTouch));
    // The touch selected a map item, which walks to it by itself.
    if (itemTouchPending_) {
        itemTouchPending_ = false;
        return;
    }
    if (doStopPickArticles()) return;
    MultiLayerScene* scene = MultiLayerScene::instance();
    if (isBattle_ || isTreasuer_ || (scene && scene->getWorldMapOpen())) return;
    GameData::getInstance()->setNonstopFB(false);

    const Point at = convertTouchToNodeSpace(touch);
    Point cell = getCellPoint(StaggeredGrid::integerPart(at.x), StaggeredGrid::integerPart(mapHeight_ - at.y));
    const Point tutorial = ZQAI::getAI()->maskCall_TreasurePoint();
    if (tutorial.x > 0 && tutorial.y > 0) cell = tutorial;
    checkLinkOnArrival_ = checkItemOnArrival_ = false;
    doNewSearchPath(cell, false, true);
}

// ---- other players

void GameLayer::doPlayerMove(MapPositionVO* position, MapRoleSprite* role) {
    if (!position) return;
    if (!role || role->getIsRemove()) {
        doCreatePlayer(position);
        return;
    }
    if (role->getRoleType() <= MapRoleSprite::kOwnRole) return;
    const Point from = getLogicPoint(StaggeredGrid::integerPart(role->getMyPosition().x),
                                     StaggeredGrid::integerPart(role->getMyPosition().y));
    const Point to = getLogicPoint(position->getX(), position->getY());
    if (from == to) return;
    const std::vector<Point> path = asoPath_->doSearchPath(from, to, false, false);
    // Without a path the figure stays where it stands.
    if (!path.empty()) role->setLogicPathVector(asoPath_->straightenPath(path));
}

// ---- the camera and the leading actor's cell

void GameLayer::roleDelegate_doSetRoleStartPoint(const Point& logic, const Point& cell) {
    logicPosition_ = logic;
    startCell_ = cell;
    if (NearbyNPCController* nearby = ViewManager::getInstance()->cachedNearbyNPCController()) {
        nearby->doUpdataMapPosition(cell);
    }
}

void GameLayer::roleDelegate_doSetMapPosition(float x, float y) {
    auto bounded = [](float wanted, int minimum) {
        if (wanted > 0) return 0.0f;
        if (wanted < minimum) return static_cast<float>(minimum);
        return wanted;
    };
    const Point wanted(bounded(-(x - visibleSize_.width * 0.5f), minX_),
                       bounded(-(y - visibleSize_.height * 0.5f), minY_));
    setPosition(ScreenResolutionStrategy::convertToRoundingBasePixel(wanted));
}

// ---- depth

bool GameLayer::overlapsFigure(const Rect& area, const engine::Node* self, bool countFollowers) {
    bool overlaps = false;
    for (engine::Object* element : *bulidList_.get()) {
        engine::Node* node = static_cast<engine::Node*>(element);
        if (node == self || !Rect(node->getPosition(), node->getContentSize()).intersectsRect(area)) continue;
        if (dynamic_cast<MapLinkSprite*>(node)) {
            reorderChild(node, kExitZ);
        } else if (!overlaps) {
            overlaps = dynamic_cast<MapRoleSprite*>(node) || dynamic_cast<MapNpcSprite*>(node) ||
                       (countFollowers && dynamic_cast<MapMercenarySprite*>(node));
        }
    }
    return overlaps;
}

void GameLayer::roleDelegate_doMapReorderChild(MapRoleSprite* role) {
    if (!role) return;
    const Point at = role->getPosition();
    const Size size = role->getContentSize();
    const Rect area(at.x - size.width * 0.5f, at.y, size.width, size.height);
    // The role takes its row's depth once, however many figures it covers.
    if (overlapsFigure(area, role, true) && role->getParent() == this) {
        reorderChild(role, static_cast<int>(role->getMyPosition().y + 2.0));
    }
}

void GameLayer::mercDelegate_doMapReorderChild(MapMercenarySprite* follower) {
    if (!follower || follower->getParent() != this) return;
    const int depth = static_cast<int>(follower->getMyPosition().y + 2.0);
    const Rect area(follower->getPosition(), follower->getContentSize());
    // As for a role: one reorder, however many figures the follower covers.
    if (overlapsFigure(area, follower, false) ||
        Rect(leadingRole_->getPosition(), leadingRole_->getContentSize()).intersectsRect(area)) {
        reorderChild(follower, depth);
    }
}

// ---- the long press on another player

void GameLayer::roleDelegate_doSelectOtherRole(int actorId, ActorVO* actor) {
    if (actorId == MapRoleSprite::kReleased) {
        unschedule(SCHEDULE_FN(GameLayer::selectRoleTouch));
        return;
    }
    setSelectRole(actor);
    selectedActorId_ = actorId;
    schedule(SCHEDULE_FN(GameLayer::selectRoleTouch), kLongPressSeconds);
}

void GameLayer::selectRoleTouch(float) {
    unschedule(SCHEDULE_FN(GameLayer::selectRoleTouch));
    if (MultiLayerScene::onTimedEventMap()) {
        ZQPublicCtrl::getInstance()->doStartBattleLayer(kPlayerBattle, kTimedEventPvp, selectedActorId_, nullptr);
        return;
    }
    if (!getSelectRole()) return;
    ActorOptionUtil::getInstance()->showRoleOptionWithType(ActorOptionUtil::kNearby, getSelectRole());
}
