#pragma once
// An article id with a count, and the article's local definition (none when the
// local database does not know the id).

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ARTICLE_BEAN_VO_FIELDS(F)  \
    F(Int, Count, "count")         \
    F(Int, ArticleId, "articleId") \
    F(Definition, Article, "articleId")

class ArticleBeanVO : public JsonObject {
    JSON_RECORD(ArticleBeanVO, JsonObject, ARTICLE_BEAN_VO_FIELDS)
};
