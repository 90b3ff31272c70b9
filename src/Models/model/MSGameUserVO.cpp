/*
 * Applies the record definition macro to the account's field table.
 */
#include "Models/model/MSGameUserVO.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(MSGameUserVO, MS_GAME_USER_VO_FIELDS)
