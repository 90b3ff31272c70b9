/*
 * Generates the counter's destructor and reader; null JSON leaves its fields untouched.
 */
#include "Models/model/ActivityRecordCount.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(ActivityRecordCount, ACTIVITY_RECORD_COUNT_FIELDS)
