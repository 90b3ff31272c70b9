#pragma once
// A daily check-in award table for a level band, and one award of it. No reply
// fills them; the table has no reader of its own.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// `dailyCheckAwardId` is the id of the owning table; `targetType` as in an
// acquisition.
#define DAILY_CHECKIN_AWARD_ITEM_FIELDS(F)          \
    F(Int, Id, "id")                                \
    F(Int, DailyCheckAwardId, "dailyCheckAwardId")  \
    F(Int, DayCount, "dayCount")                    \
    F(Int, TargetType, "targetType")                \
    F(Int, TargetId, "targetId")                    \
    F(Int, Amount, "amount")                        \
    F(Text, Image, "image")                         \
    F(Text, Description, "description")

class DailyCheckinAwardItem : public JsonObject {
    JSON_RECORD(DailyCheckinAwardItem, JsonObject, DAILY_CHECKIN_AWARD_ITEM_FIELDS)
};

#define DAILY_CHECKIN_AWARD_CONFIG_FIELDS(F)        \
    F(Int, Id, "id")                                \
    F(Int, ActorLevel, "actorLevel")                \
    F(Records<DailyCheckinAwardItem>, Items, "items")

class DailyCheckinAwardConfig : public JsonObject {
    JSON_RECORD_NO_CREATE(DailyCheckinAwardConfig, JsonObject, DAILY_CHECKIN_AWARD_CONFIG_FIELDS)
};
