/*
 * Defines the BaseInfo pair from the field list in its header.
 */
#include "Models/model/BaseInfo.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(BaseInfo, BASE_INFO_FIELDS)
