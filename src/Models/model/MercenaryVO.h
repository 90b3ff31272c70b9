#pragma once
// A mercenary definition: the kind of mercenary, shared by all players, and the
// monster that it is.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define MERCENARY_VO_FIELDS(F)               \
    F(Int, Id, "id")                         \
    F(Record<MonsterVO>, Monster, "monster") \
    F(Text, CreatureCode, "creatureCode")    \
    F(Text, SerialCode, "serialCode")        \
    F(Int, BaseNeidan, "baseNeidan")         \
    F(Int, UpNeidan, "upNeidan")             \
    F(Text, Tag, "tag")                      \
    F(Text, Description, "description")

class MercenaryVO : public JsonObject {
    JSON_RECORD(MercenaryVO, JsonObject, MERCENARY_VO_FIELDS)
};
