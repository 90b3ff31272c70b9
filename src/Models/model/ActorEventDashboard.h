#pragma once
// The timed events: the definition of each, the player's state in one, and the
// dashboard that holds the definitions by event code and the schedule.
//
// The schedule maps a start time in milliseconds (decimal text) to the events that
// start then, each by its event code (the code under which `events` holds its
// definition). The timed-events screen ends an entry at its start plus the
// definition's `enterPeriod`.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// `schedule` is the schedule as text, `award` the award described as text; times
// and periods in milliseconds.
#define EVENT_VO_FIELDS(F)                    \
    F(Int, Id, "id")                          \
    F(Text, Code, "code")                     \
    F(Text, Name, "name")                     \
    F(Text, Image, "image")                   \
    F(Text, Description, "description")       \
    F(Text, Award, "award")                   \
    F(Int, GroupStatus, "groupStatus")        \
    F(Int, RepeatType, "repeatType")          \
    F(Text, Schedule, "schedule")             \
    F(Int64, PrepareTime, "prepareTime")      \
    F(Int64, EventPeriod, "eventPeriod")      \
    F(Int64, EnterPeriod, "enterPeriod")      \
    F(Int, MaxTimes, "maxTimes")              \
    F(Int, MinActorLevel, "minActorLevel")    \
    F(Int, Status, "status")

class EventVO : public JsonObject {
    JSON_RECORD(EventVO, JsonObject, EVENT_VO_FIELDS)
};

#define ACTOR_EVENT_VO_FIELDS(F)         \
    F(Text, EventCode, "eventCode")      \
    F(Int, EnterCount, "enterCount")     \
    F(Int, EventStatus, "eventStatus")   \
    F(Int, GoldCost, "goldCost")

class ActorEventVO : public JsonObject {
    JSON_RECORD(ActorEventVO, JsonObject, ACTOR_EVENT_VO_FIELDS)
};

// A schedule entry whose value gives no dictionary is left out.
#define ACTOR_EVENT_DASHBOARD_FIELDS(F)                  \
    F(RecordMap<EventVO>, Events, "events")              \
    F(NestedRecordMap<ActorEventVO>, Schedule, "schedule")

class ActorEventDashboard : public JsonObject {
    JSON_RECORD(ActorEventDashboard, JsonObject, ACTOR_EVENT_DASHBOARD_FIELDS)
};
