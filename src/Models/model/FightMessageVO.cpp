/*
 * Expands the record definition of the fight message from its header's field list.
 */
#include "Models/model/FightMessageVO.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(FightMessageVO, FIGHT_MESSAGE_VO_FIELDS)
