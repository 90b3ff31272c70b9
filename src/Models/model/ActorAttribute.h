#pragma once
// A named per-player value held as decimal text; the character keeps these in a
// dictionary under their names.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ACTOR_ATTRIBUTE_FIELDS(F)        \
    F(Int, Id, "id")                     \
    F(Int, ActorId, "actorId")           \
    F(Text, Name, "name")                \
    F(Text, Value, "value")

class ActorAttribute : public JsonObject {
    JSON_RECORD(ActorAttribute, JsonObject, ACTOR_ATTRIBUTE_FIELDS)
};
