#pragma once
// What joining a timed event answers; the event screen builds it from the raw
// reply: BREventResult for the event of code "BR", TransitEventResult for every
// other code. The remaining times are milliseconds; BR's server writes them as
// 32-bit numbers, which its record widens with their sign.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define BR_EVENT_RESULT_FIELDS(F)                 \
    F(Int, Status, "status")                      \
    F(Text, BaseMapId, "baseMapId")               \
    F(Int, EnterCount, "enterCount")              \
    F(Int, GoldCost, "goldCost")                  \
    F(Int64FromInt, TimeRemains, "timeRemains")   \
    F(Int64FromInt, EventRemains, "eventRemains")

class BREventResult : public JsonObject {
    JSON_RECORD(BREventResult, JsonObject, BR_EVENT_RESULT_FIELDS)
};

#define TRANSIT_EVENT_RESULT_FIELDS(F)       \
    F(Int, Status, "status")                 \
    F(Int, EnterCount, "enterCount")         \
    F(Int, GoldCost, "goldCost")             \
    F(Int64, TimeRemains, "timeRemains")     \
    F(Int64, EventRemains, "eventRemains")   \
    F(Text, BaseMapId, "baseMapId")

class TransitEventResult : public JsonObject {
    JSON_RECORD(TransitEventResult, JsonObject, TRANSIT_EVENT_RESULT_FIELDS)
};
