// What stands on the map: exits, other players with their followers, NPCs,
// monster groups, articles and the quest icons, built from the hub's map
// description and player list, and the crowd hidden and restored around battles
// and dialogs.

#include <algorithm>
#include <climits>
#include <cstdint>

#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ActorTaskVO.h"
#include "Models/model/ArticleBeanVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapPositionVO.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/NPCTaskVO.h"
#include "Models/model/NPCVO.h"
#include "Models/model/ShowMercenaryVO.h"
#include "Models/model/TaskVO.h"
#include "Models/model/Title.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/StringFormat.h"
#include "game/controller/MainUIController.h"
#include "game/util/GameData.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "platform/MyUtilities.h"
#include "scenes/map/GameLayer.h"
#include "scenes/map/MapNpcSprite.h"
#include "scenes/map/MultiLayerScene.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"

using engine::Point;

namespace {

// A location with this text has no fixed cell: locationCell swaps it for one of the map's hot
// cells, and locationInside lets it pass without parsing it.
constexpr const char* kRandomPosition = "random_position";
constexpr const char* kQuestIcon = "func_task.png";
// Seconds a player pushed onto the timed event map stays hidden.
constexpr int kStealthSeconds = 10;
// The NPC's placement and the story NPC's cell while its story runs.
constexpr int kItemRaise = 8;
// This cell moves just the picture of the story NPC. The column and row stored in its placement
// record stay those of the map description.
constexpr int kStoryColumn = 13;
constexpr int kStoryRow = 1;
// The tasks after which the story NPC stands on its own cell.
constexpr int kStoryEndTask = 100004;
// Used in two ways: storyOver takes this status or anything above it as done, while
// doSetNpcStatusSprite compares for exactly this value.
constexpr int kTaskCompleted = 3;
// A lower bound, not an exact match: storyOver accepts a tracked NPC task with id 100005 or
// higher.
constexpr int kStoryNextTask = 100005;
// Statuses of an NPC's tasks for its quest icon.
constexpr int kTaskOffered = 2;
constexpr int kTaskTaken = 1;

// Calls one of the layer's doCreate methods for the elements of the list that really are of type
// Record. A null list does nothing, and elements of another type are skipped, so the make methods
// may rely on a non-null record.
template <class Record>
void eachRecord(engine::Array* list, void (GameLayer::*make)(Record*), GameLayer* layer) {
    if (!list) return;
    for (engine::Object* element : *list) {
        if (Record* record = dynamic_cast<Record*>(element)) (layer->*make)(record);
    }
}

// The figure of the leading actor's mercenary of that id; none when he owns none.
MonsterVO* followerMonster(int mercenaryId) {
    ActorMercenaryVO* owned = LeadingActorUtil::getActorMercenaryById(mercenaryId);
    return owned ? owned->getMonster() : nullptr;
}

// Whether the story NPC is past its story: the tracked own task 100004 is done, or
// the tracked NPC task is one after it.
bool storyOver() {
    MainUIController* main = ViewManager::getInstance()->cachedMainUIController();
    // Without a cached main controller the tasks can't be read, so the story counts as still
    // running and doCreateNpcView puts the story NPC on its story cell.
    if (!main) return false;
    ActorTaskVO* mine = main->getMyTask();
    if (mine && mine->getTask() && mine->getTask()->getId() == kStoryEndTask && mine->getStatus() >= kTaskCompleted) {
        return true;
    }
    NPCTaskVO* offered = main->getTask();
    return offered && offered->getTask() && offered->getTask()->getId() >= kStoryNextTask;
}

// The leading integer of a coordinate text as atoi reads it, held inside the range
// of int rather than overflowing.
int leadingCoordinate(const std::string& text) {
    // The text is read as 64 bits first, so that the clamp sees the true number: 3000000000
    // becomes 2147483647, where a plain cast to a 32-bit int would give -1294967296 and turn a far
    // cell into a negative one.
    const int64_t value = MyUtilities::string2int64(text);
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

// Asked whenever something is put on the map: what is built while the battle view is open is added
// hidden, and takes part in bulidList_ all the same, so that doChangeNodeVisible can show it
// later.
bool GameLayer::itemsVisible() { return !ZQAI::getAI()->getIsBattleView_Open(); }

// Builds the map's contents from the hub's current map. The four arrays are emptied and refilled
// here, but bulidList_ is not, and exits, NPCs, monster groups and articles are added without a
// check for earlier sprites. Run it on a layer that doesn't hold them yet; other players are
// guarded by their tag in doCreatePlayer.
void GameLayer::doCreateMapItemByMapInfo() {
    MapInfoVO* map = ZQPublicCtrl::getInstance()->getMapInfo();
    if (!map) return;
    // A map that is not open gets no exits; its players, NPCs, articles and monster groups are
    // still made.
    if (map->getOpen()) eachRecord<MapLinkVO>(map->getLinks(), &GameLayer::doCreateMapExit, this);
    doCreatePlayerToMap();
    mapNpcArray_.get()->removeAllObjects();
    mapArticleArray_.get()->removeAllObjects();
    mapBossArray_.get()->removeAllObjects();
    mapMonsterArray_.get()->removeAllObjects();
    if (engine::Array* npcs = map->getNpcs()) mapNpcArray_.get()->addObjectsFromArray(npcs);
    if (engine::Array* articles = map->getArticles()) mapArticleArray_.get()->addObjectsFromArray(articles);
    if (engine::Array* monsters = map->getMonsters()) {
        // Groups are split by their location text. Those with one go to mapBossArray_, from which
        // doCreateMapNpcAndMonster makes sprites; those without go to mapMonsterArray_ and get no
        // figure on the map.
        for (engine::Object* element : *monsters) {
            MapMonsterVO* group = dynamic_cast<MapMonsterVO*>(element);
            if (!group) continue;
            (group->getLocation().empty() ? mapMonsterArray_ : mapBossArray_).get()->addObject(group);
        }
    }
    doCreateMapNpcAndMonster();
    // Must follow the creation of the NPCs, because it looks for their sprites in bulidList_.
    doSetNpcStatusSprite(map);
}

void GameLayer::doCreateMapExit(MapLinkVO* link) {
    // The cell comes from the hub, so it is checked before it is used for a pixel position and a
    // dictionary key; an exit outside the map is left out.
    if (!serverCellInside(link->getSourceX(), link->getSourceY(), "an exit's cell")) return;
    const char* picture = "cs1.png";
    if (link->getType() == 3) picture = "jyfbcs1.png";
    if (link->getType() == 4) picture = "jz01.png";
    MapLinkSprite* exit = MapLinkSprite::ZQcreate(picture);
    if (!exit) return;
    exit->setMapLinkData(link);
    exit->setDelegate(this);
    exit->setPosition(getPixelPoint(link->getSourceX(), link->getSourceY()) + Point(0, 10));
    exit->doInitMapLinkStyle();
    bulidList_.get()->addObject(exit);
    // Two exits on one cell both stand; the dictionary keeps the later one.
    mapLinkDictionary_->setObject(exit, exitKey(link->getSourceX(), link->getSourceY()));
    exit->setVisible(itemsVisible());
    addChild(exit, kExitZ);
}

void GameLayer::doCreatePlayerToMap() {
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    // With no leading actor loaded ownId is 0, so players with any other id are created.
    const int ownId = actor ? actor->getId() : 0;
    engine::Array* players = ZQPublicCtrl::getInstance()->getCurrentPlayerList();
    if (!players) return;
    for (engine::Object* element : *players) {
        MapPositionVO* position = dynamic_cast<MapPositionVO*>(element);
        if (position && position->getActorId() != ownId) doCreatePlayer(position);
    }
}

void GameLayer::doCreatePlayer(MapPositionVO* position) {
    // Players are added with their actor id as tag, so one who already stands here is not made
    // twice when the list is gone through again. Monster groups use negative tags and so stay
    // apart from positive actor ids.
    if (dynamic_cast<MapRoleSprite*>(getChildByTag(position->getActorId()))) return;
    ActorVO* actor = position->getActor();
    if (!actor) {
        engine::warn("GameLayer: player %d comes without its figure; not shown", position->getActorId());
        return;
    }
    int column = position->getX(), row = position->getY();
    // Cell 0,0 is taken as "no position yet" and replaced by the map's start cell. The check
    // against the map comes after this, so it covers the replacement too.
    if (column == 0 && row == 0) {
        column = mapSPtx_;
        row = mapSPty_;
    }
    if (!serverCellInside(column, row, "a player's cell")) return;
    MapRoleSprite* role = MapRoleSprite::create();
    role->setDelegate(this);
    role->doCreateRole(engine::formatString("Xrole%s.png", actor->getImage().c_str()), actor->getName(),
                       MapRoleSprite::kOtherPlayer, position->getActorId(), actor->getVip(), false);
    role->setActorData(position);
    role->doSetRoleTitle(actor->getTitle());
    role->setTitWidth(tileWidth_);
    role->setTitHeight(tileHeight_);
    role->setMapHeight(mapHeight_);
    role->doShowTeamInfo(actor->getLeader() ? 1 : 0);
    addChild(role, row + 2, position->getActorId());
    // Cell and pixel position have to be set before the follower is made below:
    // doCreateFollowPlayer copies the role's position and takes its depth from the role's row.
    role->setMyPosition(Point(static_cast<float>(column), static_cast<float>(row)));
    role->setPlayerStatus(column, row);
    role->setPosition(getPixelPoint(column, row));
    bulidList_.get()->addObject(role);
    if (MultiLayerScene::onTimedEventMap()) role->doSetStealthMode(kStealthSeconds);
    roleDelegate_doMapReorderChild(role);
    ShowMercenaryVO* follower = actor->getShowMercenary();
    if (follower && !follower->getResource().empty()) {
        doCreateFollowPlayer(role, follower->getResource(), follower->getGrade());
    }
    // The role's own state is kept in the condition, so that a player hidden by the stealth mode
    // above isn't shown again here. The follower then takes over the result.
    role->setVisible(itemsVisible() && role->isVisible());
    if (role->getMercenary()) role->getMercenary()->setVisible(role->isVisible());
}

// Reads "column,row" and ignores whatever follows a second comma. Without a comma it returns false
// and leaves column and row untouched, so callers set their own fallback, which is 0,0 in this
// code.
bool GameLayer::cellOfText(const std::string& text, int& column, int& row) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    const size_t next = text.find(',', comma + 1);
    column = leadingCoordinate(text.substr(0, comma));
    // The length stops at the second comma, if there is one. For "12,34,5" the commas are at 2 and
    // 5, so two characters from index 3 are taken and row becomes 34.
    row = leadingCoordinate(text.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1));
    return true;
}

