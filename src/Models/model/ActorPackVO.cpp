#include "Models/model/ActorPackVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ArticleVO.h"

JSON_RECORD_DEFINE(Pack, PACK_FIELDS)
JSON_RECORD_DEFINE(ActorPackVO, ACTOR_PACK_VO_FIELDS)

namespace {

// The dictionary of `pack` that `set` fills, made when the bag had none.
engine::Dictionary* ensure(engine::Dictionary* current, ActorPackVO* pack,
                           void (ActorPackVO::*set)(engine::Dictionary*)) {
    if (current) return current;
    engine::Dictionary* made = engine::Dictionary::create();
    (pack->*set)(made);
    return made;
}

}  // namespace

void ActorPackVO::updateActorArticle(ActorArticleVO* article) {
    ArticleVO* definition = article ? article->getArticle() : nullptr;
    if (!definition) return;
    const std::string key = keyOf(article->getId());
    switch (definition->getArticleType()) {
    case 1:
        ensure(getEquipments(), this, &ActorPackVO::setEquipments)->setObject(article, key);
        break;
    case 2:
        ensure(getProperties(), this, &ActorPackVO::setProperties)->setObject(article, key);
        break;
    default:
        break;
    }
}

bool ActorPackVO::removeActorArticleById(int id) {
    const std::string key = keyOf(id);
    for (engine::Dictionary* articles : {getProperties(), getEquipments()}) {
        if (articles && articles->objectForKey(key)) {
            articles->removeObjectForKey(key);
            return true;
        }
    }
    return false;
}
