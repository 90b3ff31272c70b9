/*
 * Shows the world map, lets the player drag it and walks the figure to a town before asking the
 * hub for the map change. init builds the background, the search grid and the towns from a file; a
 * delayed request then fetches the map record, whose links are matched to the towns by base map
 * id, and a town is put on the layer only once it has a link. targetLink_ carries the destination
 * from the tap or from auto-play to the figure's arrival, while isTouchItem_ locks input during
 * the walk and the change. doStop takes the map apart again.
 */
#include "scenes/map/WorldMapLayer.h"

#include <cmath>

#include "Models/model/GameServiceVO.h"
#include "Models/model/MapInfoVO.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/actions/Actions.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "engine/event/Touch.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/Texture.h"
#include "game/util/GameUtil.h"
#include "platform/GameLocalize.h"
#include "platform/ScreenResolutionStrategy.h"
#include "platform/VisibleRect.h"
#include "scenes/map/AStarPath.h"
#include "scenes/map/MapBackground.h"
#include "scenes/map/MapDescriptionFile.h"
#include "scenes/map/MultiLayerScene.h"
#include "scenes/map/StaggeredGrid.h"
#include "scenes/map/WorldMap.h"
#include "scenes/map/WorldMapItem.h"
#include "services/BaseService.h"
#include "services/GameService.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"
#include "utils/ZQUtils.h"

using engine::Point;
using engine::Size;

namespace {

constexpr const char* kWorldMapId = "world";
constexpr float kMessageSeconds = 1.5f;
constexpr float kRequestDelay = 0.1f;
constexpr float kFadeSeconds = 0.8f;
constexpr float kRoleScale = 0.7f;
// Where the opening shows the map, before its record arrives.
const Point kOpeningCell(22, 62);
// Scroll bounds keep this much of the map's right and top edges off the screen.
constexpr int kRightMargin = 20;
constexpr int kTopMargin = 10;
// Town pictures stand this much left of and below their place in the file.
constexpr float kTownInset = 5;

WorldMap* worldMap() { return WorldMap::instance(); }

// Empty when the hub holds no map record.
std::string currentSerialCode() {
    MapInfoVO* map = ZQPublicCtrl::getInstance()->getMapInfo();
    return map ? map->getSerialCode() : std::string();
}

Point cellOf(const WorldMapItem* town) {
    return Point(static_cast<float>(town->getMapRolePtx()), static_cast<float>(town->getMapRolePty()));
}

Point sourceCellOf(const MapLinkVO* link) {
    return Point(static_cast<float>(link->getSourceX()), static_cast<float>(link->getSourceY()));
}

}  // namespace

WorldMapLayer::WorldMapLayer() = default;
WorldMapLayer::~WorldMapLayer() = default;

bool WorldMapLayer::init() {
    if (!Layer::init()) return false;
    isTouchItem_ = true;
    visibleSize_ = VisibleRect::getVisibleRect().size;
    // The path search has to exist before the file is read, because applyFile hands it the grid.
    AStarPath* path = AStarPath::create();
    if (!path) return false;
    asPath_.set(path);

    // The figure first: the file's start cell puts it in place.
    role_ = MapRoleSprite::createLeadingRole(this, true);
    addChild(role_, kRoleZ);

    // The result is not needed here: mapRefused_ keeps it and decides below what is scheduled.
    doCreateWorldMap();
    setContentSize(Size(static_cast<float>(mapWidth_), static_cast<float>(mapHeight_)));
    // The scroll bounds depend on the map's size and are used by the positioning further down, so
    // they are set between the two.
    onSetMoveRect();

    // These sizes come from the file, so the figure can only get them now, although it was created
    // first.
    role_->setTitWidth(tileWidth_);
    role_->setTitHeight(tileHeight_);
    role_->setMapHeight(mapHeight_);
    role_->setPosition(getPixelPoint(mapSPtx_, mapSPty_));
    role_->setScale(kRoleScale);
    // The figure stays hidden until task3over has put it on the player's town.
    role_->setVisible(false);
    role_->setPlayerStatus(mapSPtx_, mapSPty_);

    setScale(kOpeningScale);
    doSetMapPositionByStartPoint(kOpeningCell);

    // Exactly one of three follow-ups is scheduled, and none runs inside init, so the layer is
    // complete before it is closed, shows a message or sends a request.
    if (ZQAI::getAI()->getIsBattleView_Open()) {
        // A battle took the screen meanwhile: the world map goes again at once.
        scheduleOnce(SCHEDULE_FN(WorldMapLayer::closeForBattle), 0);
    } else if (mapRefused_) {
        scheduleOnce(SCHEDULE_FN(WorldMapLayer::showRefusal), kRequestDelay);
    } else {
        scheduleOnce(SCHEDULE_FN(WorldMapLayer::onGetMapInfo), kRequestDelay);
    }
    // A refused file still counts as success, so that the layer exists to show the message and the
    // close button.
    return true;
}

