#pragma once
// What opening a chest costs: a target type, target id and amount as in an
// acquisition.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define CHEST_OPEN_COST_FIELDS(F)    \
    F(Int, ChestId, "chestId")       \
    F(Int, TargetType, "targetType") \
    F(Int, TargetId, "targetId")     \
    F(Int, Amount, "amount")         \
    F(Text, Image, "image")          \
    F(Text, Description, "description")

class ChestOpenCost : public JsonObject {
    JSON_RECORD(ChestOpenCost, JsonObject, CHEST_OPEN_COST_FIELDS)
};
