/*
 * Defines the map records from their field tables and walks the graph of maps joined by exits.
 * findReachableMap is a search built on forEachReachableMap, stopping it by returning false from
 * the callback.
 */
#include "Models/model/MapInfoVO.h"

#include <unordered_set>
#include <vector>

#include "Models/JsonRecordDefine.h"
#include "Models/model/ArticleBeanVO.h"
#include "Models/model/DialogLineVO.h"
#include "Models/model/MapPositionVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/NPCVO.h"

JSON_RECORD_DEFINE(MapInfoVO, MAP_INFO_VO_FIELDS)
JSON_RECORD_DEFINE(MapPositionBean, MAP_POSITION_BEAN_FIELDS)
JSON_RECORD_DEFINE(MapLinkVO, MAP_LINK_VO_FIELDS)
JSON_RECORD_DEFINE(MapNPCVO, MAP_NPC_VO_FIELDS)
JSON_RECORD_DEFINE(MapMonsterVO, MAP_MONSTER_VO_FIELDS)
JSON_RECORD_DEFINE(MapArticleVO, MAP_ARTICLE_VO_FIELDS)

void MapInfoVO::forEachReachableMap(const std::function<bool(MapInfoVO*)>& visit) {
    std::unordered_set<std::string> metIds;
    std::unordered_set<const MapInfoVO*> metMaps;
    // Whether `map` is met for the first time; remembers it.
    auto firstMeeting = [&](const MapInfoVO* map) {
        const std::string& id = map->getMapId();
        // insert(...).second is true only for a new entry; maps without an id go by address, since
        // an empty id would merge them all.
        return id.empty() ? metMaps.insert(map).second : metIds.insert(id).second;
    };

    // Depth first without recursion: the nesting is as deep as the server made it.
    std::vector<MapInfoVO*> pending{this};
    // The start map is marked before the loop, or an exit leading back to it would visit it again.
    firstMeeting(this);
    while (!pending.empty()) {
        MapInfoVO* map = pending.back();
        pending.pop_back();
        if (!visit(map)) return;
        std::vector<MapInfoVO*> targets;
        for (MapLinkVO* link : engine::each<MapLinkVO>(map->getLinks())) {
            MapInfoVO* target = link->getTargetMapInfo();
            if (target && firstMeeting(target)) targets.push_back(target);
        }
        // Pushed in reverse because the stack pops from the back: exits to A and B are stored as
        // B, A, so A and its new targets come before B.
        pending.insert(pending.end(), targets.rbegin(), targets.rend());
    }
}

MapInfoVO* MapInfoVO::findReachableMap(const std::string& mapId) {
    MapInfoVO* found = nullptr;
    forEachReachableMap([&](MapInfoVO* map) {
        if (map->getMapId() == mapId) found = map;
        return found == nullptr;
    });
    return found;
}
