#pragma once
// A player's place on a map: the map, the base map it is drawn from, and the cell.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ACTOR_POSITION_FIELDS(F)       \
    F(Int, ActorId, "actorId")         \
    F(Text, MapId, "mapId")            \
    F(Text, BaseMapId, "baseMapId")    \
    F(Int, X, "x")                     \
    F(Int, Y, "y")

class ActorPosition : public JsonObject {
    JSON_RECORD(ActorPosition, JsonObject, ACTOR_POSITION_FIELDS)
};
