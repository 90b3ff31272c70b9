#pragma once
// The result of a study action: the skill being studied, the changed skills and the
// leading actor's attribute additions after the change.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ACTOR_SKILL_RESULT_VO_FIELDS(F)                              \
    F(Record<ActorLearningSkillVO>, LearningSkill, "learningSkill")  \
    F(Records<ActorSkillVO>, Skills, "skills")                       \
    F(Record<FigureAddition>, Addition, "addition")

class ActorSkillResultVO : public JsonObject {
    JSON_RECORD(ActorSkillResultVO, JsonObject, ACTOR_SKILL_RESULT_VO_FIELDS)
};
