#pragma once
// The mercenary that another player shows: it follows that player on the map.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define SHOW_MERCENARY_VO_FIELDS(F) \
    F(Int, Id, "id")                \
    F(Text, Name, "name")           \
    F(Text, Resource, "resource")   \
    F(Int, Grade, "grade")

class ShowMercenaryVO : public JsonObject {
    JSON_RECORD(ShowMercenaryVO, JsonObject, SHOW_MERCENARY_VO_FIELDS)
};
