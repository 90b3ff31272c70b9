/*
 * Applies JSON_RECORD_DEFINE to the field lists of the task definition, its goals and its awards,
 * and includes headers for the record types those lists name beside it.
 */
#include "Models/model/TaskVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ArticleInfoVO.h"
#include "Models/model/DialogLineVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/Rank.h"
#include "Models/model/Realm.h"

JSON_RECORD_DEFINE(TaskVO, TASK_VO_FIELDS)
JSON_RECORD_DEFINE(TaskMonsterVO, TASK_MONSTER_VO_FIELDS)
JSON_RECORD_DEFINE(TaskArticleVO, TASK_ARTICLE_VO_FIELDS)
JSON_RECORD_DEFINE(TaskAwardVO, TASK_AWARD_VO_FIELDS)
JSON_RECORD_DEFINE(RandomTaskAwardRule, RANDOM_TASK_AWARD_RULE_FIELDS)
JSON_RECORD_DEFINE(TaskAwardsVO, TASK_AWARDS_VO_FIELDS)
