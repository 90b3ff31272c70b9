#pragma once
// Monsters: a monster body (a fighting figure with its race, values, skills and
// pictures, whose figure keys are read before its own), the short descriptions of
// a monster, and a monster's drop.

#include "Models/JsonRecord.h"
#include "Models/model/FigureVO.h"
#include "Models/model/ModelForward.h"

// `feCode` is the five-element code.
#define MONSTER_VO_FIELDS(F)             \
    F(Text, Name, "name")                \
    F(Text, Code, "code")                \
    F(Int, Type, "type")                 \
    F(Record<Race>, Race, "race")        \
    F(Int, Level, "level")               \
    F(Int, Grade, "grade")               \
    F(Int, AttackType, "attackType")     \
    F(Int, Rate, "rate")                 \
    F(Int, MinMagic, "minMagic")         \
    F(Int, MaxMagic, "maxMagic")         \
    F(Int, MagicDefense, "magicDefense") \
    F(Int, MagicJouk, "magicJouk")       \
    F(Int, MagicHit, "magicHit")         \
    F(Int, CriticalHit, "criticalHit")   \
    F(Int, Itd, "itd")                   \
    F(Int, Speed, "speed")               \
    F(Int, Move, "move")                 \
    F(Text, Resource, "resource")        \
    F(Text, Image, "image")              \
    F(Records<Skill>, Skills, "skills")  \
    F(Text, FeCode, "feCode")

class MonsterVO : public FigureVO {
    JSON_RECORD(MonsterVO, FigureVO, MONSTER_VO_FIELDS)
};

#define MONSTER_INFO_VO_FIELDS(F) \
    F(Int, Id, "id")              \
    F(Text, Name, "name")         \
    F(Int, Level, "level")

class MonsterInfoVO : public JsonObject {
    JSON_RECORD(MonsterInfoVO, JsonObject, MONSTER_INFO_VO_FIELDS)
};

// The values of a body after a promotion.
#define MONSTER_ATTRIBUTE_VO_FIELDS(F) \
    F(Int, Hp, "hp")                   \
    F(Int, Mp, "mp")                   \
    F(Int, MinAttack, "minAttack")     \
    F(Int, MaxAttack, "maxAttack")     \
    F(Int, Defence, "defence")         \
    F(Records<SkillInfo>, Skills, "skills")

class MonsterAttributeVO : public JsonObject {
    JSON_RECORD(MonsterAttributeVO, JsonObject, MONSTER_ATTRIBUTE_VO_FIELDS)
};

// An item a monster can drop; `article` is the local definition of `articleId`.
#define MONSTER_DROPPING_FIELDS(F)      \
    F(Int, Id, "id")                    \
    F(Int, MonsterId, "monsterId")      \
    F(Int, ArticleId, "articleId")      \
    F(Definition, Article, "articleId") \
    F(Int, Probability, "probability")

class MonsterDropping : public JsonObject {
    JSON_RECORD(MonsterDropping, JsonObject, MONSTER_DROPPING_FIELDS)
};
