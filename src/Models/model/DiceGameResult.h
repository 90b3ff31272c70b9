#pragma once
// The state after starting, playing or ending a dice game: the throw's choice
// (1 or -1), the three dice faces, and what was won in which currency.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define DICE_GAME_RESULT_FIELDS(F)               \
    F(Int, ActorId, "actorId")                   \
    F(Int, DiceGameId, "diceGameId")             \
    F(Int64, ActorDiceGameId, "actorDiceGameId") \
    F(Int, Round, "round")                       \
    F(Int, Choice, "choice")                     \
    F(Int, Dice1, "dice1")                       \
    F(Int, Dice2, "dice2")                       \
    F(Int, Dice3, "dice3")                       \
    F(Bool, Win, "win")                          \
    F(Int, Currency, "currency")                 \
    F(Int, Amount, "amount")

class DiceGameResult : public JsonObject {
    JSON_RECORD(DiceGameResult, JsonObject, DICE_GAME_RESULT_FIELDS)
};
