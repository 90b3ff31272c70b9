/*
 * Applies the record definition macro to the role's field table.
 */
#include "Models/model/MSPlayerVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/MSServerVO.h"

JSON_RECORD_DEFINE(MSPlayerVO, MS_PLAYER_VO_FIELDS)
