#pragma once
// Promoting a mercenary and raising its grade: the promotion's result and an item
// that a grade rise consumes.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// `costs` by the JSON member name; `nextAttribute` holds the next step's values.
#define MERCENARY_RESULT_FIELDS(F)                      \
    F(Record<ActorMercenaryVO>, Mercenary, "mercenary") \
    F(RecordMap<Money>, Costs, "costs")                 \
    F(Record<MonsterAttributeVO>, NextAttribute, "nextAttribute")

class MercenaryResult : public JsonObject {
    JSON_RECORD(MercenaryResult, JsonObject, MERCENARY_RESULT_FIELDS)
};

// `article` is the local definition of `articleId`. No reply builds one.
#define MERCENARY_GRADE_UP_CONSUMPTION_FIELDS(F) \
    F(Int, Id, "id")                             \
    F(Int, MercenaryId, "mercenaryId")           \
    F(Int, Amount, "amount")                     \
    F(Int, ArticleId, "articleId")               \
    F(Definition, Article, "articleId")

class MercenaryGradeUpConsumption : public JsonObject {
    JSON_RECORD_NO_CREATE(MercenaryGradeUpConsumption, JsonObject, MERCENARY_GRADE_UP_CONSUMPTION_FIELDS)
};
