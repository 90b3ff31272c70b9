#pragma once
// A map as the game server sends it, with what stands on it: exits, monster
// groups, item objects and NPCs. The current map is one of these; an exit holds
// the full record of the map it leads to.

#include <functional>
#include <string>

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// `serialCode` "DTS" keeps a visible monster count; `wildType` 2 is closed to a
// player in a fight group; a closed map (`open` false) says why by `openFailCode`
// (4: `openFailMsg`); a non-empty `confirm` is asked before entering. The entries
// of `monsters` are added and removed as map pushes arrive.
#define MAP_INFO_VO_FIELDS(F)                              \
    F(Text, MapId, "mapId")                                \
    F(Text, BaseMapId, "baseMapId")                        \
    F(Text, Name, "name")                                  \
    F(Text, SerialCode, "serialCode")                      \
    F(Bool, SerialFirst, "serialFirst")                    \
    F(Bool, Open, "open")                                  \
    F(Bool, Statik, "statik")                              \
    F(Bool, Shared, "shared")                              \
    F(Int, Visibility, "visibility")                       \
    F(Int, Type, "type")                                   \
    F(Int, WildType, "wildType")                           \
    F(Int, MinActorLevel, "minActorLevel")                 \
    F(Record<MapPositionBean>, Destination, "destination") \
    F(Int, Owner, "owner")                                 \
    F(Records<MapLinkVO>, Links, "links")                  \
    F(Records<MapMonsterVO>, Monsters, "monsters")         \
    F(Records<MapArticleVO>, Articles, "articles")         \
    F(Records<MapNPCVO>, Npcs, "npcs")                     \
    F(Text, Event, "event")                                \
    F(Text, Confirm, "confirm")                            \
    F(Int, OpenFailCode, "openFailCode")                   \
    F(Text, OpenFailMsg, "openFailMsg")                    \
    F(Record<ZBYMinActorRecord>, ZbyRecord, "zbyRecord")   \
    F(Int, FightLimit, "fightLimit")                       \
    F(Int, FightCount, "fightCount")                       \
    F(Bool, PvpDefeatHome, "pvpDefeatHome")

class MapInfoVO : public JsonObject {
    JSON_RECORD(MapInfoVO, JsonObject, MAP_INFO_VO_FIELDS)

    // Calls `visit` with this map and then, depth first in the order of each map's
    // exits, with every map that an exit's target names, for as long as `visit`
    // returns true. Exits lead back to maps met before (a town's exit back to the
    // world map, two towns joined both ways), and the server sends such a map
    // again under the same id, so each map id is entered once; a map without an id
    // counts only as itself.
    void forEachReachableMap(const std::function<bool(MapInfoVO*)>& visit);
    // This map or the first map reachable through exits whose id is `mapId`; none
    // when no exit leads there.
    MapInfoVO* findReachableMap(const std::string& mapId);
};

// A short map position: map, name and grid cell.
#define MAP_POSITION_BEAN_FIELDS(F) \
    F(Text, BaseMapId, "baseMapId") \
    F(Text, MapName, "mapName")     \
    F(Int, X, "x")                  \
    F(Int, Y, "y")

class MapPositionBean : public JsonObject {
    JSON_RECORD(MapPositionBean, JsonObject, MAP_POSITION_BEAN_FIELDS)
};

// An exit from one map to another. Type 4 is a building entrance, which opens the
// building screen named by the target's `baseMapId`; a target whose `baseMapId`
// is "world" or "QUIT" stands for the world map.
#define MAP_LINK_VO_FIELDS(F)                            \
    F(Int, Id, "id")                                     \
    F(Text, Name, "name")                                \
    F(Int, Type, "type")                                 \
    F(Text, SourceMapId, "sourceMapId")                  \
    F(Int, SourceX, "sourceX")                           \
    F(Int, SourceY, "sourceY")                           \
    F(Record<MapInfoVO>, TargetMapInfo, "targetMapInfo") \
    F(Int, TargetX, "targetX")                           \
    F(Int, TargetY, "targetY")

class MapLinkVO : public JsonObject {
    JSON_RECORD(MapLinkVO, JsonObject, MAP_LINK_VO_FIELDS)
};

// An NPC placed on a map. `position` is the cell as "column,row"; the map scene
// keeps the NPC's pixel position in `ptX` / `ptY`, which are never read from JSON.
#define MAP_NPC_VO_FIELDS(F)                        \
    F(Int, Id, "id")                                \
    F(Text, MapId, "mapId")                         \
    F(Record<NPCVO>, Npc, "npc")                    \
    F(Text, Position, "position")                   \
    F(Int, Flip, "flip")                            \
    F(Bool, DisplayOnSmallMap, "displayOnSmallMap") \
    F(IntNotRead, PtX, "ptX")                       \
    F(IntNotRead, PtY, "ptY")

class MapNPCVO : public JsonObject {
    JSON_RECORD(MapNPCVO, JsonObject, MAP_NPC_VO_FIELDS)
};

// A monster group standing on a map; a fight against it starts with its `id`.
// `status` 0: the group is gone.
#define MAP_MONSTER_VO_FIELDS(F)                            \
    F(Int, Id, "id")                                        \
    F(Text, MapId, "mapId")                                 \
    F(Records<MonsterVO>, Monsters, "monsters")             \
    F(Text, Location, "location")                           \
    F(Int, Status, "status")                                \
    F(Text, Name, "name")                                   \
    F(Bool, Comcurrent, "comcurrent")                       \
    F(Record<DialogLineVO>, DialogBegin, "dialogBegin")     \
    F(Record<DialogLineVO>, DialogSuccess, "dialogSuccess") \
    F(Record<DialogLineVO>, DialogFail, "dialogFail")       \
    F(Int, AttackLimit, "attackLimit")                      \
    F(Int, LimitType, "limitType")                          \
    F(Text, Image, "image")                                 \
    F(Bool, DisplayOnSmallMap, "displayOnSmallMap")         \
    F(Int, Flip, "flip")                                    \
    F(Int, PtX, "ptX")                                      \
    F(Int, PtY, "ptY")

class MapMonsterVO : public JsonObject {
    JSON_RECORD(MapMonsterVO, JsonObject, MAP_MONSTER_VO_FIELDS)
};

// An object on a map that holds items. `status` 1 or more: present; 0: taken.
#define MAP_ARTICLE_VO_FIELDS(F)                    \
    F(Int, Id, "id")                                \
    F(Text, MapId, "mapId")                         \
    F(Text, Name, "name")                           \
    F(Text, Image, "image")                         \
    F(Records<ArticleBeanVO>, Articles, "articles") \
    F(Bool, Comcurrent, "comcurrent")               \
    F(Text, Location, "location")                   \
    F(Int, Status, "status")                        \
    F(Int, PtX, "ptX")                              \
    F(Int, PtY, "ptY")

class MapArticleVO : public JsonObject {
    JSON_RECORD(MapArticleVO, JsonObject, MAP_ARTICLE_VO_FIELDS)
};
