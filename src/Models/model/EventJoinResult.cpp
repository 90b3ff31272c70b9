/*
 * Defines both event join results from their separate field tables.
 */
#include "Models/model/EventJoinResult.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(BREventResult, BR_EVENT_RESULT_FIELDS)
JSON_RECORD_DEFINE(TransitEventResult, TRANSIT_EVENT_RESULT_FIELDS)
