#include "Models/model/ActorLevel.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(ActorLevel, ACTOR_LEVEL_FIELDS)
JSON_RECORD_DEFINE(ActorLevelVO, ACTOR_LEVEL_VO_FIELDS)
