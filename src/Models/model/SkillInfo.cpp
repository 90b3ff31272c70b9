/*
 * Defines the skill reference record from its header's field list.
 */
#include "Models/model/SkillInfo.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(SkillInfo, SKILL_INFO_FIELDS)
