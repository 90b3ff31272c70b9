/*
 * Builds the monster body, its short descriptions and its drop record, each from its own field
 * list.
 */
#include "Models/model/MonsterVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/Race.h"
#include "Models/model/Skill.h"
#include "Models/model/SkillInfo.h"

JSON_RECORD_DEFINE(MonsterVO, MONSTER_VO_FIELDS)
JSON_RECORD_DEFINE(MonsterInfoVO, MONSTER_INFO_VO_FIELDS)
JSON_RECORD_DEFINE(MonsterAttributeVO, MONSTER_ATTRIBUTE_VO_FIELDS)
JSON_RECORD_DEFINE(MonsterDropping, MONSTER_DROPPING_FIELDS)
