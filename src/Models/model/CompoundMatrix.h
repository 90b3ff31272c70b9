/*
 * Declares two records, each through its own field list. The result holds a whole table row next
 * to its own totals, so a reader of a result reaches costs and chances through that row.
 */
#pragma once
// One row of the compound table, and the result of a compound attempt. No request
// of the present command set yields them.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// `profession` is a single profession id; `cmpdLevel` the compound level.
#define COMPOUND_MATRIX_FIELDS(F)                        \
    F(Int, Id, "id")                                     \
    F(Int, Profession, "profession")                     \
    F(Int, Type, "type")                                 \
    F(Int, Grade, "grade")                               \
    F(Int, EquipLevel, "equipLevel")                     \
    F(Int, CmpdLevel, "cmpdLevel")                       \
    F(Int, AttackValue, "attackValue")                   \
    F(Int, DefenceValue, "defenceValue")                 \
    F(Int, HpValue, "hpValue")                           \
    F(Int, NextAttackValue, "nextAttackValue")           \
    F(Int, NextDefenceValue, "nextDefenceValue")         \
    F(Int, NextHpValue, "nextHpValue")                   \
    F(Int64, SpiritValue, "spiritValue")                 \
    F(Float, Probability, "probability")                 \
    F(Int, CmpdCost, "cmpdCost")                         \
    F(Int, GuaranteeCost, "guaranteeCost")               \
    F(Float, DirectProbability, "directProbability")     \
    F(Int, DirectCmpdCost, "directCmpdCost")             \
    F(Int, DirectGuaranteeCost, "directGuaranteeCost")   \
    F(Int64, DirectMinSpirit, "directMinSpirit")         \
    F(Int64, DirectMaxSpirit, "directMaxSpirit")         \
    F(Int64, DirectMinSpiritLost, "directMinSpiritLost") \
    F(Int64, DirectMaxSpiritLost, "directMaxSpiritLost")

// Costs are 32-bit fields, but the spirit amounts are Int64 and the two probabilities Float; keep
// those widths in code that takes them, or large amounts are cut and fractions lost.
class CompoundMatrix : public JsonObject {
    JSON_RECORD(CompoundMatrix, JsonObject, COMPOUND_MATRIX_FIELDS)
};

// `compound` is a nested record, not an id. Every line of the list but the last must end in a
// backslash, or the macro stops early and later fields drop out of it.
#define COMPOUND_RESULT_VO_FIELDS(F) \
    F(Int64, Energy, "energy")       \
    F(Int64, Soul, "soul")           \
    F(Bool, Success, "success")      \
    F(Record<CompoundMatrix>, Compound, "compound")

// Stands below CompoundMatrix, whose full type is therefore known here.
class CompoundResultVO : public JsonObject {
    JSON_RECORD(CompoundResultVO, JsonObject, COMPOUND_RESULT_VO_FIELDS)
};