bool GameLayer::standsOnMap(const MapNPCVO* place) {
    // NPCs inside buildings stand in the building panel.
    return place->getPosition().find("bld_") == std::string::npos;
}

// Checks a location without placing anything, with the same fallback to 0,0 as locationCell. The
// random text is accepted at once, because its cell is drawn only when the item is created.
bool GameLayer::locationInside(const std::string& location, const char* what) const {
    if (location == kRandomPosition) return true;
    int column = 0, row = 0;
    if (!cellOfText(location, column, row)) column = row = 0;
    return serverCellInside(column, row, what);
}

// Creates sprites from the arrays that doCreateMapItemByMapInfo has filled. NPCs need their own
// loop, since those inside buildings are passed over.
void GameLayer::doCreateMapNpcAndMonster() {
    for (engine::Object* element : *mapNpcArray_.get()) {
        MapNPCVO* npc = dynamic_cast<MapNPCVO*>(element);
        if (npc && standsOnMap(npc)) doCreateNpcView(npc);
    }
    eachRecord<MapMonsterVO>(mapBossArray_.get(), &GameLayer::doCreateMonsterView, this);
    eachRecord<MapArticleVO>(mapArticleArray_.get(), &GameLayer::doCreateMapArticleView, this);
}

// Raises the sprite by half its height less 8 points, so a figure 100 points high is placed 42
// above the cell's point. The height comes from the sprite's picture, which must therefore be
// loaded by now.
Point GameLayer::itemPosition(engine::Sprite* sprite, int column, int row) const {
    return getPixelPoint(column, row) + Point(0, sprite->getContentSize().height / 2 - kItemRaise);
}

