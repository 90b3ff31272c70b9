#pragma once
// A realm of the player; screens open features by comparing its id with fixed
// thresholds.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define REALM_FIELDS(F)   \
    F(Int, Id, "id")      \
    F(Text, Name, "name") \
    F(Int, MercenarySize, "mercenarySize")

class Realm : public JsonObject {
    JSON_RECORD(Realm, JsonObject, REALM_FIELDS)
};