void WorldMapLayer::showRefusal(float) {
    // Nothing to travel on: the player sees why and can only leave.
    ce::showFailMsg(LOC_TEXT("M_ZQPUBLICCTRL_001"), kMessageSeconds);
    addCloseButton();
    if (MultiLayerScene* scene = MultiLayerScene::instance()) scene->doCloseWorldMapLoading();
    // No request is sent on this path, so the zoom that follows a reply never runs and the full
    // scale is set directly.
    setScale(1.0f);
}

void WorldMapLayer::closeForBattle(float) {
    if (WorldMap* world = worldMap()) world->doCloseWorldMap(false);
}

// ---- the file

bool WorldMapLayer::doCreateWorldMap() {
    WorldMapFile file;
    std::string fault;
    // On failure the reader fills in the fault, and applyFile is not called, so no half-read map
    // is shown.
    mapRefused_ = !WorldMapFile::read(kFileName, file, fault);
    if (mapRefused_) {
        engine::warn("WorldMapLayer: the world map %s; it stays empty", fault.c_str());
        return false;
    }
    applyFile(file);
    return true;
}

// The sprite sheets are loaded first because the pictures made afterwards are looked up among
// their frames. The grid is then stored twice, here for roleDelegate_mapPointType and in asPath_
// for the search.
void WorldMapLayer::applyFile(const WorldMapFile& file) {
    const MapDescriptionFile& map = file.map;
    engine::Array* sheets = mapSrcArray_.get();
    for (const std::string& sheet : map.sheets) sheets->addObject(engine::String::create(sheet));
    // The world map's own sheet joins the same list, so doStop unloads it with the others.
    sheets->addObject(engine::String::create(file.sheet));
    for (engine::Object* sheet : *sheets) ZQUtils::addSpriteFramesByPlist(static_cast<engine::String*>(sheet)->str());

    mapWidth_ = map.width;
    mapHeight_ = map.height;
    engine::Sprite* background = MapBackground::create(mapWidth_, mapHeight_, map.backgroundName);
    setBackground(background);
    addChild(background);

    gridColumns_ = map.columns;
    gridRows_ = map.rows;
    tileWidth_ = map.tileWidth;
    tileHeight_ = map.tileHeight;
    mapSPtx_ = map.startColumn;
    mapSPty_ = map.startRow;
    // The file's start cell is the fallback: it stands when no link of the record leads to the
    // player's map.
    currentCell_ = Point(static_cast<float>(mapSPtx_), static_cast<float>(mapSPty_));
    currentLogic_ = StaggeredGrid::getLogicPoint(mapSPtx_, mapSPty_);

    cellValues_ = map.cells;
    asPath_.get()->initSearchMapForCells(gridColumns_, gridRows_, cellValues_);

    engine::Array* towns = worldMapItems_.get();
    towns->removeAllObjects();
    for (const WorldMapFile::Town& entry : file.towns) {
        WorldMapItem* town = WorldMapItem::create(entry.picture, FDPixelSprite::kTown);
        // A town that could not be created is left out and the others are still built.
        if (!town) continue;
        town->setDelegate(this);
        if (engine::Texture* texture = town->getTexture()) texture->setAntiAliasTexParameters();
        town->setAnchorPoint(Point(0, 0));
        // The file counts y downwards to the picture's top edge, while the node counts upwards to
        // its bottom edge. With a map 1000 high, a picture 60 high and an entry at (300, 200), the
        // town stands at (295, 735).
        town->setPosition(Point(static_cast<float>(entry.x) - kTownInset,
                                static_cast<float>(mapHeight_) - town->getContentSize().height -
                                    static_cast<float>(entry.y) - kTownInset));
        town->setStrMapID(entry.mapId);
        // For now only the array holds the town; it becomes a child once getMapInfoResult finds a
        // link for it.
        towns->addObject(town);
    }
}

