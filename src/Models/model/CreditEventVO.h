#pragma once
// The credit (points) events of the challenge screen, kept there by code ("CLAN",
// "ACTOR"): what earns credit, the prize steps by credit and the prizes by
// ranking; and the winners of a past event.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define CREDIT_EVENT_ACTIVITY_VO_FIELDS(F)  \
    F(Text, Code, "code")                   \
    F(Text, Description, "description")     \
    F(Int, Credit, "credit")

class CreditEventActivityVO : public JsonObject {
    JSON_RECORD(CreditEventActivityVO, JsonObject, CREDIT_EVENT_ACTIVITY_VO_FIELDS)
};

#define CREDIT_EVENT_PRIZE_VO_FIELDS(F)       \
    F(Record<AcquisitionVO>, Prize, "prize")  \
    F(Bool, Achieved, "achieved")

class CreditEventPrizeVO : public JsonObject {
    JSON_RECORD(CreditEventPrizeVO, JsonObject, CREDIT_EVENT_PRIZE_VO_FIELDS)
};

// `remainTime` in milliseconds; `credit` is the player's own. `creditPrizes` maps
// a credit in decimal to its prize steps, `rankingPrizes` a ranking to its prizes;
// an entry whose value is not a list is left out.
#define CREDIT_EVENT_VO_FIELDS(F)                                        \
    F(Int, Id, "id")                                                     \
    F(Text, Code, "code")                                                \
    F(Text, Name, "name")                                                \
    F(Text, Image, "image")                                              \
    F(Text, Info, "info")                                                \
    F(Int64, RemainTime, "remainTime")                                   \
    F(Bool, Active, "active")                                            \
    F(Int, Credit, "credit")                                             \
    F(Records<CreditEventActivityVO>, Activities, "activities")          \
    F(RecordListMap<CreditEventPrizeVO>, CreditPrizes, "creditPrizes")   \
    F(RecordListMap<AcquisitionVO>, RankingPrizes, "rankingPrizes")

class CreditEventVO : public JsonObject {
    JSON_RECORD(CreditEventVO, JsonObject, CREDIT_EVENT_VO_FIELDS)
};

#define CREDIT_EVENT_WINNER_LIST_VO_FIELDS(F) \
    F(Int, EventId, "eventId")                \
    F(Int64, StartTime, "startTime")          \
    F(Int64, EndTime, "endTime")              \
    F(Records<BaseInfo>, List, "list")

class CreditEventWinnerListVO : public JsonObject {
    JSON_RECORD(CreditEventWinnerListVO, JsonObject, CREDIT_EVENT_WINNER_LIST_VO_FIELDS)
};
