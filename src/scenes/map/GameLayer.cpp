/*
 * Builds, holds and tears down the walkable ground of one map. init makes the parts that outlive a
 * map, namely the leading role, arrow, marker, path searches and exit dictionary, and
 * doChangeMapNode then fills in the map. A build reads the description, loads the sheets and
 * background, sets up the grid and start cell, and only then places the role and scrolls the
 * layer. doReleaseMapData undoes the build. The grid fields and cellValues_ are shared by the path
 * searches, the coordinate conversions and the role's questions about cells.
 */
#include "scenes/map/GameLayer.h"

#include <cmath>

#include "Models/model/ActorBean.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/Title.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/actions/CompositeActions.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/event/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Animate.h"
#include "engine/sprite/AnimationCache.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/Texture.h"
#include "game/util/GameData.h"
#include "engine/base/Values.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "platform/VisibleRect.h"
#include "scenes/map/AStarPath.h"
#include "scenes/map/MapDescriptionFile.h"
#include "scenes/map/MapBackground.h"
#include "scenes/map/MapNpcSprite.h"
#include "scenes/map/StaggeredGrid.h"
#include "services/BaseService.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"
#include "utils/ZQUtils.h"

using engine::Point;
using engine::Rect;
using engine::Size;

namespace {

constexpr const char* kMapPositionNotice = "Updata_MapPosition";
constexpr float kFailureSeconds = 1.5f;
// The touch priority of the ground, below every map figure's 0.
constexpr int kGroundTouchPriority = 1;

// A sprite of a cached frame; an empty sprite, noted in the log, when it is missing.
engine::Sprite* frameSprite(const char* name) {
    // An empty sprite stands in for a missing frame, so init can position and add the result
    // without a test.
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name)) {
        return engine::Sprite::createWithSpriteFrame(frame);
    }
    engine::warn("GameLayer: no frame \"%s\"", name);
    return engine::Sprite::create();
}

}  // namespace

GameLayer::~GameLayer() {
    // Has to run before the releases below, since it still uses the background, the exit
    // dictionary and both path searches.
    doReleaseMapData();
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    engine::safeRelease(zqcgNpc_);
    engine::safeRelease(background_);
    engine::safeRelease(mapLinkDictionary_);
    engine::safeRelease(asPath_);
    engine::safeRelease(asoPath_);
}

MapNpcSprite* GameLayer::getZQCG_NPC() const { return zqcgNpc_; }

void GameLayer::setZQCG_NPC(MapNpcSprite* npc) { engine::assignRetained(zqcgNpc_, npc); }

// ---- creation

bool GameLayer::init() {
    if (!Layer::init()) return false;
    setZQCG_NPC(nullptr);
    mapRescName_.clear();
    visibleSize_ = VisibleRect::getVisibleRect().size;
    mapLinkDictionary_ = new engine::Dictionary();
    asPath_ = AStarPath::create();
    asoPath_ = AStarPath::create();
    if (!asPath_ || !asoPath_) return false;
    // These two come from create and need a retain to balance the release in the destructor; the
    // dictionary comes from new and already carries the layer's reference.
    asPath_->retain();
    asoPath_->retain();

    directionArrow_ = frameSprite("xb_direction_right.png");
    directionArrow_->setVisible(false);
    addChild(directionArrow_, kExitZ);

    // Has to exist before doChangeMapNode places it. doReleaseMapData also takes its presence as
    // the sign that there is something to release.
    leadingRole_ = MapRoleSprite::createLeadingRole(this, false);
    addChild(leadingRole_, kLeadingRoleZ);

    clickMarker_ = frameSprite("awp01.png");
    clickMarker_->setVisible(false);
    clickMarker_->setAnchorPoint(Point(0.5f, 0.3f));
    // A missing animation is only logged and leaves a still marker.
    if (engine::Animation* marker = engine::AnimationCache::getInstance()->animationByName("awp")) {
        clickMarker_->runAction(engine::RepeatForever::create(engine::Animate::create(marker)));
    } else {
        engine::warn("GameLayer: no animation \"awp\" for the click marker");
    }
    addChild(clickMarker_, kMarkerZ);

    // Last, because the build uses the path searches, the dictionary and the role made above.
    doChangeMapNode();
    return true;
}

void GameLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    if (failurePending_) {
        // Cleared before the message is shown, so entering the scene again does not repeat it.
        failurePending_ = false;
        ce::showFailMsg(LOC_TEXT("M_ZQPUBLICCTRL_001"), kFailureSeconds);
    }
    // Registered once the transition is over and withdrawn in onExit, so the two must stay paired.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kGroundTouchPriority, true);
}

