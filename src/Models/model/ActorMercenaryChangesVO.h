#pragma once
// The mercenaries that an action changed, and the ids (as texts) of those it
// removed.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ACTOR_MERCENARY_CHANGES_VO_FIELDS(F)           \
    F(Records<ActorMercenaryVO>, Modified, "modified") \
    F(Texts, Removed, "removed")

class ActorMercenaryChangesVO : public JsonObject {
    JSON_RECORD(ActorMercenaryChangesVO, JsonObject, ACTOR_MERCENARY_CHANGES_VO_FIELDS)
};
