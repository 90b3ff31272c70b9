/*
 * Declares a skill level as one flat record, with two nested parts: `depends` as a map of texts
 * and `effects` as a list of Attribute records. The single field list ties each member to its JSON
 * key, so adding a field means adding one line there. `StudyTime` is the only Int64 among the
 * numbers.
 */
#pragma once
// The full definition of one level of a skill: presentation, study and auto-play
// values. Skill types: 0 default, 1 active, 2 passive, 3 ultimate.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// "depends" maps each member name to its value as text.
#define SKILL_FIELDS(F)                                  \
    F(Int, Id, "id")                                     \
    F(Text, Name, "name")                                \
    F(Text, Code, "code")                                \
    F(Text, Description, "description")                  \
    F(Int, CategoryId, "categoryId")                     \
    F(Int, GroupId, "groupId")                           \
    F(Int, Priority, "priority")                         \
    F(Int, Level, "level")                               \
    F(Int, Type, "type")                                 \
    F(Int, TriggerTime, "triggerTime")                   \
    F(Int, Target, "target")                             \
    F(Int, HitObject, "hitObject")                       \
    F(Int, Range, "range")                               \
    F(Int, MaxHits, "maxHits")                           \
    F(Int, MinActorLevel, "minActorLevel")               \
    F(TextMap, Depends, "depends")                       \
    F(Int, StudyCost, "studyCost")                       \
    F(Int64, StudyTime, "studyTime")                     \
    F(Text, Condition, "condition")                      \
    F(Text, Consume, "consume")                          \
    F(Text, Icon, "icon")                                \
    F(Text, Button, "button")                            \
    F(Text, SfxAttack, "sfxAttack")                      \
    F(Text, SfxHit, "sfxHit")                            \
    F(Text, Sound, "sound")                              \
    F(Text, Tip, "tip")                                  \
    F(Int, EffectDirenction, "effectDirenction")         \
    F(Int, TargetRace, "targetRace")                     \
    F(Records<Attribute>, Effects, "effects")            \
    F(Text, CategoryCode, "categoryCode")                \
    F(Bool, IsStudy, "isStudy")                          \
    F(Text, StudyDesc, "studyDesc")                      \
    F(Text, UnEableReason, "unEableReason")              \
    F(Int, Status, "status")                             \
    F(Int, Profession, "profession")                     \
    F(Int, AiSkillType, "aiSkillType")                   \
    F(Int, AiDistance, "aiDistance")                     \
    F(Int, AiCooldown, "aiCooldown")                     \
    F(Int, AiTimes, "aiTimes")                           \
    F(Int, AiWeight, "aiWeight")

// The quoted keys are matched as written, including the spellings "effectDirenction" and
// "unEableReason"; correcting one in the list alone would make it look for a different JSON
// member. The member name beside it forms the accessor names, so renaming that affects callers
// instead. `depends` has another shape in SkillVO, which reads it as an array of arrays, so the
// two classes cannot share JSON for that member.
class Skill : public JsonObject {
    JSON_RECORD(Skill, JsonObject, SKILL_FIELDS)
};
