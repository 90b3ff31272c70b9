/*
 * Defines the members of the dice round, game and dashboard records.
 */
#include "Models/model/DiceGameConfig.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(DiceGameRound, DICE_GAME_ROUND_FIELDS)
JSON_RECORD_DEFINE(DiceGameConfig, DICE_GAME_CONFIG_FIELDS)
JSON_RECORD_DEFINE(ActorDiceGameDashboard, ACTOR_DICE_GAME_DASHBOARD_FIELDS)
