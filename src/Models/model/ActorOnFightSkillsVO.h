#pragma once
// The leading actor's battle set; the lists hold the values as read, as texts.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ACTOR_ON_FIGHT_SKILLS_VO_FIELDS(F)           \
    F(Int, ActorId, "actorId")                       \
    F(Int, DefaultSkill, "defaultSkill")             \
    F(Texts, ActiveSkills, "activeSkills")           \
    F(Texts, PassiveSkills, "passiveSkills")         \
    F(Texts, UltSkills, "ultSkills")

class ActorOnFightSkillsVO : public JsonObject {
    JSON_RECORD(ActorOnFightSkillsVO, JsonObject, ACTOR_ON_FIGHT_SKILLS_VO_FIELDS)
};
