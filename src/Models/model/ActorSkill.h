#pragma once
// A skill the leading actor has learned, with the definition of the learned level,
// and one being studied, with its times (64-bit milliseconds).

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ACTOR_SKILL_FIELDS(F)            \
    F(Int, Id, "id")                     \
    F(Int, ActorId, "actorId")           \
    F(Record<Skill>, Skill, "skill")

class ActorSkill : public JsonObject {
    JSON_RECORD(ActorSkill, JsonObject, ACTOR_SKILL_FIELDS)
};

#define ACTOR_LEARNING_SKILL_FIELDS(F)       \
    F(Int64, StartTime, "startTime")         \
    F(Int64, FinishTime, "finishTime")       \
    F(Int64, ReduceTime, "reduceTime")       \
    F(Int64, RemainTime, "remainTime")

class ActorLearningSkill : public ActorSkill {
    JSON_RECORD(ActorLearningSkill, ActorSkill, ACTOR_LEARNING_SKILL_FIELDS)
};
