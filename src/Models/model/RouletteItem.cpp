/*
 * Defines the four roulette records; ActorAwardDetailVO is included for the award nested in a
 * spin's result.
 */
#include "Models/model/RouletteItem.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ActorAwardDetailVO.h"

JSON_RECORD_DEFINE(RouletteItem, ROULETTE_ITEM_FIELDS)
JSON_RECORD_DEFINE(RouletteConfig, ROULETTE_CONFIG_FIELDS)
JSON_RECORD_DEFINE(ActorRouletteRecordVO, ACTOR_ROULETTE_RECORD_VO_FIELDS)
JSON_RECORD_DEFINE(ActorRouletteResultVO, ACTOR_ROULETTE_RESULT_VO_FIELDS)
