/*
 * Generates the destructors and JSON readers of the achievement records from their field tables.
 */
#include "Models/model/AchievementVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/Title.h"

JSON_RECORD_DEFINE(AchievementCategoryVO, ACHIEVEMENT_CATEGORY_VO_FIELDS)
JSON_RECORD_DEFINE(AchievementVO, ACHIEVEMENT_VO_FIELDS)
JSON_RECORD_DEFINE(ActorAchievementVO, ACTOR_ACHIEVEMENT_VO_FIELDS)
