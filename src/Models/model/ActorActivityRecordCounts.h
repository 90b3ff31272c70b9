/*
 * Declares a record that ties a player's id to two daily counters.
 */
#pragma once
// A player's daily counters.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// Each counter is a nested record with its own time and count, so the two can refer to different
// days.
#define ACTOR_ACTIVITY_RECORD_COUNTS_FIELDS(F)                                     \
    F(Int, ActorId, "actorId")                                                     \
    F(Record<ActivityRecordCount>, DailyReappraisalCount, "dailyReappraisalCount") \
    F(Record<ActivityRecordCount>, DailyCompoundCount, "dailyCompoundCount")

class ActorActivityRecordCounts : public JsonObject {
    JSON_RECORD(ActorActivityRecordCounts, JsonObject, ACTOR_ACTIVITY_RECORD_COUNTS_FIELDS)
};
