#include "Models/model/MonsterVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/Race.h"
#include "Models/model/Skill.h"

JSON_RECORD_DEFINE(MonsterVO, MONSTER_VO_FIELDS)
