#pragma once
// A plain id and name pair (the winners of a credit event).

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define BASE_INFO_FIELDS(F) \
    F(Int, Id, "id")        \
    F(Text, Name, "name")

class BaseInfo : public JsonObject {
    JSON_RECORD(BaseInfo, JsonObject, BASE_INFO_FIELDS)
};