void GameLayer::locationCell(const std::string& location, int& column, int& row) const {
    if (location == kRandomPosition) {
        size_t pick = 0;
        // pickIndex fails when there are no hot cells, which leads to the start cell below. Draws
        // are independent, so two random items may get the same cell.
        if (engine::Random::pickIndex(hotCells_.size(), pick)) {
            column = static_cast<int>(hotCells_[pick].x);
            row = static_cast<int>(hotCells_[pick].y);
            return;
        }
        // A map without task-check cells places such items where the map starts.
        engine::warn("GameLayer: no hot cell for a random position; the start cell instead");
        column = mapSPtx_;
        row = mapSPty_;
        return;
    }
    if (!cellOfText(location, column, row)) column = row = 0;
}

// The last steps shared by NPCs, monster groups and articles. The caller has checked the cell and
// filled in the sprite's data. The tag matters for monster groups, which are looked up by it; the
// others pass kInvalidTag.
void GameLayer::placeItem(MapNpcSprite* sprite, int column, int row, int tag) {
    sprite->setDelegate(this);
    sprite->setPosition(itemPosition(sprite, column, row));
    sprite->setVisible(itemsVisible());
    bulidList_.get()->addObject(sprite);
    // The depth grows with the row, so figures on higher rows are drawn over those on lower ones.
    // It is the same row + 2 that doCreatePlayer uses, so players and items sort together: row 5
    // gives depth 7.
    addChild(sprite, static_cast<int>(row + 2.0), tag);
}

