#include "Models/model/ActorTaskVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/MapTransmissionPointVO.h"
#include "Models/model/NPCVO.h"
#include "Models/model/TaskVO.h"

JSON_RECORD_DEFINE(ActorTaskVO, ACTOR_TASK_VO_FIELDS)
JSON_RECORD_DEFINE(ActorTaskMonsterVO, ACTOR_TASK_MONSTER_VO_FIELDS)
JSON_RECORD_DEFINE(ActorTaskArticleVO, ACTOR_TASK_ARTICLE_VO_FIELDS)
JSON_RECORD_DEFINE(ActorTaskActivityVO, ACTOR_TASK_ACTIVITY_VO_FIELDS)
JSON_RECORD_DEFINE(ActorTaskNPCVO, ACTOR_TASK_NPC_VO_FIELDS)
