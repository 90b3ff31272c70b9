#pragma once
// Article definitions: what an article is. Only the two kinds are ever created,
// an equipment definition (article type 1) and a property definition (type 2).
// For now a definition carries what the choice of record class needs; the rest of
// its fields join these.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ARTICLE_VO_FIELDS(F)                 \
    F(Int, Id, "id")                         \
    F(Int, ArticleType, "articleType")

class ArticleVO : public JsonObject {
    JSON_RECORD_NO_CREATE(ArticleVO, JsonObject, ARTICLE_VO_FIELDS)

    // Takes the fields that a short form shares with a definition; returns itself.
    virtual ArticleVO* transformFromArticleBasicVO(ArticleBasicVO* basic);
};

class EquipmentVO : public ArticleVO {
    JSON_RECORD(EquipmentVO, ArticleVO, JSON_NO_FIELDS)
};

class PropertyVO : public ArticleVO {
    JSON_RECORD(PropertyVO, ArticleVO, JSON_NO_FIELDS)
};
