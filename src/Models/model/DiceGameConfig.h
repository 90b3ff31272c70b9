#pragma once
// The dice game: its definitions with their round steps, and the player's
// dashboard. Currency fields hold currency codes.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define DICE_GAME_ROUND_FIELDS(F)            \
    F(Int, Id, "id")                         \
    F(Int, DiceGameId, "diceGameId")         \
    F(Int, Round, "round")                   \
    F(Int, RebateRate, "rebateRate")         \
    F(Int, RewardCurrency, "rewardCurrency") \
    F(Int, RewardAmount, "rewardAmount")

class DiceGameRound : public JsonObject {
    JSON_RECORD(DiceGameRound, JsonObject, DICE_GAME_ROUND_FIELDS)
};

// `rounds` by round number in decimal; `count` is overwritten by the dice screen
// with the dashboard's count for the game.
#define DICE_GAME_CONFIG_FIELDS(F)                \
    F(Int, Id, "id")                              \
    F(Text, Name, "name")                         \
    F(Int, Cost, "cost")                          \
    F(Int, CostCurrency, "costCurrency")          \
    F(Int, FreeTimes, "freeTimes")                \
    F(RecordMap<DiceGameRound>, Rounds, "rounds") \
    F(Int, Count, "count")

class DiceGameConfig : public JsonObject {
    JSON_RECORD(DiceGameConfig, JsonObject, DICE_GAME_CONFIG_FIELDS)
};

// Games and their counts (texts) under the same keys, decimal numbers from 1.
#define ACTOR_DICE_GAME_DASHBOARD_FIELDS(F)            \
    F(RecordMap<DiceGameConfig>, DiceGame, "diceGame") \
    F(TextMap, Counts, "counts")

class ActorDiceGameDashboard : public JsonObject {
    JSON_RECORD(ActorDiceGameDashboard, JsonObject, ACTOR_DICE_GAME_DASHBOARD_FIELDS)
};
