/*
 * Defines the skill record; Attribute is included for its list of effects.
 */
#include "Models/model/Skill.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/Attribute.h"

JSON_RECORD_DEFINE(Skill, SKILL_FIELDS)
