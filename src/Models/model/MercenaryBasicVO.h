#pragma once
// The short description of a mercenary that award lists, drop lists and the
// handbook show.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define MERCENARY_BASIC_VO_FIELDS(F)    \
    F(Int, Id, "id")                    \
    F(Text, Name, "name")               \
    F(Text, Tag, "tag")                 \
    F(Text, Description, "description") \
    F(Text, Image, "image")             \
    F(Int, Grade, "grade")

class MercenaryBasicVO : public JsonObject {
    JSON_RECORD(MercenaryBasicVO, JsonObject, MERCENARY_BASIC_VO_FIELDS)

    // Fills the description from a definition: its id, tag and description, and the
    // name, image and grade of its monster (those three stay as they are when the
    // definition has no monster). Returns itself.
    MercenaryBasicVO* transformFromMercenary(MercenaryVO* mercenary);
};