void GameLayer::doCreateNpcView(MapNPCVO* place) {
    NPCVO* npc = place->getNpc();
    if (!npc) {
        engine::warn("GameLayer: NPC placement %d names no NPC; not shown", place->getId());
        return;
    }
    int column = 0, row = 0;
    if (!cellOfText(place->getPosition(), column, row)) column = row = 0;
    if (!serverCellInside(column, row, "an NPC's position")) return;
    // The parsed cell is written back to the placement record, so code that holds the record can
    // use numbers instead of parsing the text again.
    place->setPtX(column);
    place->setPtY(row);
    MapNpcSprite* sprite = MapNpcSprite::create(engine::formatString("mapnpc.bundle/%s", npc->getResource().c_str()),
                                                FDPixelSprite::kNpc, npc->getResource());
    if (!sprite) return;
    sprite->setMapItemID(npc->getId());
    sprite->setNpcName(npc->getMapName());
    sprite->setMapNpcData(place);
    sprite->doSetStatusSprite(npc->getDescription());
    const float mirror = place->getFlip() == 1 ? -1.0f : 1.0f;
    sprite->setScaleX(mirror);
    sprite->doSetFilp(mirror);
    placeItem(sprite, column, row, engine::Node::kInvalidTag);
    // Placed normally first and then moved, so the sprite is already in bulidList_ and among the
    // children. Registering it with setZQCG_NPC is what lets the cut scene find and move it; once
    // the story is over it is not registered here.
    if (npc->getId() == kStoryNpcId && !storyOver()) {
        // The story NPC waits on its own cell until its story is over; its depth
        // stays that of its row.
        setZQCG_NPC(sprite);
        sprite->setPosition(itemPosition(sprite, kStoryColumn, kStoryRow));
    }
}

void GameLayer::doCreateMonsterView(MapMonsterVO* group) {
    int column = 0, row = 0;
    // A random location is drawn once, here. The record and the sprite both keep the drawn cell,
    // so later code must read it from them: calling locationCell again could give another cell.
    locationCell(group->getLocation(), column, row);
    if (!serverCellInside(column, row, "a monster group's location")) return;
    group->setPtX(column);
    group->setPtY(row);
    MapNpcSprite* sprite = MapNpcSprite::create(engine::formatString("mapnpc.bundle/%s", group->getImage().c_str()),
                                                FDPixelSprite::kMonster, "");
    if (!sprite) return;
    sprite->setMapItemID(group->getId());
    sprite->setNpcName(group->getName());
    sprite->setMapNpcData(group);
    sprite->setMapPositionX(column);
    sprite->setMapPositionY(row);
    const float mirror = group->getFlip() == 1 ? -1.0f : 1.0f;
    sprite->setScaleX(mirror);
    sprite->doSetFilp(mirror);
    // The negated group id is the key by which ai_doFindMonsterById finds the sprite: group 7 has
    // the tag -7.
    placeItem(sprite, column, row, -group->getId());
}

