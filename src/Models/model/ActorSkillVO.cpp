#include "Models/model/ActorSkillVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/SkillVO.h"

JSON_RECORD_DEFINE(ActorSkillVO, ACTOR_SKILL_VO_FIELDS)
JSON_RECORD_DEFINE(ActorLearningSkillVO, ACTOR_LEARNING_SKILL_VO_FIELDS)
