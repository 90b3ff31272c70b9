// What the server pushes onto the map while the player stands on it: other
// players entering, walking and leaving with their flags, titles, followers and
// fight state; exits, articles and monster groups placed or taken away; the
// battles left; a new description of the map compared with the one the hub
// holds; and the team-leader flag and the leading actor's name changed elsewhere.
//
// Pushes are outside data: a cell that lies off the map is skipped with a log
// line, and a monster group pushed again replaces its entry instead of doubling it.

#include <algorithm>
#include <climits>

#include "Models/model/ActorVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/MapPositionVO.h"
#include "Models/model/NPCVO.h"
#include "Models/model/ShowMercenaryVO.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "game/util/GameData.h"
#include "scenes/map/GameLayer.h"
#include "scenes/map/MapNpcSprite.h"
#include "scenes/map/MultiLayerScene.h"
#include "session/ZQPublicCtrl.h"

using engine::Point;

namespace {

// Monster groups of lower ids stand for no group on the map.
constexpr int kFirstGroupId = 2;

int ownActorId() {
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    return actor ? actor->getId() : 0;
}

// The records of `list` up to the first element of another kind.
template <class Record>
std::vector<Record*> leadingRecords(engine::Array* list) {
    std::vector<Record*> records;
    if (!list) return records;
    for (engine::Object* element : *list) {
        Record* record = dynamic_cast<Record*>(element);
        if (!record) break;
        records.push_back(record);
    }
    return records;
}

int npcIdOf(const MapNPCVO* place) { return place->getNpc() ? place->getNpc()->getId() : 0; }

// Whether `list` holds a record whose identity is `id`; a search that meets an
// element of another kind ends without a match.
template <class Record, class Identity>
bool holds(engine::Array* list, int id, Identity identity) {
    for (Record* record : leadingRecords<Record>(list)) {
        if (identity(record) == id) return true;
    }
    return false;
}

template <class Record>
int idOf(const Record* record) {
    return record->getId();
}

// Takes the monster group of that id out of a list of groups.
void removeGroup(engine::Array* groups, int id) {
    for (MapMonsterVO* listed : leadingRecords<MapMonsterVO>(groups)) {
        if (listed->getId() == id) {
            groups->removeObject(listed);
            return;
        }
    }
}

bool empty(engine::Array* list) { return !list || list->count() == 0; }

}  // namespace

// ---- one push

void GameLayer::doUpdataMapPlayerOrNPC(engine::Object* object) {
    MapPositionVO* position = dynamic_cast<MapPositionVO*>(object);
    if (!position) {
        engine::warn("GameLayer: a map push that is no map position is ignored");
        return;
    }
    ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
    MapInfoVO* map = hub->getMapInfo();

    // The battles left; a push without the count leaves it.
    const int remains = position->getMonsterRemains();
    if (remains != MapPositionVO::kNoMonsterCount && map) {
        const long long fought = static_cast<long long>(map->getFightLimit()) - remains;
        map->setFightCount(static_cast<int>(std::clamp<long long>(fought, INT_MIN, INT_MAX)));
        MultiLayerScene* scene = MultiLayerScene::instance();
        if (scene && MultiLayerScene::onTimedEventMap()) scene->doSetDTSMonsterCount(remains);
    }

    if (ActorVO* actor = position->getActor()) {
        if (actor->getId() == ownActorId()) {
            // The leading actor moves only by himself; the push sets his flag.
            leadingRole_->doShowTeamInfo(actor->getLeader() ? 1 : 0);
        } else {
            const int actorId = position->getActorId();
            MapRoleSprite* role = dynamic_cast<MapRoleSprite*>(getChildByTag(actorId));
            if (role) {
                role->doShowTeamInfo(actor->getLeader() ? 1 : 0);
                role->doSetRoleTitle(actor->getTitle());
                ShowMercenaryVO* shown = actor->getShowMercenary();
                if (!shown) {
                    doRemoveFollowPlayer(role);
                } else if (!shown->getResource().empty()) {
                    if (!role->getMercenary()) {
                        doCreateFollowPlayer(role, shown->getResource(), shown->getGrade());
                    } else if (role->getMercenary()->doGetCutMercName() != shown->getResource()) {
                        doChangeFollowPlayer(role, shown->getResource(), shown->getGrade());
                    }
                }
                role->doSetFightState(position->getFight() || position->getAction() == 6);
            }
            const bool arrives = position->getAction() == 1 || position->getAction() == 2;
            if (arrives && !serverCellInside(position->getX(), position->getY(), "a player's cell")) {
                // Its flags are taken; where it stands is not.
            } else if (position->getAction() == 1) {
                if (!role) doCreatePlayer(position);
            } else if (position->getAction() == 2) {
                doPlayerMove(position, role);
            } else if (position->getAction() == 3) {
                if (role) doRemovePlayerByBulidList(actorId);
            }
        }
    }

    if (MapLinkVO* link = position->getMapLink()) doSetMapLinkData(link);

    MapArticleVO* article = position->getArticle();
    if (article && !article->getLocation().empty()) {
        if (article->getStatus() == 0) {
            removeItemSprite(findArticle(article->getId()));
        } else if (article->getStatus() > 0 && locationInside(article->getLocation(), "an article's location")) {
            doCreateMapArticleView(article);
        }
    }

    for (MapMonsterVO* group : leadingRecords<MapMonsterVO>(position->getGroup())) applyPushedGroup(group);

    roleDelegate_doMapReorderChild(leadingRole_);
}

