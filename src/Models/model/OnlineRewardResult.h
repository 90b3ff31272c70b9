#pragma once
// The result of taking the online-time reward: what the player received and the
// milliseconds until the next one (which the receiver copies into the initial
// data's count-down).

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ONLINE_REWARD_RESULT_FIELDS(F)               \
    F(Record<ActorAcquisitionVO>, Reward, "reward")  \
    F(Int64, RemainTime, "remainTime")

class OnlineRewardResult : public JsonObject {
    JSON_RECORD(OnlineRewardResult, JsonObject, ONLINE_REWARD_RESULT_FIELDS)
};