// ---- the map record

void WorldMapLayer::onGetMapInfo(float) {
    ce::showLoadingMsg("");
    loading_ = true;
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(WorldMapLayer::getMapInfoResult),
                                SERVICE_FN(WorldMapLayer::getMapInfoFault));
    service->getMapInfoByMapId(kWorldMapId, false);
}

// Gives each linked town its exit, cell and serial code and puts it on the layer. The zoom to the
// player's cell runs after a failed reply too, so task3over follows in both cases.
void WorldMapLayer::getMapInfoResult(engine::Object* reply) {
    endLoading();
    GameServiceVO* envelope = dynamic_cast<GameServiceVO*>(reply);
    const std::string current = currentSerialCode();
    MapInfoVO* record = envelope ? dynamic_cast<MapInfoVO*>(envelope->getResultData()) : nullptr;
    if (GameUtil::getInstance()->checkStatus(envelope) && record) {
        engine::Array* links = record->getLinks();
        // A null list is replaced by an empty array, so the loop simply has nothing to do.
        for (engine::Object* element : links ? *links : *engine::Array::create()) {
            MapLinkVO* link = dynamic_cast<MapLinkVO*>(element);
            // An element that is not a link ends the scan, whereas a link without a target map is
            // only skipped.
            if (!link) break;
            MapInfoVO* target = link->getTargetMapInfo();
            if (!target) continue;
            // The search does not stop at the first match, so several pictures with the same base
            // map id all get the link.
            for (engine::Object* item : *worldMapItems_.get()) {
                WorldMapItem* town = static_cast<WorldMapItem*>(item);
                if (town->getStrMapID() == target->getBaseMapId()) {
                    town->setMapNpcData(link);
                    town->setStrSerialCode(target->getSerialCode());
                    town->setMapRolePtx(link->getSourceX());
                    town->setMapRolePty(link->getSourceY());
                    // Two links may lead to the same map; the test keeps the town from being added
                    // twice.
                    if (!town->getParent()) addChild(town, kTownZ);
                }
                if (town->getParent() && town->getStrSerialCode() == current) currentTown_.set(town);
            }
            // Set even when the map has no town picture, so the zoom still centres on the player's
            // place.
            if (target->getSerialCode() == current) currentCell_ = sourceCellOf(link);
        }
    } else {
        // A reply of another type has no status to show and is reported as -1.
        const int status = envelope ? envelope->getStatus() : -1;
        ce::showFailMsg(status == kStatusNoWorldMap
                            ? LOC_TEXT("M_WORLDMAPLAYER_001")
                            : LOC_TEXT("S_ABORTED_CONNECTION") + std::to_string(status),
                        kMessageSeconds);
        addCloseButton();
    }
    if (MultiLayerScene* scene = MultiLayerScene::instance()) scene->doCloseWorldMapLoading();
    const Point pixel = getPixelPoint(static_cast<int>(currentCell_.x), static_cast<int>(currentCell_.y));
    // Scaling and moving run side by side for the same time, and task3over is called when the move
    // is done.
    runAction(engine::Spawn::create(
        engine::ScaleTo::create(kZoomSeconds, 1.0f),
        engine::Sequence::create(engine::MoveTo::create(kZoomSeconds, centredOn(pixel, 0, 0)),
                                 engine::CallFunc::create(this, CALL_FN(WorldMapLayer::task3over)))));
}

void WorldMapLayer::getMapInfoFault(engine::Object*) {
    endLoading();
    addCloseButton();
    ce::showFailMsg(LOC_TEXT("S_ABORTED_CONNECTION"), kMessageSeconds);
}

