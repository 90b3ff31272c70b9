/*
 * Defines the cultivation step from the field list in its header.
 */
#include "Models/model/CultivationVO.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(CultivationVO, CULTIVATION_VO_FIELDS)
