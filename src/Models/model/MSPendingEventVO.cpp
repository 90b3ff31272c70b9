/*
 * Applies the record definition macro to the pending event's table.
 */
#include "Models/model/MSPendingEventVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/MSPlayerVO.h"

JSON_RECORD_DEFINE(MSPendingEventVO, MS_PENDING_EVENT_VO_FIELDS)