void WorldMapLayer::task3over() {
    // Closed during the zoom (the close button of a failed record): nothing more.
    if (WorldMap* world = worldMap(); world && world->isClosing()) return;
    // Only towns on the layer are considered, and the first with the player's serial code wins. If
    // there is none, the figure stays on the file's start cell.
    const std::string current = currentSerialCode();
    for (engine::Object* item : *worldMapItems_.get()) {
        WorldMapItem* town = static_cast<WorldMapItem*>(item);
        if (!town->getParent() || town->getStrSerialCode() != current) continue;
        currentCell_ = cellOf(town);
        const int column = town->getMapRolePtx(), row = town->getMapRolePty();
        // The start of the next path search and the figure's own place must agree, so both are set
        // from the same cell.
        roleDelegate_doSetRoleStartPoint(StaggeredGrid::getLogicPoint(column, row), currentCell_);
        role_->setPosition(getPixelPoint(column, row));
        role_->setPlayerStatus(column, row);
        break;
    }
    role_->setVisible(!mapRefused_);
    // When auto-play takes over, touches are locked and no close button is added.
    if (ZQAI::getAI()->aiCallBack_WorldMap()) {
        // Auto-play travels through ai_doChangeMap; the player only watches.
        isTouchItem_ = false;
    } else {
        addCloseButton();
    }
}

// The flag makes repeated calls harmless and keeps onExit from removing a message that this layer
// did not put up.
void WorldMapLayer::endLoading() {
    if (!loading_) return;
    loading_ = false;
    ce::removeMsg();
}

void WorldMapLayer::addCloseButton() {
    if (WorldMap* world = worldMap()) world->doAddCloseButton();
}

// ---- positioning

Point WorldMapLayer::getPixelPoint(int column, int row) const {
    return StaggeredGrid::getPixelPoint(tileWidth_, tileHeight_, mapHeight_, column, row);
}

void WorldMapLayer::onSetMoveRect() {
    // These are the lowest positions the layer may scroll to; the highest is 0. A map 2000 wide on
    // a screen 480 wide gives 480 - 2000 + 20 = -1500.
    minX_ = StaggeredGrid::integerPart(visibleSize_.width - mapWidth_ + kRightMargin);
    minY_ = StaggeredGrid::integerPart(visibleSize_.height - mapHeight_ + kTopMargin);
}

// Gives the layer position that brings a map pixel to the middle of the screen, held inside the
// scroll bounds. With a width of 480 and a minimum of -1500, pixel 1000 gives -760 and pixel 1900
// gives -1660, held at -1500. Pixel 100 gives 140, beyond the left edge, and there the caller's
// aboveZero value is used.
Point WorldMapLayer::centredOn(const Point& pixel, float aboveZeroX, float aboveZeroY) const {
    Point wanted(-(pixel.x - visibleSize_.width / 2), -(pixel.y - visibleSize_.height / 2));
    auto bounded = [](float value, float aboveZero, int minimum) {
        if (value > 0) return aboveZero;
        if (value < minimum) return static_cast<float>(minimum);
        return value;
    };
    return Point(bounded(wanted.x, aboveZeroX, minX_), bounded(wanted.y, aboveZeroY, minY_));
}

void WorldMapLayer::doSetMapPositionByStartPoint(const Point& cell) {
    const Point at = centredOn(getPixelPoint(static_cast<int>(cell.x), static_cast<int>(cell.y)), 0, 0);
    // Fractions are cut off so that the layer rests on whole points.
    setPosition(Point(std::trunc(at.x), std::trunc(at.y)));
}

// Brings the layer back inside the scroll bounds after a drag.
void WorldMapLayer::onReSetMapPosition() {
    Point at = getPosition();
    at.x = at.x > 0 ? 0 : (at.x < minX_ ? static_cast<float>(minX_) : at.x);
    at.y = at.y > 0 ? 0 : (at.y < minY_ ? static_cast<float>(minY_) : at.y);
    setPosition(Point(std::trunc(at.x), std::trunc(at.y)));
}

void WorldMapLayer::roleDelegate_doSetMapPosition(float x, float y) {
    const Point now = getPosition();
    // The current position serves as the aboveZero value, so near the left or bottom edge the map
    // stays where it is instead of jumping to 0.
    setPosition(ScreenResolutionStrategy::convertToRoundingBasePixel(centredOn(Point(x, y), now.x, now.y)));
}

// ---- touches

