#include "Models/model/ActorOnFightSkillsVO.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(ActorOnFightSkillsVO, ACTOR_ON_FIGHT_SKILLS_VO_FIELDS)
