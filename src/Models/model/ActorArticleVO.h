#pragma once
// Owned articles: one item that a player holds, an equipment piece or a stack of a
// property. `id` is the owned item's own id, `articleId` that of its definition.
// For now an owned article carries what the choice of record class needs; the rest
// of its fields join these.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ACTOR_ARTICLE_VO_FIELDS(F)           \
    F(Int, Id, "id")                         \
    F(Int, ArticleId, "articleId")

class ActorArticleVO : public JsonObject {
    JSON_RECORD_NO_CREATE(ActorArticleVO, JsonObject, ACTOR_ARTICLE_VO_FIELDS)
};

class ActorEquipmentVO : public ActorArticleVO {
    JSON_RECORD(ActorEquipmentVO, ActorArticleVO, JSON_NO_FIELDS)
};

class ActorPropertyVO : public ActorArticleVO {
    JSON_RECORD(ActorPropertyVO, ActorArticleVO, JSON_NO_FIELDS)
};
