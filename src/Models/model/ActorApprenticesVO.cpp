/*
 * Generates destructors and JSON readers for the relation records, which nest: the lists hold
 * relations, and a relation holds the other player's card.
 */
#include "Models/model/ActorApprenticesVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ActorBean.h"

JSON_RECORD_DEFINE(ActorApprenticeship, ACTOR_APPRENTICESHIP_FIELDS)
JSON_RECORD_DEFINE(ActorApprenticeshipVO, ACTOR_APPRENTICESHIP_VO_FIELDS)
JSON_RECORD_DEFINE(ActorApprenticeshipAward, ACTOR_APPRENTICESHIP_AWARD_FIELDS)
JSON_RECORD_DEFINE(ActorApprenticesVO, ACTOR_APPRENTICES_VO_FIELDS)
