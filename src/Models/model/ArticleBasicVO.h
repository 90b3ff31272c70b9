#pragma once
// Short forms of articles (types 0 plain, 1 equipment, 2 property): the few fields
// that awards, lists and tiles show. For now a short form carries what the choice
// of record class needs; the rest of its fields join these.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ARTICLE_BASIC_VO_FIELDS(F)           \
    F(Int, Id, "id")                         \
    F(Int, ArticleType, "articleType")

class ArticleBasicVO : public JsonObject {
    JSON_RECORD(ArticleBasicVO, JsonObject, ARTICLE_BASIC_VO_FIELDS)

    // Takes the fields that a definition shares with a short form; returns itself.
    virtual ArticleBasicVO* transformFromArticle(ArticleVO* article);
};

class EquipmentBasicVO : public ArticleBasicVO {
    JSON_RECORD(EquipmentBasicVO, ArticleBasicVO, JSON_NO_FIELDS)
};

class PropertyBasicVO : public ArticleBasicVO {
    JSON_RECORD(PropertyBasicVO, ArticleBasicVO, JSON_NO_FIELDS)
};
