/*
 * Applies the record definition macro to the server list's table.
 */
#include "Models/model/MSServerListVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/MSServerVO.h"

JSON_RECORD_DEFINE(MSServerListVO, MS_SERVER_LIST_VO_FIELDS)
