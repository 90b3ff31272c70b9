/*
 * Separates what a reward asks and gives from how far one player has come. The progress record
 * nests the reward it refers to, so both travel together.
 */
#pragma once
// A reward that the player can earn, and the player's progress on one.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define REWARD_VO_FIELDS(F)                  \
    F(Int, Id, "id")                         \
    F(Text, Code, "code")                    \
    F(Text, Processor, "processor")          \
    F(Text, Description, "description")      \
    F(Int64, StartTime, "startTime")         \
    F(Int64, EndTime, "endTime")             \
    F(Int, RequiredAmount, "requiredAmount") \
    F(Text, Confirmation, "confirmation")    \
    F(TextMap, Properties, "properties")     \
    F(Records<AcquisitionVO>, Prizes, "prizes")

class RewardVO : public JsonObject {
    JSON_RECORD(RewardVO, JsonObject, REWARD_VO_FIELDS)
};

// The goal stays in the nested reward: `requiredAmount` 10 there with `achievedAmount` 4 here
// means 4 of 10. The member `Records` is a list of texts, unlike the `Records<...>` kind used for
// prizes.
#define ACTOR_REWARD_VO_FIELDS(F)            \
    F(Record<RewardVO>, Reward, "reward")    \
    F(Int, AchievedAmount, "achievedAmount") \
    F(Texts, Records, "records")

class ActorRewardVO : public JsonObject {
    JSON_RECORD(ActorRewardVO, JsonObject, ACTOR_REWARD_VO_FIELDS)
};
