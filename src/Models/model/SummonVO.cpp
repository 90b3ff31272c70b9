/*
 * Applies the record definition macro to the field list of the summon rule.
 */
#include "Models/model/SummonVO.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(SummonVO, SUMMON_VO_FIELDS)
