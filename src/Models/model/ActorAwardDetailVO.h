#pragma once
// What a redeemed award gave: `articles` are owned articles, each an equipment or
// a property by its local definition (a missing or non-array member gives none).

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ACTOR_AWARD_DETAIL_VO_FIELDS(F)    \
    F(Int64, Id, "id")                     \
    F(Int64, AwardId, "awardId")           \
    F(Int, TargetType, "targetType")       \
    F(Int, TargetId, "targetId")           \
    F(ActorArticles, Articles, "articles") \
    F(Int, AwardAmount, "awardAmount")

class ActorAwardDetailVO : public JsonObject {
    JSON_RECORD(ActorAwardDetailVO, JsonObject, ACTOR_AWARD_DETAIL_VO_FIELDS)
};
