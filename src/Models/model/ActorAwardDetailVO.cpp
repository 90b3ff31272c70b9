/*
 * Generates the award detail's reader, including its list of owned articles.
 */
#include "Models/model/ActorAwardDetailVO.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(ActorAwardDetailVO, ACTOR_AWARD_DETAIL_VO_FIELDS)
