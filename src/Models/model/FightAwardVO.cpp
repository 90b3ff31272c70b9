/*
 * Defines the fight award and its parts from their field tables.
 */
#include "Models/model/FightAwardVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/AcquisitionVO.h"
#include "Models/model/MercenaryVO.h"

// The awarded article takes both its number and its definition from "articleId".
JSON_RECORD_DEFINE(FightActorAward, FIGHT_ACTOR_AWARD_FIELDS)
JSON_RECORD_DEFINE(FightAwardedArticleVO, FIGHT_AWARDED_ARTICLE_VO_FIELDS)
JSON_RECORD_DEFINE(FightAwardVO, FIGHT_AWARD_VO_FIELDS)
JSON_RECORD_DEFINE(AwardValueBean, AWARD_VALUE_BEAN_FIELDS)
