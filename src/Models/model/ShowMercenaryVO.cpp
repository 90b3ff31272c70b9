/*
 * Defines the shown mercenary record from its header's field list.
 */
#include "Models/model/ShowMercenaryVO.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(ShowMercenaryVO, SHOW_MERCENARY_VO_FIELDS)
