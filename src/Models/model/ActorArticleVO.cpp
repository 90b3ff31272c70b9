#include "Models/model/ActorArticleVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/AdditionAttribute.h"
#include "Models/model/ArticleVO.h"

JSON_RECORD_DEFINE(ActorArticleVO, ACTOR_ARTICLE_VO_FIELDS)
JSON_RECORD_DEFINE(ActorEquipmentVO, ACTOR_EQUIPMENT_VO_FIELDS)
JSON_RECORD_DEFINE(ActorPropertyVO, ACTOR_PROPERTY_VO_FIELDS)

namespace {

// The object a subclass's copy already made, or a new one of class T.
template <class T>
T* copyTarget(engine::Zone* zone) {
    if (zone && zone->copyObject) {
        if (T* target = dynamic_cast<T*>(zone->copyObject)) return target;
    }
    return new T();
}

}  // namespace

engine::Object* ActorArticleVO::copyWithZone(engine::Zone* zone) {
    ActorArticleVO* copy = copyTarget<ActorArticleVO>(zone);
    JSON_RECORD_COPY_FIELDS(ACTOR_ARTICLE_VO_FIELDS, copy);
    return copy;
}

EquipmentVO* ActorEquipmentVO::getEquipment() const {
    return dynamic_cast<EquipmentVO*>(getArticle());
}

void ActorEquipmentVO::setEquipment(EquipmentVO* equipment) {
    setArticle(equipment);
}

PropertyVO* ActorPropertyVO::getProperty() const {
    return dynamic_cast<PropertyVO*>(getArticle());
}

void ActorPropertyVO::setProperty(PropertyVO* property) {
    setArticle(property);
}

engine::Object* ActorPropertyVO::copyWithZone(engine::Zone* zone) {
    ActorPropertyVO* copy = copyTarget<ActorPropertyVO>(zone);
    engine::Zone shared(copy);
    ActorArticleVO::copyWithZone(&shared);
    JSON_RECORD_COPY_FIELDS(ACTOR_PROPERTY_VO_FIELDS, copy);
    return copy;
}
