/*
 * Defines the reply envelope from its field list, with no reading code of its own.
 */
#include "Models/model/GameServiceVO.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(GameServiceVO, GAME_SERVICE_VO_FIELDS)
