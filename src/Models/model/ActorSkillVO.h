#pragma once
// An entry of a skill list: the level the player has (none when not learned), the
// next level (the first one for a skill not learned yet; none at the top level) and
// whether it is set for battle; and an entry being studied, with its times.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ACTOR_SKILL_VO_FIELDS(F)                     \
    F(Int, Id, "id")                                 \
    F(Record<SkillVO>, Skill, "skill")               \
    F(Record<SkillVO>, NextSkill, "nextSkill")       \
    F(Bool, OnFight, "onFight")

class ActorSkillVO : public JsonObject {
    JSON_RECORD(ActorSkillVO, JsonObject, ACTOR_SKILL_VO_FIELDS)
};

#define ACTOR_LEARNING_SKILL_VO_FIELDS(F)    \
    F(Int64, StartTime, "startTime")         \
    F(Int64, FinishTime, "finishTime")       \
    F(Int64, ReduceTime, "reduceTime")       \
    F(Int64, RemainTime, "remainTime")

class ActorLearningSkillVO : public ActorSkillVO {
    JSON_RECORD(ActorLearningSkillVO, ActorSkillVO, ACTOR_LEARNING_SKILL_VO_FIELDS)
};
