/*
 * Declares a plain data record for a profession: a numeric id and three texts, read under the keys
 * in the field list.
 */
#pragma once
// A profession of the players' characters.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define PROFESSION_FIELDS(F)                \
    F(Int, Id, "id")                        \
    F(Text, Name, "name")                   \
    F(Text, Description, "description")     \
    F(Text, Property, "property")

class Profession : public JsonObject {
    JSON_RECORD(Profession, JsonObject, PROFESSION_FIELDS)
};
