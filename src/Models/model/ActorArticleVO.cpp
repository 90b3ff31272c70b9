#include "Models/model/ActorArticleVO.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(ActorArticleVO, ACTOR_ARTICLE_VO_FIELDS)
JSON_RECORD_DEFINE(ActorEquipmentVO, JSON_NO_FIELDS)
JSON_RECORD_DEFINE(ActorPropertyVO, JSON_NO_FIELDS)
