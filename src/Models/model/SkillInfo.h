/*
 * Declares a four-field record naming a skill by id, name, code and level, without the study and
 * effect data of Skill.
 */
#pragma once
// The short reference to a monster's skill.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define SKILL_INFO_FIELDS(F)             \
    F(Int, Id, "id")                     \
    F(Text, Name, "name")                \
    F(Text, Code, "code")                \
    F(Int, Level, "level")

class SkillInfo : public JsonObject {
    JSON_RECORD(SkillInfo, JsonObject, SKILL_INFO_FIELDS)
};
