/*
 * Declares a plain data record for a race: a numeric id with two texts.
 */
#pragma once
// A race of monsters.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define RACE_FIELDS(F)    \
    F(Int, Id, "id")      \
    F(Text, Name, "name") \
    F(Text, Description, "description")

class Race : public JsonObject {
    JSON_RECORD(Race, JsonObject, RACE_FIELDS)
};
