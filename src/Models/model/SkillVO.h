#pragma once
// The definition of one level of a skill as the skill screens list it.
//
// `Depends` holds the study requirements, one array of texts each: the code of a
// skill the player must have learned, a second value the game does not read, and
// the lowest level of that learned skill. It is read last, and only from an array
// (a missing member giving none): a "depends" of another kind leaves it as it was.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define SKILL_VO_FIELDS(F)                           \
    F(Int, Id, "id")                                 \
    F(Text, Name, "name")                            \
    F(Text, Code, "code")                            \
    F(Text, Description, "description")              \
    F(Int, Category, "category")                     \
    F(Text, CategoryCode, "categoryCode")            \
    F(Int, Level, "level")                           \
    F(Int, Type, "type")                             \
    F(Int, MinActorLevel, "minActorLevel")           \
    F(ArrayNotRead, Depends, "depends")              \
    F(Int, StudyCost, "studyCost")                   \
    F(Int64, StudyTime, "studyTime")                 \
    F(Text, Condition, "condition")                  \
    F(Text, Icon, "icon")                            \
    F(Text, Button, "button")                        \
    F(Int, Profession, "profession")                 \
    F(Int, AiCooldown, "aiCooldown")                 \
    F(Text, Consume, "consume")

class SkillVO : public JsonObject {
    JSON_RECORD(SkillVO, JsonObject, SKILL_VO_FIELDS)
};
