/*
 * Defines the refill result, which nests a pack beside lists and maps of texts.
 */
#include "Models/model/HpMpRefillResultVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ActorPackVO.h"

JSON_RECORD_DEFINE(HpMpRefillResultVO, HP_MP_REFILL_RESULT_VO_FIELDS)
