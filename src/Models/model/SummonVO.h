#pragma once
// A summon rule. No reply builds one; it reads its keys all the same.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define SUMMON_VO_FIELDS(F)              \
    F(Text, MonsterCode, "monsterCode")  \
    F(Int, MonsterLevel, "monsterLevel") \
    F(Int, Duration, "duration")         \
    F(Int, MaxSummons, "maxSummons")

class SummonVO : public JsonObject {
    JSON_RECORD_NO_CREATE(SummonVO, JsonObject, SUMMON_VO_FIELDS)
};