void WorldMapLayer::onEnter() {
    Layer::onEnter();
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Undoes onEnter and takes the layer out of the services' listeners, so no touch or late reply
// reaches it after it has left the stage. The tracked touch is dropped because it is only a plain
// pointer.
void WorldMapLayer::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    BaseService::removeListenerEverywhere(this);
    endLoading();
    trackedTouch_ = nullptr;
    Layer::onExit();
}

// A touched town reports its exit here before the layer handles the same touch. ccTouchEnded then
// decides whether it was a tap; data of another type stores null.
void WorldMapLayer::onTouchMapNpc(engine::Object* data, int) { touchedLink_.set(dynamic_cast<MapLinkVO*>(data)); }

bool WorldMapLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // The touch is claimed even while input is locked; the later handlers then ignore it.
    if (!isTouchItem_) return true;
    lastTouch_ = touch->getLocation();
    // Only the first finger can make a tap. Further fingers still move the map through lastTouch_.
    if (!trackedTouch_) {
        trackedTouch_ = touch;
        touchStart_ = touch->getLocationInView();
    }
    return true;
}

void WorldMapLayer::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!isTouchItem_) return;
    const Point now = touch->getLocation();
    const Point at = getPosition();
    setPosition(Point(at.x + std::trunc(now.x - lastTouch_.x), at.y + std::trunc(now.y - lastTouch_.y)));
    lastTouch_ = now;
    onReSetMapPosition();
}

void WorldMapLayer::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    const bool tracked = touch == trackedTouch_;
    if (tracked) trackedTouch_ = nullptr;
    const Point end = touch->getLocationInView();
    // Only a touch that ends close to where it began is a tap; a longer drag that started on a
    // town scrolls the map without travelling.
    const bool tap = tracked && std::hypot(end.x - touchStart_.x, end.y - touchStart_.y) < kTapDistance;
    MapLinkVO* link = touchedLink_.get();
    // Held until the end of the method, because clearing touchedLink_ could release the last
    // reference.
    if (link) link->retain();
    // Cleared whatever the outcome, so that a drag leaves no link behind for the next touch.
    touchedLink_.set(nullptr);
    if (isTouchItem_ && tap && link && !ZQAI::getAI()->aiCallBack_WorldMap()) {
        const Point source = sourceCellOf(link);
        // Both cells are compared as whole numbers, and a match needs no walk.
        if (source.x == std::trunc(currentCell_.x) && source.y == std::trunc(currentCell_.y)) {
            // The town the player is in: back to the map without a change.
            isTouchItem_ = false;
            targetLink_.set(link);
            if (WorldMap* world = worldMap()) world->doCloseWorldMap(false);
            ZQAI::getAI()->maskCall_GameMapLoad();
        } else if (!doNewSearchPath(source, false, false).empty()) {
            // Reached only when a path was found. Input then stays locked until the figure stops;
            // a town that cannot be reached leaves everything as it was.
            targetLink_.set(link);
            isTouchItem_ = false;
        }
    }
    if (link) link->release();
}

void WorldMapLayer::ccTouchCancelled(engine::Touch* touch, engine::Event*) {
    if (touch == trackedTouch_) trackedTouch_ = nullptr;
    // A cancelled touch must not leave its town for the next tap.
    touchedLink_.set(nullptr);
}

// ---- walking and the map change

int WorldMapLayer::roleDelegate_mapPointType(int column, int row) {
    // Cells off the map count as 0. After doStop the grid size is 0 by 0, so this test also keeps
    // the emptied cellValues_ from being read.
    if (column < 0 || row < 0 || column >= gridColumns_ || row >= gridRows_) return 0;
    // The values are stored column by column: with 50 rows, column 3, row 7 is at index 157.
    return cellValues_[static_cast<size_t>(column) * gridRows_ + row];
}

void WorldMapLayer::roleDelegate_doSetRoleStartPoint(const Point& logic, const Point& cell) {
    currentLogic_ = logic;
    currentCell_ = cell;
}