void GameLayer::onExit() {
    // Everything that could still call this layer is withdrawn before the base class leaves:
    // touches, notices, the pick timer, service replies and alerts.
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    doForgetDigTreasuer();
    doRemoveMessageNotification();
    stopObservingBattleEnd();
    unschedule(SCHEDULE_FN(GameLayer::onUpdataPickArticlesStatus));
    BaseService::removeListenerEverywhere(this);
    // An alert answered after the layer left calls nobody.
    ce::forgetOverlayTarget(this);
    Layer::onExit();
}

// ---- the map

void GameLayer::doChangeMapNode() {
    // Counters and pending checks belong to the map before, and would otherwise carry over into
    // the first steps on the new one.
    pickState_ = 0;
    pickTicks_ = 0;
    encounterSteps_ = 0;
    selectedActorId_ = 0;
    checkLinkOnArrival_ = checkItemOnArrival_ = itemTouchPending_ = false;
    setPosition(Point(0, 0));
    isTreasuer_ = false;
    setTreasuerResult(nullptr);
    isBattle_ = false;
    checkLink_ = false;
    setZQCG_NPC(nullptr);
    // The encounter and placement rolls draw from the engine's one random source,
    // which is seeded once for the whole run.

    const bool built = doCreateMapByPlistFile();
    // Size and scroll limits depend on mapWidth_ and mapHeight_, so they follow the build. After a
    // refused description both are 0.
    setContentSize(Size(static_cast<float>(mapWidth_), static_cast<float>(mapHeight_)));
    doSetMoveRect();

    leadingRole_->setTitWidth(tileWidth_);
    leadingRole_->setTitHeight(tileHeight_);
    leadingRole_->setMapHeight(mapHeight_);
    leadingRole_->setPosition(getPixelPoint(static_cast<int>(startCell_.x), static_cast<int>(startCell_.y)));
    leadingRole_->setPlayerStatus(static_cast<int>(startCell_.x), static_cast<int>(startCell_.y));
    // On an empty map the leading actor has no ground to stand on.
    leadingRole_->setVisible(built && !ZQAI::getAI()->getIsBattleView_Open());

    GameData* data = GameData::getInstance();
    LeadingActorVO* actor = data->getLeadingActor();
    FightGroupVO* group = data->getFightGroup();
    ActorBean* leader = group ? group->getLeader() : nullptr;
    // The role gets 1 only when the player leads the fight group; without a group, a leader or a
    // player record it gets 0.
    leadingRole_->doShowTeamInfo(actor && leader && leader->getId() == actor->getId() ? 1 : 0);
    doSetRoleTitle();
    if (built) doReLoadFollowPlayerByLeader();
    doSetMapPositionByStartPoint(startCell_);

    doAddMessageNotification();
    // Auto-play learns of every build, also of an empty map, so that it never waits.
    scheduleOnce(SCHEDULE_FN(GameLayer::ai_Call), kAiCallDelay);
}

bool GameLayer::doCreateMapByPlistFile() {
    ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
    MapDescriptionFile file;
    std::string fault;
    mapRefused_ = !MapDescriptionFile::read(hub->getCurrentMapID(), file, fault);
    if (mapRefused_) {
        engine::warn("GameLayer: the map description %s; the map stays empty", fault.c_str());
        // A refused map is brought to a consistent empty state: with no columns or rows each cell
        // counts as outside, and cellValue answers 0.
        clearGrid();
        mapWidth_ = mapHeight_ = 0;
        mapRescName_.clear();
        startCell_ = logicPosition_ = Point(0, 0);
        currentCellNumber_ = 0;
        // A layer built before its scene runs (the first entry, behind the loading
        // scene's fade) shows the message once it is on the screen.
        failurePending_ = !isRunning();
        if (!failurePending_) ce::showFailMsg(LOC_TEXT("M_ZQPUBLICCTRL_001"), kFailureSeconds);
        return false;
    }
    applyDescription(file);
    doCreateMapItemByMapInfo();
    // The role's z order is its row plus 2, so a start in row 7 gives 9.
    reorderChild(leadingRole_, static_cast<int>(startCell_.y + 2.0));
    return true;
}

