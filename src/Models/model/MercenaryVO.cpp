/*
 * Builds the mercenary definition record from its field list.
 */
#include "Models/model/MercenaryVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/MonsterVO.h"

JSON_RECORD_DEFINE(MercenaryVO, MERCENARY_VO_FIELDS)
