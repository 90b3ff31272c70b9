/*
 * Fills short forms from article definitions. Each override runs the base copy first, then adds
 * the fields of its own kind if a dynamic_cast shows that the definition has them.
 */
#include "Models/model/ArticleBasicVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/EquipmentUpgradeVO.h"

JSON_RECORD_DEFINE(ArticleBasicVO, ARTICLE_BASIC_VO_FIELDS)
JSON_RECORD_DEFINE(EquipmentBasicVO, EQUIPMENT_BASIC_VO_FIELDS)
JSON_RECORD_DEFINE(PropertyBasicVO, PROPERTY_BASIC_VO_FIELDS)

ArticleBasicVO* ArticleBasicVO::transformFromArticle(ArticleVO* article) {
    // The overrides pass null on without a test and rely on this return; their own dynamic_cast of
    // null gives null too, so nothing changes.
    if (!article) return this;
    setId(article->getId());
    setName(article->getName());
    setDescription(article->getDescription());
    setArticleType(article->getArticleType());
    setSingularity(article->getSingularity());
    setIcon(article->getSmallIcon());
    return this;
}

ArticleBasicVO* EquipmentBasicVO::transformFromArticle(ArticleVO* article) {
    ArticleBasicVO::transformFromArticle(article);
    // A PropertyVO fails this cast: the common fields are already replaced, while profession,
    // position and upgrade keep their values.
    if (auto* equipment = dynamic_cast<EquipmentVO*>(article)) {
        setProfession(equipment->getProfession());
        setPosition(equipment->getPosition());
        setUpgrade(equipment->getUpgrade());
    }
    return this;
}

ArticleBasicVO* PropertyBasicVO::transformFromArticle(ArticleVO* article) {
    ArticleBasicVO::transformFromArticle(article);
    if (auto* property = dynamic_cast<PropertyVO*>(article)) setType(property->getType());
    return this;
}
