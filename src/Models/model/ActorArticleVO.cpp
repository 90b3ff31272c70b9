/*
 * Defines owned articles, whose subclasses reach the definition through the base class's single
 * Article field, and their copying.
 */
#include "Models/model/ActorArticleVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/AdditionAttribute.h"
#include "Models/model/ArticleVO.h"

JSON_RECORD_DEFINE(ActorArticleVO, ACTOR_ARTICLE_VO_FIELDS)
JSON_RECORD_DEFINE(ActorEquipmentVO, ACTOR_EQUIPMENT_VO_FIELDS)
JSON_RECORD_DEFINE(ActorPropertyVO, ACTOR_PROPERTY_VO_FIELDS)

engine::Object* ActorArticleVO::copyWithZone(engine::Zone* zone) {
    ActorArticleVO* copy = engine::copyObjectOf<ActorArticleVO>(zone);
    // Only the shared table is copied here, so a subclass's own fields need an override such as
    // the one in ActorPropertyVO.
    JSON_RECORD_COPY_FIELDS(ACTOR_ARTICLE_VO_FIELDS, copy);
    return copy;
}

EquipmentVO* ActorEquipmentVO::getEquipment() const {
    return dynamic_cast<EquipmentVO*>(getArticle());
}

void ActorEquipmentVO::setEquipment(EquipmentVO* equipment) {
    // Fills the inherited Article field and does not itself set ArticleId.
    setArticle(equipment);
}

PropertyVO* ActorPropertyVO::getProperty() const {
    return dynamic_cast<PropertyVO*>(getArticle());
}

void ActorPropertyVO::setProperty(PropertyVO* property) {
    setArticle(property);
}

engine::Object* ActorPropertyVO::copyWithZone(engine::Zone* zone) {
    ActorPropertyVO* copy = engine::copyWithBase<ActorPropertyVO, ActorArticleVO>(this, zone);
    // Adds Level and Count, which the shared table lacks.
    JSON_RECORD_COPY_FIELDS(ACTOR_PROPERTY_VO_FIELDS, copy);
    return copy;
}
