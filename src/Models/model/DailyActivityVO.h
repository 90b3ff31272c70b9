#pragma once
// The daily-activity dashboard: one entry per kind of daily activity.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// `code` names the activity ("ONLINE", "ARENA", "BOUNTY", "FBZBY", "RECRUIT",
// "CULTIVATION", "RARE_MONSTER", "SOLO_HERO", "PRACTICE"). `remainTime` is a
// count-down in milliseconds.
#define DAILY_ACTIVITY_VO_FIELDS(F)      \
    F(Text, Code, "code")                \
    F(Record<ActorTaskVO>, Task, "task") \
    F(Int, CurrentCount, "currentCount") \
    F(Int, MaxCount, "maxCount")         \
    F(Int64, RemainTime, "remainTime")   \
    F(Record<MapTransmissionPointVO>, MapTransimissionPoint, "mapTransimissionPoint")

class DailyActivityVO : public JsonObject {
    JSON_RECORD(DailyActivityVO, JsonObject, DAILY_ACTIVITY_VO_FIELDS)
};

// The activities by the JSON member name.
#define DAILY_ACTIVITY_DASHBOARD_FIELDS(F) \
    F(RecordMap<DailyActivityVO>, Activities, "activities")

class DailyActivityDashboard : public JsonObject {
    JSON_RECORD(DailyActivityDashboard, JsonObject, DAILY_ACTIVITY_DASHBOARD_FIELDS)
};
