#pragma once
// The roulette: the fields of a wheel, a wheel for a level band, the player's
// roulette record and the result of a spin. Only the spin's result comes from a
// reply; the others are part of the record set with their keys.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// `targetType` as in AcquisitionVO.
#define ROULETTE_ITEM_FIELDS(F)      \
    F(Int, Id, "id")                 \
    F(Int, RouletteId, "rouletteId") \
    F(Int, Position, "position")     \
    F(Int, Weight, "weight")         \
    F(Int, TargetType, "targetType") \
    F(Int, TargetId, "targetId")     \
    F(Int, Amount, "amount")         \
    F(Text, Image, "image")          \
    F(Text, Description, "description")

class RouletteItem : public JsonObject {
    JSON_RECORD(RouletteItem, JsonObject, ROULETTE_ITEM_FIELDS)
};

#define ROULETTE_CONFIG_FIELDS(F)    \
    F(Int, Id, "id")                 \
    F(Int, ActorLevel, "actorLevel") \
    F(RecordMap<RouletteItem>, ItemMap, "itemMap")

class RouletteConfig : public JsonObject {
    JSON_RECORD_NO_CREATE(RouletteConfig, JsonObject, ROULETTE_CONFIG_FIELDS)
};

#define ACTOR_ROULETTE_RECORD_VO_FIELDS(F)     \
    F(Int, ActorId, "actorId")                 \
    F(Records<RouletteItem>, Items, "items")   \
    F(Int, LastPosition, "lastPosition")       \
    F(Int, RemainFreeTimes, "remainFreeTimes") \
    F(Int, PlayCost, "playCost")

class ActorRouletteRecordVO : public JsonObject {
    JSON_RECORD_NO_CREATE(ActorRouletteRecordVO, JsonObject, ACTOR_ROULETTE_RECORD_VO_FIELDS)
};

// `lastPosition` is where the wheel stopped.
#define ACTOR_ROULETTE_RESULT_VO_FIELDS(F)        \
    F(Record<ActorAwardDetailVO>, Award, "award") \
    F(Int, LastPosition, "lastPosition")

class ActorRouletteResultVO : public JsonObject {
    JSON_RECORD(ActorRouletteResultVO, JsonObject, ACTOR_ROULETTE_RESULT_VO_FIELDS)
};
