#pragma once
// A monster body: a fighting figure with its race, values, skills and pictures.
// The figure's keys are read before its own.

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
