#pragma once
// A bonus held by the player: an Attribute bound to the player's character.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ACTOR_BONUS_ATTRIBUTE_FIELDS(F)              \
    F(Int, Id, "id")                                 \
    F(Int, ActorId, "actorId")                       \
    F(Record<Attribute>, Attribute, "attribute")

class ActorBonusAttribute : public JsonObject {
    JSON_RECORD(ActorBonusAttribute, JsonObject, ACTOR_BONUS_ATTRIBUTE_FIELDS)
};
