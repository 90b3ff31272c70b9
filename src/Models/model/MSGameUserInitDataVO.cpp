/*
 * Applies the record definition macro to the session and request-data tables, with their nested
 * record types included first.
 */
#include "Models/model/MSGameUserInitDataVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/MSGameUserVO.h"
#include "Models/model/MSPendingEventVO.h"
#include "Models/model/MSPlayerVO.h"

JSON_RECORD_DEFINE(MSRequestDataBean, MS_REQUEST_DATA_BEAN_FIELDS)
JSON_RECORD_DEFINE(MSGameUserInitDataVO, MS_GAME_USER_INIT_DATA_VO_FIELDS)