void GameLayer::doCreateMapArticleView(MapArticleVO* article) {
    int column = 0, row = 0;
    locationCell(article->getLocation(), column, row);
    if (!serverCellInside(column, row, "an article's location")) return;
    article->setPtX(column);
    article->setPtY(row);
    MapNpcSprite* sprite = MapNpcSprite::create(engine::formatString("mapnpc.bundle/%s", article->getImage().c_str()),
                                                FDPixelSprite::kArticle, "");
    if (!sprite) return;
    engine::Array* beans = article->getArticles();
    // The sprite's item id is that of the first article in the bundle, and it is what
    // ai_doGetMapArticles and findItem compare. An empty or missing list gives 0. The id of the
    // placement itself is kept apart as the map article id.
    ArticleBeanVO* first = beans && beans->count() > 0 ? dynamic_cast<ArticleBeanVO*>(beans->objectAtIndex(0)) : nullptr;
    sprite->setMapItemID(first ? first->getArticleId() : 0);
    sprite->setMapArticleID(article->getId());
    sprite->setNpcName(article->getName());
    sprite->setMapNpcData(article);
    placeItem(sprite, column, row, engine::Node::kInvalidTag);
}

// Sets the quest icon on the NPC sprites already in bulidList_, matched by NPC id, so an NPC
// placed twice gets the same icon on both figures. NPCs without a sprite on the map are simply not
// found.
void GameLayer::doSetNpcStatusSprite(MapInfoVO* mapInfo) {
    if (!mapInfo || !mapInfo->getNpcs()) return;
    for (engine::Object* element : *mapInfo->getNpcs()) {
        MapNPCVO* place = dynamic_cast<MapNPCVO*>(element);
        NPCVO* npc = place ? place->getNpc() : nullptr;
        if (!npc) continue;
        for (engine::Object* node : *bulidList_.get()) {
            MapNpcSprite* sprite = dynamic_cast<MapNpcSprite*>(node);
            if (!sprite || sprite->getItemType() != FDPixelSprite::kNpc || sprite->getMapItemID() != npc->getId()) {
                continue;
            }
            engine::Array* tasks = npc->getAcceptableTasks();
            if (!tasks) {
                sprite->doChangeStatusSprite("", false);
                continue;
            }
            // An offered task wins wherever it stands in the list. Statuses 1, 2 first clear the
            // icon and then show it; 2, 1 show it and stop before the 1 can clear it. An empty
            // list, or one with other statuses alone, leaves the icon as it was.
            for (engine::Object* item : *tasks) {
                NPCTaskVO* task = dynamic_cast<NPCTaskVO*>(item);
                const int status = task ? task->getStatus() : 0;
                if (status == kTaskOffered) {
                    sprite->doChangeStatusSprite(kQuestIcon, true);
                    break;
                }
                if (status == kTaskTaken || status == kTaskCompleted) sprite->doChangeStatusSprite("", false);
            }
        }
    }
}

// ---- the crowd

void GameLayer::removeCrowd() {
    // The nodes are collected first and removed afterwards, because removing a child during the
    // loop would change the array being walked.
    std::vector<engine::Node*> leaving;
    for (engine::Object* child : *getChildren()) {
        engine::Node* node = static_cast<engine::Node*>(child);
        if (releaseCrowdMember(node)) leaving.push_back(node);
    }
    removeNodes(leaving);
    // The leading actor's follower was removed with the rest while he himself stays, so his
    // pointer to it must be dropped. Otherwise doCreateFollowPlayer would try to take down a
    // follower that is gone.
    leadingRole_->setMercenary(nullptr);
}

