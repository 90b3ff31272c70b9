/*
 * Defines the attack notice record, whose monsters field is one nested record, not a list.
 */
#include "Models/model/FightNoticeVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/MapInfoVO.h"

JSON_RECORD_DEFINE(FightNoticeVO, FIGHT_NOTICE_VO_FIELDS)
