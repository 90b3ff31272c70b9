#pragma once
// The base values of a figure at one level of one profession, from which the
// player's attribute totals start; and a bare level with its experience. Both
// experiences are 64-bit.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ACTOR_LEVEL_FIELDS(F)                          \
    F(Int, Level, "level")                             \
    F(Int, ProfessionId, "professionId")               \
    F(Int, Hp, "hp")                                   \
    F(Int, Mp, "mp")                                   \
    F(Int, MinMelee, "minMelee")                       \
    F(Int, MaxMelee, "maxMelee")                       \
    F(Int, MinRemote, "minRemote")                     \
    F(Int, MaxRemote, "maxRemote")                     \
    F(Int, MinMagic, "minMagic")                       \
    F(Int, MaxMagic, "maxMagic")                       \
    F(Int, PhysicalDefense, "physicalDefense")         \
    F(Int, MagicDefense, "magicDefense")               \
    F(Int, PhysicalJouk, "physicalJouk")               \
    F(Int, MagicJouk, "magicJouk")                     \
    F(Int, PhysicalHit, "physicalHit")                 \
    F(Int, MagicHit, "magicHit")                       \
    F(Int, CriticalHit, "criticalHit")                 \
    F(Int, Itd, "itd")                                 \
    F(Int, HpHeal, "hpHeal")                           \
    F(Int, MpHeal, "mpHeal")                           \
    F(Int, Counterattack, "counterattack")             \
    F(Int, Speed, "speed")                             \
    F(Int, Move, "move")                               \
    F(Int, Rate, "rate")                               \
    F(Int, MaxHonor, "maxHonor")                       \
    F(Int, Fitness, "fitness")                         \
    F(Int, FitnessRecoveryRate, "fitnessRecoveryRate") \
    F(Int64, Exp, "exp")

class ActorLevel : public JsonObject {
    JSON_RECORD(ActorLevel, JsonObject, ACTOR_LEVEL_FIELDS)
};

#define ACTOR_LEVEL_VO_FIELDS(F) \
    F(Int, Level, "level")       \
    F(Int64, Exp, "exp")

class ActorLevelVO : public JsonObject {
    JSON_RECORD(ActorLevelVO, JsonObject, ACTOR_LEVEL_VO_FIELDS)
};
