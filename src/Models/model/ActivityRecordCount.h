#pragma once
// A counter of something done on a given day.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ACTIVITY_RECORD_COUNT_FIELDS(F) \
    F(Int64, Time, "time")              \
    F(Int, Count, "count")

class ActivityRecordCount : public JsonObject {
    JSON_RECORD(ActivityRecordCount, JsonObject, ACTIVITY_RECORD_COUNT_FIELDS)
};
