#pragma once
// A player's position on a map and what changed there: the enter-map reply lists
// one per player, and each push of the map's topic is one.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// `action`: 1 the player entered, 2 moved to (`x`, `y`), 3 left; 6 marks the
// player as fighting, as `fight` does. A monster group in `group` with status 0 is
// gone; `article` with status 0 is taken away. `monsterRemains` is the count of
// monsters left on a map with a fight limit, −1 when the record carries no count:
// a body without the key leaves it as it is.
#define MAP_POSITION_VO_FIELDS(F)                        \
    F(Text, MapId, "mapId")                              \
    F(Text, BaseMapId, "baseMapId")                      \
    F(Int, MapType, "mapType")                           \
    F(Int, X, "x")                                       \
    F(Int, Y, "y")                                       \
    F(Int, ActorId, "actorId")                           \
    F(Int, Action, "action")                             \
    F(Record<ActorVO>, Actor, "actor")                   \
    F(Records<MapMonsterVO>, Group, "group")             \
    F(Record<MapArticleVO>, Article, "article")          \
    F(Record<MapLinkVO>, MapLink, "mapLink")             \
    F(Record<ZBYMinActorRecord>, ZbyRecord, "zbyRecord") \
    F(Bool, Fight, "fight")                              \
    F(ChangedInt, MonsterRemains, "monsterRemains")

class MapPositionVO : public JsonObject {
    JSON_RECORD(MapPositionVO, JsonObject, MAP_POSITION_VO_FIELDS)

    static constexpr int kNoMonsterCount = ::field::ChangedInt::kNoChange;

    // A new position with the same fields, not autoreleased. The copy is shallow:
    // the actor, group, article, exit and record are shared with this one. The
    // class is not meant to be derived from, so a zone (a subclass's copy) raises
    // an assertion; the copy goes on.
    engine::Object* copyWithZone(engine::Zone* zone) override;
};

// The best-clear record of a map.
#define ZBY_MIN_ACTOR_RECORD_FIELDS(F) \
    F(Int64, Time, "time")             \
    F(Int, ActorId, "actorId")         \
    F(Int, ActorLevel, "actorLevel")   \
    F(Text, ActorName, "actorName")    \
    F(Text, MapId, "mapId")

class ZBYMinActorRecord : public JsonObject {
    JSON_RECORD(ZBYMinActorRecord, JsonObject, ZBY_MIN_ACTOR_RECORD_FIELDS)
};
