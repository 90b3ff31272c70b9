#include "Models/model/ArticleVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ArticleBasicVO.h"

JSON_RECORD_DEFINE(ArticleVO, ARTICLE_VO_FIELDS)
JSON_RECORD_DEFINE(EquipmentVO, JSON_NO_FIELDS)
JSON_RECORD_DEFINE(PropertyVO, JSON_NO_FIELDS)

ArticleVO* ArticleVO::transformFromArticleBasicVO(ArticleBasicVO* basic) {
    if (!basic) return this;
    setId(basic->getId());
    setArticleType(basic->getArticleType());
    return this;
}
