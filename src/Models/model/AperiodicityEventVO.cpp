#include "Models/model/AperiodicityEventVO.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(AperiodicityEventVO, APERIODICITY_EVENT_VO_FIELDS)
