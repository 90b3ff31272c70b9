/*
 * Declares four integers and the rank as a nested record.
 */
#pragma once
// The state after contributing toward the player's rank.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// The key is "contribution", spelled unlike the class name; a search for one misses the other.
#define CONTRIBUTATION_VO_FIELDS(F)          \
    F(Int, Contribution, "contribution")     \
    F(Int, Parity, "parity")                 \
    F(Int, Exploit, "exploit")               \
    F(Int, UpgradeCost, "upgradeCost")       \
    F(Record<Rank>, Rank, "rank")

class ContributationVO : public JsonObject {
    JSON_RECORD(ContributationVO, JsonObject, CONTRIBUTATION_VO_FIELDS)
};
