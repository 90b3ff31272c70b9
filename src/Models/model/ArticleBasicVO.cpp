#include "Models/model/ArticleBasicVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ArticleVO.h"

JSON_RECORD_DEFINE(ArticleBasicVO, ARTICLE_BASIC_VO_FIELDS)
JSON_RECORD_DEFINE(EquipmentBasicVO, JSON_NO_FIELDS)
JSON_RECORD_DEFINE(PropertyBasicVO, JSON_NO_FIELDS)

ArticleBasicVO* ArticleBasicVO::transformFromArticle(ArticleVO* article) {
    if (!article) return this;
    setId(article->getId());
    setArticleType(article->getArticleType());
    return this;
}