// Stops a node and tells whether it belongs to the crowd, that is, whether the caller should
// remove it. The own role is refused, and so are NPCs, exits and other children; followers go
// whoever they walk behind.
bool GameLayer::releaseCrowdMember(engine::Node* node) {
    if (MapRoleSprite* role = dynamic_cast<MapRoleSprite*>(node)) {
        if (role->getRoleType() == MapRoleSprite::kOwnRole) return false;
        role->doStopRoleMove();
        // Gives up the actor id as tag, so that doCreatePlayer's lookup no longer takes this role
        // for a player still standing here.
        role->setTag(0);
        role->doDeleteRole();
        return true;
    }
    if (MapMercenarySprite* follower = dynamic_cast<MapMercenarySprite*>(node)) {
        follower->doStopRoleMove();
        return true;
    }
    return false;
}

void GameLayer::removeNodes(const std::vector<engine::Node*>& nodes) {
    for (engine::Node* node : nodes) {
        // Has to come before removeFromParent, after which the node may no longer exist.
        forget(node);
        node->removeFromParent();
    }
}

void GameLayer::doRemoveRoleBy512() {
    ZQPublicCtrl::getInstance()->clearPvrCount();
    removeCrowd();
}

// The counterpart of doRemoveRoleBy512: the other players come back from the hub's current list,
// not from what was removed, and the leading actor's follower from his own data.
void GameLayer::doAddRoleBy512() {
    doCreatePlayerToMap();
    doReLoadFollowPlayerByLeader();
}

void GameLayer::doChangeNodeVisible(bool visible) {
    for (engine::Object* node : *bulidList_.get()) static_cast<engine::Node*>(node)->setVisible(visible);
    leadingRole_->setVisible(visible);
    if (MainUIController* main = ViewManager::getInstance()->cachedMainUIController()) main->setViewVisible(2, visible);
}

// Switches players and their followers but leaves NPCs, exits, monsters and articles as they are.
// The leading actor ends up visible whatever is passed, which is why the last call takes a
// constant.
void GameLayer::doChangeRoleVisible(bool visible) {
    for (engine::Object* node : *bulidList_.get()) {
        if (MapRoleSprite* role = dynamic_cast<MapRoleSprite*>(node)) {
            role->setVisible(visible);
            if (role->getMercenary()) role->getMercenary()->setVisible(visible);
        }
    }
    leadingRole_->setVisible(true);
}

void GameLayer::doSetLeadingActorVisible(bool visible) { leadingRole_->setVisible(visible); }

MapNpcSprite* GameLayer::findItem(int id, int itemType) const {
    for (engine::Object* node : *bulidList_.get()) {
        MapNpcSprite* sprite = dynamic_cast<MapNpcSprite*>(node);
        if (sprite && sprite->getItemType() == itemType && sprite->getMapItemID() == id) return sprite;
    }
    return nullptr;
}

MapRoleSprite* GameLayer::findPlayer(int actorId) const {
    for (engine::Object* node : *bulidList_.get()) {
        MapRoleSprite* role = dynamic_cast<MapRoleSprite*>(node);
        if (role && role->getRoleId() == actorId) return role;
    }
    return nullptr;
}

// Loops because a node may have been added more than once; a leftover entry would outlive the
// node's place on the map and still be visited by the loops over bulidList_.
void GameLayer::forget(engine::Node* node) {
    while (bulidList_.get()->containsObject(node)) bulidList_.get()->removeObject(node);
}

void GameLayer::doRemoveSpriteByBulidList(int id, int itemType) { removeItemSprite(findItem(id, itemType)); }

void GameLayer::removeItemSprite(MapNpcSprite* sprite) {
    if (!sprite) return;
    // Held until the end, because leaving bulidList_ and the parent may drop the last references
    // while the sprite is still being used here.
    sprite->retain();
    forget(sprite);
    sprite->doClear();
    // Drops the story NPC's pointer along with its sprite. A cut scene that reaches
    // ZQCG_doMoveNpcOn afterwards finds none and posts its call at once.
    if (zqcgNpc_ == sprite) setZQCG_NPC(nullptr);
    sprite->removeFromParent();
    sprite->release();
}