void GameLayer::applyPushedGroup(MapMonsterVO* group) {
    ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
    const int id = group->getId();
    const bool unplaced = group->getLocation().empty();
    engine::Array* unplacedGroups = mapMonsterArray_.get();
    auto leaveTheMap = [&] {
        hub->doRemoveMonsterByMapInfo(group);
        doRemoveSpriteByBulidList(id, FDPixelSprite::kMonster);
    };

    if (group->getStatus() == 0) {
        if (gridColumns_ == 0) {
            engine::log("GameLayer: monster group %d left before the map's cells were there", id);
            return;
        }
        leaveTheMap();
    } else if (group->getStatus() < 0) {
        if (unplaced) {
            removeGroup(unplacedGroups, id);
        } else if (id >= kFirstGroupId) {
            leaveTheMap();
        }
    } else if (unplaced) {
        if (!holds<MapMonsterVO>(unplacedGroups, id, idOf<MapMonsterVO>)) unplacedGroups->addObject(group);
    } else if (id >= kFirstGroupId) {
        if (!locationInside(group->getLocation(), "a monster group's location")) return;
        if (engine::Node* shown = getChildByTag(-id)) {
            shown->setVisible(true);
        } else {
            doCreateMonsterView(group);
        }
        hub->doAddMonsterToMapInfo(group);
    }
}

bool GameLayer::serverCellInside(int column, int row, const char* what) const {
    if (isCellInside(column, row)) return true;
    engine::warn("GameLayer: %s (%d, %d) lies off the map; skipped", what, column, row);
    return false;
}

MapNpcSprite* GameLayer::findArticle(int articleId) const {
    for (engine::Object* node : *bulidList_.get()) {
        MapNpcSprite* sprite = dynamic_cast<MapNpcSprite*>(node);
        if (sprite && sprite->getItemType() == FDPixelSprite::kArticle && sprite->getMapArticleID() == articleId) {
            return sprite;
        }
    }
    return nullptr;
}

// ---- exits

void GameLayer::doSetMapLinkData(MapLinkVO* link) {
    if (!link || !serverCellInside(link->getSourceX(), link->getSourceY(), "an exit's cell")) return;
    if (MapLinkSprite* standing = exitAt(link->getSourceX(), link->getSourceY())) {
        standing->setMapLinkData(link);
        standing->setVisible(true);
    } else {
        doCreateMapExit(link);
        if (MapInfoVO* map = ZQPublicCtrl::getInstance()->getMapInfo()) {
            if (!map->getLinks()) map->setLinks(engine::Array::create());
            map->getLinks()->addObject(link);
        }
    }
    roleDelegate_doMapReorderChild(leadingRole_);
}

void GameLayer::removeExitSprite(MapLinkVO* link) {
    MapLinkSprite* exit = exitAt(link->getSourceX(), link->getSourceY());
    if (!exit) return;
    exit->retain();
    forget(exit);
    mapLinkDictionary_->removeObjectForKey(exitKey(link->getSourceX(), link->getSourceY()));
    exit->removeFromParent();
    exit->release();
}

// ---- a new description of the map

