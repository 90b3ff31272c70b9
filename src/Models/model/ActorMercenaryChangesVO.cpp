#include "Models/model/ActorMercenaryChangesVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ActorMercenaryVO.h"

JSON_RECORD_DEFINE(ActorMercenaryChangesVO, ACTOR_MERCENARY_CHANGES_VO_FIELDS)