void GameLayer::applyDescription(const MapDescriptionFile& file) {
    clearGrid();
    // Only adds to the list, which clearGrid leaves alone. doReleaseMapData empties it, so that
    // has to run before a further map is built, or the old sheets would be loaded again.
    for (const std::string& sheet : file.sheets) mapSrcArray_.get()->addObject(engine::String::create(sheet));
    mapWidth_ = file.width;
    mapHeight_ = file.height;
    mapRescName_ = file.backgroundName;
    // Reads the sheet list, the size and the background name, so these are set first.
    doCreateMapBg();

    gridColumns_ = file.columns;
    gridRows_ = file.rows;
    tileWidth_ = file.tileWidth;
    tileHeight_ = file.tileHeight;
    mapSPtx_ = file.startColumn;
    mapSPty_ = file.startRow;
    showSMap_ = file.showSmallMap;

    // The hub's cell (from the server) when it has one on this map; a cell off the
    // map is not used.
    ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
    // Each coordinate falls back on its own: a hub cell of (12, -1) with a file start of (5, 8)
    // gives (12, 8). The pair is then tested together, and if it is off the map both values come
    // from the file.
    int column = hub->getStPtx() >= 0 ? hub->getStPtx() : mapSPtx_;
    int row = hub->getStPty() >= 0 ? hub->getStPty() : mapSPty_;
    if (!file.inside(column, row)) {
        engine::warn("GameLayer: the start cell (%d, %d) lies off the map; (%d, %d) instead", column, row, mapSPtx_,
                     mapSPty_);
        column = mapSPtx_;
        row = mapSPty_;
    }
    startCell_ = Point(static_cast<float>(column), static_cast<float>(row));
    currentCellNumber_ = cellNumber(column, row);
    logicPosition_ = getLogicPoint(column, row);

    cellValues_ = file.cells;
    // Both searches get the same grid and must be refilled together whenever the cells change.
    asPath_->initSearchMapForCells(gridColumns_, gridRows_, cellValues_);
    asoPath_->initSearchMapForCells(gridColumns_, gridRows_, cellValues_);
    // Collects the task cells once per build; the scan starts at column 1 and row 1. clearGrid
    // emptied the list before, so no cell is entered twice.
    for (int c = 1; c < gridColumns_; ++c) {
        for (int r = 1; r < gridRows_; ++r) {
            if (file.cell(c, r) == MapDescriptionFile::kTaskCheck) {
                hotCells_.push_back(Point(static_cast<float>(c), static_cast<float>(r)));
            }
        }
    }
}

void GameLayer::clearGrid() {
    cellValues_.clear();
    hotCells_.clear();
    // Zero columns and rows make isCellInside refuse each cell, so the emptied cellValues_ is not
    // indexed.
    gridColumns_ = gridRows_ = tileWidth_ = tileHeight_ = 0;
    mapSPtx_ = mapSPty_ = showSMap_ = 0;
    asPath_->releaseData();
    asoPath_->releaseData();
}

void GameLayer::doCreateMapBg() {
    engine::Array* sheets = mapSrcArray_.get();
    if (sheets->count() == 0) return;
    // A background still standing goes first: its removal unloads the sheets.
    doRemoveMapBg();
    for (engine::Object* sheet : *sheets) ZQUtils::addSpriteFramesByPlist(static_cast<engine::String*>(sheet)->str());
    background_ = MapBackground::create(mapWidth_, mapHeight_, mapRescName_);
    // The layer's own reference keeps the pointer valid in doRemoveMapBg after the background has
    // left its parent.
    background_->retain();
    addChild(background_, kBackgroundZ);
}

void GameLayer::doRemoveMapBg() {
    // Allows repeated calls, and covers a map without sheets, which has no background.
    if (!background_) return;
    background_->removeAllChildren();
    background_->removeFromParent();
    // Walks the sheet list, so the list may be emptied only after this method has run.
    for (engine::Object* sheet : *mapSrcArray_.get()) {
        ZQUtils::removeSpriteFramesByPlist(static_cast<engine::String*>(sheet)->str(), false);
    }
    engine::safeRelease(background_);
}

void GameLayer::doSetMoveRect() {
    // The furthest the layer may shift left. For a map 2000 wide on a screen 480 wide this is
    // -(1520 - kPieceCut), cut to a whole number, and minY_ works the same way with the heights.
    minX_ = StaggeredGrid::integerPart(-(mapWidth_ - kPieceCut - visibleSize_.width));
    minY_ = StaggeredGrid::integerPart(-(mapHeight_ - kPieceCut - visibleSize_.height));
}

void GameLayer::doSetMapPositionByStartPoint(const Point& cell) { setPosition(ZQCG_doGetMapPositionByPoint(cell)); }

