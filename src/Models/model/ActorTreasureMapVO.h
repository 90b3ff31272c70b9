#pragma once
// The player's treasure-map counters, and the result of one dig.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// Digs beyond `freeTimes` cost gold.
#define ACTOR_TREASURE_MAP_VO_FIELDS(F) \
    F(Int, Count, "count")              \
    F(Int, FreeTimes, "freeTimes")

class ActorTreasureMapVO : public JsonObject {
    JSON_RECORD(ActorTreasureMapVO, JsonObject, ACTOR_TREASURE_MAP_VO_FIELDS)
};

// `count` and `freeTimes` are the counters' new values. `tips` says where the
// treasure lies from the dug cell: 0 here (and `chest` holds the find), 10 to the
// right, 20 below, 30 to the left, anything else above. `gold` is the price of a
// dig that is not free.
#define TREASURE_HUNT_RESULT_VO_FIELDS(F) \
    F(Int, Count, "count")                \
    F(Int, FreeTimes, "freeTimes")        \
    F(Int, Tips, "tips")                  \
    F(Int64, Gold, "gold")                \
    F(Record<ActorAcquisitionVO>, Chest, "chest")

class TreasureHuntResultVO : public JsonObject {
    JSON_RECORD(TreasureHuntResultVO, JsonObject, TREASURE_HUNT_RESULT_VO_FIELDS)
};
