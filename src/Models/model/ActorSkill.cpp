#include "Models/model/ActorSkill.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/Skill.h"

JSON_RECORD_DEFINE(ActorSkill, ACTOR_SKILL_FIELDS)
JSON_RECORD_DEFINE(ActorLearningSkill, ACTOR_LEARNING_SKILL_FIELDS)