// Finds the way to a cell and sets the figure walking on it. An empty result means either that the
// figure is already there or that no path was found, and no walk is started.
std::vector<Point> WorldMapLayer::doNewSearchPath(const Point& cell, bool trim, bool flag) {
    // The search works on whole logic points, so a place in mid-walk is rounded, halves upwards:
    // 3.5 becomes 4.
    const Point start(std::floor(currentLogic_.x + 0.5f), std::floor(currentLogic_.y + 0.5f));
    const Point target = StaggeredGrid::getLogicPoint(static_cast<int>(cell.x), static_cast<int>(cell.y));
    if (start == target) return {};
    std::vector<Point> path = asPath_.get()->doSearchPath(start, target, trim, flag);
    if (path.empty()) return path;
    // The exact place goes in front, so the figure sets off from where it stands and not from the
    // rounded point.
    if (path.front() != currentLogic_) path.insert(path.begin(), currentLogic_);
    role_->setLogicPathVector(asPath_.get()->straightenPath(path));
    return path;
}

// The end of a walk. With a destination stored it asks the hub for the change; otherwise it only
// gives the touches back.
void WorldMapLayer::roleDelegate_doStopMoveCall() {
    engine::log("\n\nWorldMap Stop Point--->%.0f %.0f", currentCell_.x, currentCell_.y);
    isTouchItem_ = true;
    MapLinkVO* link = targetLink_.get();
    MapInfoVO* target = link ? link->getTargetMapInfo() : nullptr;
    if (!target) return;
    if (WorldMap* world = worldMap()) world->setIsBattleClose(false);
    // Locked again while the change is under way; onChangeMapRefused unlocks it if the hub says
    // no.
    isTouchItem_ = false;
    const std::string baseMapId = target->getBaseMapId();
    ZQPublicCtrl::getInstance()->doChangeMapByMapID(baseMapId, link->getTargetX(), link->getTargetY(), true);
    // Has to come before targetLink_ is cleared, since it reads the destination from there.
    doCheckCurrentMapItem();
    targetLink_.set(nullptr);
}

void WorldMapLayer::ai_doChangeMap(MapLinkVO* link) {
    // Stored before the search, because roleDelegate_doStopMoveCall reads it. With no path to
    // walk, that method is called at once as if the figure had arrived.
    targetLink_.set(link);
    if (!link) return;
    if (doNewSearchPath(sourceCellOf(link), false, false).empty()) roleDelegate_doStopMoveCall();
}

// Leaves only the destination's town on the layer. The others lose their parent but stay in
// worldMapItems_, from where showLinkedTowns can bring them back.
void WorldMapLayer::doCheckCurrentMapItem() {
    MapLinkVO* link = targetLink_.get();
    MapInfoVO* target = link ? link->getTargetMapInfo() : nullptr;
    for (engine::Object* item : *worldMapItems_.get()) {
        WorldMapItem* town = static_cast<WorldMapItem*>(item);
        if (target && town->getParent() && town->getStrSerialCode() == target->getSerialCode()) {
            currentTown_.set(town);
        } else if (town->getParent()) {
            town->removeFromParent();
        }
    }
}

void WorldMapLayer::showLinkedTowns() {
    for (engine::Object* item : *worldMapItems_.get()) {
        WorldMapItem* town = static_cast<WorldMapItem*>(item);
        // A town that holds a link was matched by the record; the rest were never shown and stay
        // out.
        if (town->getMapNpcData() && !town->getParent()) addChild(town, kTownZ);
    }
}

void WorldMapLayer::onChangeMapRefused() {
    isTouchItem_ = true;
    showLinkedTowns();
}

void WorldMapLayer::doStop() {
    // The figure is stopped before the path data and the grid it walks on are released.
    role_->doStopRoleMove();
    role_->setVisible(false);
    asPath_.get()->releaseData();
    cellValues_.clear();
    gridColumns_ = gridRows_ = 0;
    for (engine::Object* sheet : *mapSrcArray_.get()) {
        ZQUtils::removeSpriteFramesByPlist(static_cast<engine::String*>(sheet)->str(), false);
    }
    if (WorldMapItem* town = currentTown_.get()) {
        if (town->getParent()) town->removeFromParent();
    }
    currentTown_.set(nullptr);
    if (engine::Sprite* background = background_.get()) {
        // The background's pieces are its children, and each one is faded by its own action.
        for (engine::Object* piece : *background->getChildren()) {
            static_cast<engine::Node*>(piece)->runAction(engine::FadeOut::create(kFadeSeconds));
        }
    }
}
