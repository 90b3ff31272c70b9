#pragma once
// The monthly sign-in dashboard: the rewards that the screen lays out, and what
// this sign-in gave the player (none when nothing was given).

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ACTOR_SIGN_IN_REWARD_DASHBOARD_FIELDS(F)          \
    F(Records<AcquisitionVO>, RewardMatrix, "rewardMatrix") \
    F(Int, RewardDay, "rewardDay")                        \
    F(Int, Month, "month")                                \
    F(Record<ActorAcquisitionVO>, Rewards, "rewards")

class ActorSignInRewardDashboard : public JsonObject {
    JSON_RECORD(ActorSignInRewardDashboard, JsonObject, ACTOR_SIGN_IN_REWARD_DASHBOARD_FIELDS)
};
