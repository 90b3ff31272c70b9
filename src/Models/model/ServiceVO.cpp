/*
 * Defines the reply envelope and the error record nested in it.
 */
#include "Models/model/ServiceVO.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(ServiceErrorVO, SERVICE_ERROR_VO_FIELDS)
JSON_RECORD_DEFINE(ServiceVO, SERVICE_VO_FIELDS)
