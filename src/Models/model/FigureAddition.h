/*
 * Declares a figure's attributes as a record that mixes plain numbers, flags and texts with nested
 * value pairs. Each of the two records lists its fields once in a macro, and both the class here
 * and the definition in the source file expand that list, so a row added to it reaches both. The
 * classes declare fields only; adding up values over parent categories is left to the code that
 * reads the maps.
 */
#pragma once
// A figure's attribute sheet: the 46 values the server sends. The dictionaries of
// value pairs are keyed by skill-category code; a value for a code adds up the
// entries of the code and of each parent category.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// Each row gives the kind, the accessor name and the JSON key: the PercentValue row goes with the
// key "percentValue". Every row but the last ends in a backslash, so a row appended at the end
// needs one added to the row before it.
#define ADDITION_VALUE_BEAN_FIELDS(F)          \
    F(Int, Id, "id")                           \
    F(Int, Value, "value")                     \
    F(Int, PercentValue, "percentValue")       \
    F(Text, Code, "code")

// One attribute value with its percentage.
class AdditionValueBean : public JsonObject {
    // The second argument names the base class; the bean is a JsonObject in its own right, which
    // the sheet below holds both singly and as map entries.
    JSON_RECORD(AdditionValueBean, JsonObject, ADDITION_VALUE_BEAN_FIELDS)
};

// Fields that look alike differ in shape. hpMax and mpMax are single value pairs, minAttack,
// defense, criticalHit and itd are among the maps of pairs, and fitnessMax or physicalHit are bare
// numbers without a percentage. Changing a row's kind therefore changes what its callers receive.
// The keys are the server's names, so spellings such as "mutilAttack" and "physicalJouk" have to
// stay as they are: a respelled key would look up a different member of the reply.
#define FIGURE_ADDITION_FIELDS(F)                                        \
    F(Int, Hp, "hp")                                                     \
    F(Int, Mp, "mp")                                                     \
    F(Record<AdditionValueBean>, HpMax, "hpMax")                         \
    F(Record<AdditionValueBean>, MpMax, "mpMax")                         \
    F(Int, FitnessMax, "fitnessMax")                                     \
    F(RecordMap<AdditionValueBean>, MinAttack, "minAttack")              \
    F(RecordMap<AdditionValueBean>, MaxAttack, "maxAttack")              \
    F(RecordMap<AdditionValueBean>, Defense, "defense")                  \
    F(RecordMap<AdditionValueBean>, HpDamage, "hpDamage")                \
    F(RecordMap<AdditionValueBean>, MpDamage, "mpDamage")                \
    F(RecordMap<AdditionValueBean>, HpDamageRelief, "hpDamageRelief")    \
    F(RecordMap<AdditionValueBean>, MpDamageRelief, "mpDamageRelief")    \
    F(Int, PhysicalJouk, "physicalJouk")                                 \
    F(Int, MagicJouk, "magicJouk")                                       \
    F(Int, PhysicalHit, "physicalHit")                                   \
    F(Int, MagicHit, "magicHit")                                         \
    F(RecordMap<AdditionValueBean>, CriticalHit, "criticalHit")          \
    F(RecordMap<AdditionValueBean>, Itd, "itd")                          \
    F(Int, HpHeal, "hpHeal")                                             \
    F(Int, MpHeal, "mpHeal")                                             \
    F(Int, Counterattack, "counterattack")                               \
    F(Int, Speed, "speed")                                               \
    F(Int, Move, "move")                                                 \
    F(Int, MagicConsume, "magicConsume")                                 \
    F(Int, AdditionalExpRate, "additionalExpRate")                       \
    F(Int, PhysicalRebound, "physicalRebound")                           \
    F(Int, MagicRebound, "magicRebound")                                 \
    F(Int, Repel, "repel")                                               \
    F(Bool, Coma, "coma")                                                \
    F(Bool, Blessing, "blessing")                                        \
    F(Bool, Frozen, "frozen")                                            \
    F(Bool, Poison, "poison")                                            \
    F(Bool, Mash, "mash")                                                \
    F(Bool, Dead, "dead")                                                \
    F(Bool, Weak, "weak")                                                \
    F(Bool, Slaughter, "slaughter")                                      \
    F(Bool, Penalty, "penalty")                                          \
    F(Bool, Bot, "bot")                                                  \
    F(Texts, MutilAttack, "mutilAttack")                                 \
    F(TextMap, EnhancedSkill, "enhancedSkill")                           \
    F(TextMap, EnhancedSkillRate, "enhancedSkillRate")                   \
    F(Int, SkillStudyLimit, "skillStudyLimit")                           \
    F(Int, ExpRate, "expRate")                                           \
    F(Int, EntrustTaskLimit, "entrustTaskLimit")                         \
    F(Int, FeAttackRate, "feAttackRate")                                 \
    F(Int, FeDefenceRate, "feDefenceRate")

class FigureAddition : public JsonObject {
    // hpMax and mpMax are of the Record kind, whose getter gives a pointer that can be null, as
    // FightGroupVO's test of its leader shows; code that reads them needs the same test.
    JSON_RECORD(FigureAddition, JsonObject, FIGURE_ADDITION_FIELDS)
};
