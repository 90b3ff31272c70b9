#pragma once
// The mercenary inn: the kinds of draw, the player's state of each, the inn
// screen's data and the result of a draw.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// `id` is the draw id sent with a draw; `cdTime` in milliseconds; the cost keeps
// 64 bits. `mercenaries` is what the draw can yield.
#define INN_MERCENARY_DRAW_CONFIG_VO_FIELDS(F)     \
    F(Int, Id, "id")                               \
    F(Text, Name, "name")                          \
    F(Text, Description, "description")            \
    F(Int, DailyFreeLimit, "dailyFreeLimit")       \
    F(Int, IntervalFreeTimes, "intervalFreeTimes") \
    F(Int64, CdTime, "cdTime")                     \
    F(Int64, DrawCost, "drawCost")                 \
    F(Int, RepeatTimes, "repeatTimes")             \
    F(Records<MercenaryVO>, Mercenaries, "mercenaries")

class InnMercenaryDrawConfigVO : public JsonObject {
    JSON_RECORD(InnMercenaryDrawConfigVO, JsonObject, INN_MERCENARY_DRAW_CONFIG_VO_FIELDS)
};

// `cdRemains`: milliseconds to the next free draw.
#define ACTOR_INN_MERCENARY_DRAW_RECORD_VO_FIELDS(F)              \
    F(Int, Id, "id")                                              \
    F(Int, ActorId, "actorId")                                    \
    F(Record<InnMercenaryDrawConfigVO>, DrawConfig, "drawConfig") \
    F(Int, IntervalFreeCount, "intervalFreeCount")                \
    F(Int, DailyFreeCount, "dailyFreeCount")                      \
    F(Int64, CdRemains, "cdRemains")

class ActorInnMercenaryDrawRecordVO : public JsonObject {
    JSON_RECORD(ActorInnMercenaryDrawRecordVO, JsonObject, ACTOR_INN_MERCENARY_DRAW_RECORD_VO_FIELDS)
};

// One record per kind of draw.
#define ACTOR_INN_MERCENARY_DRAW_DASHBOARD_FIELDS(F) \
    F(Records<ActorInnMercenaryDrawRecordVO>, Records, "records")

class ActorInnMercenaryDrawDashboard : public JsonObject {
    JSON_RECORD(ActorInnMercenaryDrawDashboard, JsonObject, ACTOR_INN_MERCENARY_DRAW_DASHBOARD_FIELDS)
};

// A single draw gives `mercenary`, a multiple draw `mercenaries`.
#define INN_MERCENARY_DRAW_RESULT_FIELDS(F)                    \
    F(Record<ActorInnMercenaryDrawRecordVO>, Record, "record") \
    F(Record<ActorMercenaryVO>, Mercenary, "mercenary")        \
    F(Records<ActorMercenaryVO>, Mercenaries, "mercenaries")

class InnMercenaryDrawResult : public JsonObject {
    JSON_RECORD(InnMercenaryDrawResult, JsonObject, INN_MERCENARY_DRAW_RESULT_FIELDS)
};
