/*
 * Defines the effect record and its single values from their tables.
 */
#include "Models/model/FightEffectVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/FightRoleStatusVO.h"

JSON_RECORD_DEFINE(FightEffectDataVO, FIGHT_EFFECT_DATA_VO_FIELDS)
JSON_RECORD_DEFINE(FightEffectVO, FIGHT_EFFECT_VO_FIELDS)