void GameLayer::doRemovePlayerByBulidList(int actorId) {
    MapRoleSprite* role = findPlayer(actorId);
    if (!role) return;
    role->retain();
    // The follower is a child of the layer, not of the role, so it would stay behind on the map if
    // it weren't removed separately.
    if (MapMercenarySprite* follower = role->getMercenary()) {
        forget(follower);
        follower->doStopRoleMove();
        follower->removeFromParent();
    }
    role->setDelegate(nullptr);
    forget(role);
    role->removeFromParent();
    role->release();
}

// ---- followers

void GameLayer::doReLoadFollowPlayerByLeader() {
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    if (actor && actor->getShowMercenary() >= 1) doAddFollowPlayer(actor->getShowMercenary());
}

void GameLayer::doAddFollowPlayer(int mercenaryId) {
    MonsterVO* monster = followerMonster(mercenaryId);
    if (!monster) {
        engine::warn("GameLayer: the leading actor owns no mercenary %d to follow him", mercenaryId);
        return;
    }
    doCreateFollowPlayer(leadingRole_, monster->getResource(), monster->getGrade());
}

// Ids below 1 mean no follower. From 0 to 5 creates one, from 5 to 7 changes the figure of the
// existing one, from 5 to 0 removes it, and 5 to 5 does nothing. If the new mercenary isn't owned,
// the change is skipped and the old figure stays.
void GameLayer::doFollowPlayer(int oldId, int newId) {
    if (oldId != newId && oldId >= 1 && newId >= 1) {
        if (MonsterVO* monster = followerMonster(newId)) {
            doChangeFollowPlayer(leadingRole_, monster->getResource(), monster->getGrade());
        }
    } else if (oldId < 1 && newId > 0) {
        doAddFollowPlayer(newId);
    } else if (newId < 1) {
        doRemoveFollowPlayer(leadingRole_);
    }
}

void GameLayer::doCreateFollowPlayer(MapRoleSprite* role, const std::string& resource, int grade) {
    // A role has at most one follower, so the old one is taken down before its pointer is
    // overwritten below.
    if (role->getMercenary()) doRemoveFollowPlayer(role);
    MapMercenarySprite* follower = MapMercenarySprite::create();
    if (!follower) return;
    follower->setDelegate(this);
    follower->setTitWidth(tileWidth_);
    follower->setTitHeight(tileHeight_);
    follower->setMapHeight(mapHeight_);
    follower->doCreateMercenary(resource, grade);
    follower->setPosition(role->getPosition());
    follower->setVisible(itemsVisible() && role->isVisible());
    // One less than the row + 2 given to players, so the follower is drawn behind its role on the
    // same row: for row 5 it gets 6 and the player 7.
    addChild(follower, static_cast<int>(role->getMyPosition().y + 1.0));
    bulidList_.get()->addObject(follower);
    role->setMercenary(follower);
}

// Swaps the figure inside the existing sprite, which keeps its place, depth and entry in
// bulidList_. A role without a follower gets none here.
void GameLayer::doChangeFollowPlayer(MapRoleSprite* role, const std::string& resource, int grade) {
    MapMercenarySprite* follower = role->getMercenary();
    if (!follower) return;
    follower->doStopRoleMove();
    follower->doChaneMercenary(resource, grade);
}

void GameLayer::doRemoveFollowPlayer(MapRoleSprite* role) {
    MapMercenarySprite* follower = role->getMercenary();
    if (!follower) return;
    // Keeps the follower alive past its removal from the list and the parent, since
    // doRemovMercenary is still called on it afterwards.
    follower->retain();
    follower->doStopRoleMove();
    forget(follower);
    follower->removeFromParent();
    follower->doRemovMercenary();
    role->setMercenary(nullptr);
    follower->release();
}

void GameLayer::doSetRoleTitle() {
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    ActorTitle* title = actor ? actor->getTitle() : nullptr;
    // A leading actor without a title, or none loaded at all, passes null on to the role.
    leadingRole_->doSetRoleTitle(title ? title->getTitle() : nullptr);
}
