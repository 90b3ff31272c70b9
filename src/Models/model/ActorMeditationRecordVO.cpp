#include "Models/model/ActorMeditationRecordVO.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(ActorMeditationRecordVO, ACTOR_MEDITATION_RECORD_VO_FIELDS)
