#pragma once
// The cost of appraising and reappraising an article. Nothing in the present
// system creates one.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define APPRAISAL_COST_FIELDS(F)                         \
    F(Int, Id, "id")                                     \
    F(Int, Level, "level")                               \
    F(Int, Grade, "grade")                               \
    F(Int, Cost, "cost")                                 \
    F(Int, ReappraisalMoneyCost, "reappraisalMoneyCost") \
    F(Int, ReappraisalHonorCost, "reappraisalHonorCost")

class AppraisalCost : public JsonObject {
    JSON_RECORD_NO_CREATE(AppraisalCost, JsonObject, APPRAISAL_COST_FIELDS)
};
