#include "Models/model/ActorPosition.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(ActorPosition, ACTOR_POSITION_FIELDS)
