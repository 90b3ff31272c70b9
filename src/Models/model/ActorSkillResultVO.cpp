#include "Models/model/ActorSkillResultVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ActorSkillVO.h"
#include "Models/model/FigureAddition.h"

JSON_RECORD_DEFINE(ActorSkillResultVO, ACTOR_SKILL_RESULT_VO_FIELDS)