void GameLayer::doReleaseMapData() {
    if (!leadingRole_) return;
    doForgetDigTreasuer();
    // The walk is stopped while the grid and figures still exist; they are taken away in the steps
    // below.
    leadingRole_->doStopRoleMove();
    doReLoadMapInfo();
    doRemoveMapBg();
    for (engine::Object* node : *bulidList_.get()) static_cast<engine::Node*>(node)->removeFromParent();
    bulidList_.get()->removeAllObjects();
    mapRescName_.clear();
    mapSrcArray_.get()->removeAllObjects();
    clearGrid();
}

void GameLayer::doReLoadMapInfo() {
    ZQPublicCtrl::getInstance()->clearPvrCount();
    // The nodes are collected first and removed after the loop, because removing a child would
    // change the array being walked.
    std::vector<engine::Node*> leaving;
    if (engine::Array* children = getChildren()) {
        for (engine::Object* child : *children) {
            engine::Node* node = static_cast<engine::Node*>(child);
            // Exits, map items and crowd members go; the role, arrow, marker and background are
            // none of these and stay.
            if (dynamic_cast<MapLinkSprite*>(node)) {
                leaving.push_back(node);
            } else if (MapNpcSprite* item = dynamic_cast<MapNpcSprite*>(node)) {
                item->doClear();
                leaving.push_back(node);
            } else if (releaseCrowdMember(node)) {
                leaving.push_back(node);
            }
        }
    }
    removeNodes(leaving);
    // From here on, references to the removed figures are dropped as well. Without emptying the
    // dictionary, exitAt would go on finding exits of the old map.
    if (leadingRole_) leadingRole_->setMercenary(nullptr);
    setZQCG_NPC(nullptr);
    mapNpcArray_.get()->removeAllObjects();
    mapArticleArray_.get()->removeAllObjects();
    mapBossArray_.get()->removeAllObjects();
    mapMonsterArray_.get()->removeAllObjects();
    mapLinkDictionary_->removeAllObjects();
}

void GameLayer::doAddMessageNotification() {
    // doChangeMapNode calls this on each build, and the flag keeps a second build from registering
    // the observer twice.
    if (observing_) return;
    observing_ = true;
    engine::NotificationCenter::getInstance()->addObserver(this, OBSERVER_FN(GameLayer::doUpdataMapPlayerOrNPC),
                                                          kMapPositionNotice);
}

void GameLayer::doRemoveMessageNotification() {
    // Resetting the flag lets the next build register again.
    observing_ = false;
    engine::NotificationCenter::getInstance()->removeObserver(this, kMapPositionNotice);
}

void GameLayer::ai_Call(float) {
    ZQAI* ai = ZQAI::getAI();
    // An open battle view stops the auto-play queue; otherwise auto-play is told that the map is
    // ready.
    if (ai->getIsBattleView_Open()) {
        ai->ai_StopAIQueue();
    } else {
        ai->aiCallBack_GameMap();
    }
}

// ---- the grid

bool GameLayer::isCellInside(int column, int row) const {
    return column >= 0 && row >= 0 && column < gridColumns_ && row < gridRows_;
}

int GameLayer::cellValue(int column, int row) const {
    // Cells are stored column by column: with 20 rows, column 3 and row 5 are at index 65. The
    // bounds test comes first, so a cell off the map reads as 0.
    return isCellInside(column, row) ? cellValues_[static_cast<size_t>(column) * gridRows_ + row] : 0;
}

Point GameLayer::getPixelPoint(int column, int row) const {
    return StaggeredGrid::getPixelPoint(tileWidth_, tileHeight_, mapHeight_, column, row);
}

Point GameLayer::getCellPoint(int px, int py) const {
    return StaggeredGrid::getCellPoint(tileWidth_, tileHeight_, px, py);
}

Point GameLayer::getLogicPoint(int column, int row) { return StaggeredGrid::getLogicPoint(column, row); }

// The dash keeps neighbouring numbers apart: (1, 12) gives "1-12" and (11, 2) gives "11-2". Exits
// must be stored under this same key for exitAt to find them.
std::string GameLayer::exitKey(int column, int row) { return engine::formatString("%d-%d", column, row); }

MapLinkSprite* GameLayer::exitAt(int column, int row) const {
    // Gives null for a cell without an exit, and also before init has made the dictionary.
    return mapLinkDictionary_ ? dynamic_cast<MapLinkSprite*>(mapLinkDictionary_->objectForKey(exitKey(column, row)))
                              : nullptr;
}

// ---- the figures' delegate

std::vector<Point> GameLayer::roleDelegate_doFindPathToMercenary(const Point&, const Point&) { return {}; }

// Lets a role ask about the ground without knowing the grid; cells off the map answer 0 here too.
int GameLayer::roleDelegate_mapPointType(int column, int row) { return cellValue(column, row); }