void GameLayer::doAddNpcOrMonsterToMapByMapInfo(MapInfoVO* fresh, MapInfoVO* current) {
    if (!fresh) return;
    engine::Array* none = nullptr;
    engine::Array* links = current ? current->getLinks() : none;
    engine::Array* articles = current ? current->getArticles() : none;
    engine::Array* npcs = current ? current->getNpcs() : none;
    engine::Array* monsters = current ? current->getMonsters() : none;

    for (MapLinkVO* link : leadingRecords<MapLinkVO>(fresh->getLinks())) {
        if (holds<MapLinkVO>(links, link->getId(), idOf<MapLinkVO>)) continue;
        if (serverCellInside(link->getSourceX(), link->getSourceY(), "an exit's cell")) doCreateMapExit(link);
    }
    for (MapArticleVO* article : leadingRecords<MapArticleVO>(fresh->getArticles())) {
        if (holds<MapArticleVO>(articles, article->getId(), idOf<MapArticleVO>)) continue;
        if (locationInside(article->getLocation(), "an article's location")) doCreateMapArticleView(article);
    }
    for (MapNPCVO* place : leadingRecords<MapNPCVO>(fresh->getNpcs())) {
        if (holds<MapNPCVO>(npcs, npcIdOf(place), npcIdOf)) continue;
        // NPCs inside buildings stand in the building panel, not on the map.
        if (standsOnMap(place) && locationInside(place->getPosition(), "an NPC's position")) doCreateNpcView(place);
    }
    for (MapMonsterVO* group : leadingRecords<MapMonsterVO>(fresh->getMonsters())) {
        if (holds<MapMonsterVO>(monsters, group->getId(), idOf<MapMonsterVO>)) continue;
        if (group->getLocation().empty()) {
            mapMonsterArray_.get()->addObject(group);
        } else if (locationInside(group->getLocation(), "a monster group's location")) {
            doCreateMonsterView(group);
        }
    }
    doRemoveNpcOrMonsterToMapByMapInfo(fresh, current);
}

void GameLayer::doRemoveNpcOrMonsterToMapByMapInfo(MapInfoVO* fresh, MapInfoVO* current) {
    if (!fresh || !current) return;
    // Without links the new description takes every exit away; without NPCs,
    // articles or monsters it takes none of them.
    for (MapLinkVO* link : leadingRecords<MapLinkVO>(current->getLinks())) {
        if (!holds<MapLinkVO>(fresh->getLinks(), link->getId(), idOf<MapLinkVO>)) removeExitSprite(link);
    }
    if (!empty(fresh->getArticles())) {
        for (MapArticleVO* article : leadingRecords<MapArticleVO>(current->getArticles())) {
            if (!holds<MapArticleVO>(fresh->getArticles(), article->getId(), idOf<MapArticleVO>)) {
                removeItemSprite(findArticle(article->getId()));
            }
        }
    }
    if (!empty(fresh->getNpcs())) {
        for (MapNPCVO* place : leadingRecords<MapNPCVO>(current->getNpcs())) {
            if (!holds<MapNPCVO>(fresh->getNpcs(), npcIdOf(place), npcIdOf)) {
                doRemoveSpriteByBulidList(npcIdOf(place), FDPixelSprite::kNpc);
            }
        }
    }
    if (!empty(fresh->getMonsters())) {
        for (MapMonsterVO* group : leadingRecords<MapMonsterVO>(current->getMonsters())) {
            if (holds<MapMonsterVO>(fresh->getMonsters(), group->getId(), idOf<MapMonsterVO>)) continue;
            if (!group->getLocation().empty()) {
                doRemoveSpriteByBulidList(group->getId(), FDPixelSprite::kMonster);
            } else {
                removeGroup(mapMonsterArray_.get(), group->getId());
            }
        }
    }
}

// ---- the team and the name

void GameLayer::doSetPlayerTeamInfo(int leaderId) {
    if (leaderId == ownActorId()) {
        leadingRole_->doShowTeamInfo(1);
        return;
    }
    leadingRole_->doShowTeamInfo(0);
    if (MapRoleSprite* leader = dynamic_cast<MapRoleSprite*>(getChildByTag(leaderId))) leader->doShowTeamInfo(1);
}

void GameLayer::doChangeRoleName(const std::string& name) { leadingRole_->doChangeName(name); }
