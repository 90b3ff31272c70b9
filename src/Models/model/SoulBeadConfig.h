#pragma once
// Soul beads: the configuration of one bead, and the result of taking the daily
// soul-bead award with the bag changes it caused.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define SOUL_BEAD_CONFIG_FIELDS(F)         \
    F(Int, SoulBeadId, "soulBeadId")       \
    F(Int, UsingCost, "usingCost")         \
    F(Int, EnhanceCost, "enhanceCost")     \
    F(Int, GuaranteeCost, "guaranteeCost") \
    F(Int, SoulValue, "soulValue")         \
    F(Int, Singularity, "singularity")     \
    F(Text, Image, "image")

class SoulBeadConfig : public JsonObject {
    JSON_RECORD(SoulBeadConfig, JsonObject, SOUL_BEAD_CONFIG_FIELDS)
};

#define DAILY_SOUL_BEAD_AWARD_RESULT_FIELDS(F) \
    F(Int, Gold, "gold")                       \
    F(Record<PackArticleChangesVO>, Changes, "changes")

class DailySoulBeadAwardResult : public JsonObject {
    JSON_RECORD(DailySoulBeadAwardResult, JsonObject, DAILY_SOUL_BEAD_AWARD_RESULT_FIELDS)
};
