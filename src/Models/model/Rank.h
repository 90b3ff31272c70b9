/*
 * Declares one rank as a flat record, with the name as its only text and integers for the rest.
 */
#pragma once
// A military rank of the player, with its allowances.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// The second argument names the member and the quoted text is its JSON key, so `CurExploit` and
// `Exploit` are separate values read from separate keys.
#define RANK_FIELDS(F)                                       \
    F(Int, Id, "id")                                         \
    F(Text, Name, "name")                                    \
    F(Int, Exploit, "exploit")                               \
    F(Int, Salary, "salary")                                 \
    F(Int, Contribution, "contribution")                     \
    F(Int, UpgradeCost, "upgradeCost")                       \
    F(Int, CurExploit, "curExploit")                         \
    F(Int, HonorRate, "honorRate")                           \
    F(Int, FollowLimit, "followLimit")                       \
    F(Int, SkipFightPlaybackTimes, "skipFightPlaybackTimes") \
    F(Int, FitnessPurchaseTimes, "fitnessPurchaseTimes")

class Rank : public JsonObject {
    JSON_RECORD(Rank, JsonObject, RANK_FIELDS)
};
