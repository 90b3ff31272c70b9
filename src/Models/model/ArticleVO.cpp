/*
 * Copies short forms back into definitions, the reverse of the copy in ArticleBasicVO.cpp. The
 * base method moves the common fields and each override adds those of its kind.
 */
#include "Models/model/ArticleVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/EquipmentUpgradeVO.h"

JSON_RECORD_DEFINE(ArticleVO, ARTICLE_VO_FIELDS)
JSON_RECORD_DEFINE(EquipmentVO, EQUIPMENT_VO_FIELDS)
JSON_RECORD_DEFINE(PropertyVO, PROPERTY_VO_FIELDS)

ArticleVO* ArticleVO::transformFromArticleBasicVO(ArticleBasicVO* basic) {
    // Null leaves the definition as it was, also when an override passes it on.
    if (!basic) return this;
    setId(basic->getId());
    setName(basic->getName());
    setDescription(basic->getDescription());
    setArticleType(basic->getArticleType());
    setSingularity(basic->getSingularity());
    setSmallIcon(basic->getIcon());
    return this;
}

ArticleVO* EquipmentVO::transformFromArticleBasicVO(ArticleBasicVO* basic) {
    ArticleVO::transformFromArticleBasicVO(basic);
    // A plain ArticleBasicVO or a PropertyBasicVO fails this cast, so only the common fields
    // change and the equipment fields stay.
    if (auto* equipment = dynamic_cast<EquipmentBasicVO*>(basic)) {
        setProfession(equipment->getProfession());
        setPosition(equipment->getPosition());
        setUpgrade(equipment->getUpgrade());
    }
    return this;
}

ArticleVO* PropertyVO::transformFromArticleBasicVO(ArticleBasicVO* basic) {
    ArticleVO::transformFromArticleBasicVO(basic);
    if (auto* property = dynamic_cast<PropertyBasicVO*>(basic)) setType(property->getType());
    return this;
}
