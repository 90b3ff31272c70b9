/*
 * Defines the dice result record's members from its field table.
 */
#include "Models/model/DiceGameResult.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(DiceGameResult, DICE_GAME_RESULT_FIELDS)
